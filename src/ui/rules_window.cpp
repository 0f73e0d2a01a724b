#include "ui/rules_window.h"

#include <QFontMetricsF>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>

#include "ui/label_widget.h"
#include "ui/secondary_layouts.h"
#include "ui/window_fit.h"

namespace pebron::ui {

namespace {

// The design's face, with its letters drawn just close enough together that the longest line
// fits the box: a wider face standing in for the design's would otherwise wrap that line.
QFont FittingFont(const TextBoxDesign& design, const DesignScale& scale, const QString& text) {
  QFont font = DesignFont(design.font);
  if (!scale.AtDesignSize()) font.setPixelSize(qRound(font.pixelSize() * scale.factor));
  const QFontMetricsF metrics(font);
  const double room = scale.Rect(design.rect).width() - 2;  // a little to spare for rounding
  for (const QString& line : text.split(QStringLiteral("\r\n"))) {
    const double excess = metrics.horizontalAdvance(line) - room;
    if (excess <= 0) continue;
    const double tighter = std::floor(-excess / line.size() * 10) / 10;
    if (tighter < font.letterSpacing()) font.setLetterSpacing(QFont::AbsoluteSpacing, tighter);
  }
  return font;
}

// A text box: borderless, in the window's colours, never scrolled. The rules are the game's
// own text: the player reads them and cannot change them.
void BuildText(QWidget* parent, const DesignScale& scale, const TextBoxDesign& design, const char* lines) {
  auto* text = new QTextEdit(parent);
  text->setObjectName(QString::fromUtf8(design.name));
  text->setGeometry(scale.Rect(design.rect));
  text->setFrameStyle(QFrame::NoFrame);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setReadOnly(true);
  text->setFocusPolicy(Qt::NoFocus);
  QPalette palette = text->palette();
  palette.setColor(QPalette::Base, QColor::fromRgb(design.background));
  palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
  text->setPalette(palette);
  text->setFont(FittingFont(design, scale, QString::fromUtf8(lines)));
  text->document()->setDocumentMargin(0);
  text->setPlainText(QString::fromUtf8(lines));

  QTextCursor all(text->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat spacing;
  spacing.setLineHeight(design.lineHeight * scale.factor, QTextBlockFormat::FixedHeight);
  all.mergeBlockFormat(spacing);
}

}  // namespace

RulesWindow::RulesWindow(QWidget* parent) : SecondaryWindow(RulesWindowDesign, parent) {
  AddShape(RulesTitlePanel());
  AddLabel(RulesTitle());
  BuildText(this, Scale(), RulesGoalBox, RulesGoalText);
  BuildText(this, Scale(), RulesTextBox, RulesText);
  AddPicture(RulesPicture);
}

void RulesWindow::PlaceOnScreen() {
  move(KeptOnScreen(QRect(RulesWindowScreenPosition, size()), screen()->availableGeometry()));
}

}  // namespace pebron::ui
