#include "ui/label_strip.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/form1_layout.h"
#include "ui/label_widget.h"

namespace pebron::ui {

LabelCell::LabelCell(const LabelDesign& design, LabelStrip* strip)
    : QObject(strip), strip_(*strip), design_(design), caption_(design.caption) {
  setObjectName(design.name);
}

QColor LabelCell::TextColour() const { return ResolveColour(design_.text, strip_.palette()); }

QRect LabelCell::Rect() const { return design_.rect; }

bool LabelCell::Visible() const { return shown_ && strip_.isVisible(); }

void LabelCell::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  strip_.Repaint(*this);
}

void LabelCell::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  strip_.Repaint(*this);
}

LabelStrip::LabelStrip(const QRect& rect, QWidget* parent) : QWidget(parent) {
  setGeometry(rect);
  setFocusPolicy(Qt::NoFocus);
  // A click on a coordinate does nothing; it goes on to the window below, as one beside a
  // label would.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LabelStrip::Repaint(const LabelCell& cell) { update(cell.Rect().translated(-pos())); }

// Each cell is painted with the painter's origin at its top-left corner, as its own widget
// would paint it, so that a caption falls on the same pixels.
void LabelStrip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QObject* child : children()) {
    const auto* cell = qobject_cast<const LabelCell*>(child);
    if (!cell || !cell->Shown()) continue;
    const QRect rect = cell->Rect().translated(-pos());
    if (!event->region().intersects(rect)) continue;
    painter.save();
    painter.translate(rect.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), rect.size()));
    PaintLabel(painter, QRect(QPoint(0, 0), rect.size()), cell->Design(), cell->Caption(), cell->TextColour(),
               palette());
    painter.restore();
  }
}

}  // namespace pebron::ui
