/*
 * Defers the desktop style's two toolbar-extension icons: their engine asks the base style for the
 * real icon only on its first paint, pixmap or size query, then keeps it. Every other standard
 * icon goes straight to the proxied style.
 */
#include "ui/game_style.h"

#include <QIconEngine>
#include <QPainter>
#include <optional>

namespace pebron::ui {
namespace {

// An icon that asks the style for its pictures the first time it is drawn or measured.
class DeferredStandardIcon : public QIconEngine {
 public:
  // The style is not owned and must outlive every icon made over it.
  DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // A clone starts with nothing cached, so it fetches its own icon on first use.
  QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }

 private:
  const QIcon& Icon() {
    // Fetched once; later calls reuse the cached icon.
    if (!icon_) icon_ = style_->standardIcon(which_);
    return *icon_;
  }

  const QStyle* style_;
  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon GameStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  // Only the extension buttons, which back the menu bar's overflow button, are deferred.
  if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
    return QIcon(new DeferredStandardIcon(baseStyle(), which));
  return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace pebron::ui
