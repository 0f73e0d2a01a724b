#include "ui/board_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "game/screen.h"
#include "ui/caption_painter.h"
#include "ui/design_fonts.h"
#include "ui/main_window_layout.h"

namespace pebron::ui {

namespace {

// The pixels a grid line covers across its length, in the widget's own pixels: a band of one
// width for every line, centred as near as a pixel allows on where the scale puts the line's
// middle. Filling each line's scaled rectangle would round its two edges apart, so that at a
// factor such as 1.02 one line in a few came out a pixel wider than the others.
struct Band {
  int start;
  int width;
};

// The line whose band covers the design's pixels `at` − 1 and `at` (board_geometry.h), along the
// axis that `factor` and `offset` scale.
Band LineBand(int at, double factor, double offset) {
  const int width = std::max(1, qRound(LineWidth * factor));
  return {qRound(at * factor + offset - width / 2.0), width};
}

}  // namespace

BoardWidget::BoardWidget(const Screen& screen, QWidget* parent)
    : QWidget(parent), screen_(screen), pointFonts_{DesignFont(PathMarkFont(0)), DesignFont(PathMarkFont(1))} {
  setObjectName(QStringLiteral("Board"));
  setGeometry(ToQRect(BoardArea));
  // The board holds the keyboard, for the keys of keyboard play (which reach the window through
  // it): a letter typed in play then goes to no menu, and the menu bar, once a menu closes,
  // gives the focus back here.
  setFocusPolicy(Qt::StrongFocus);
}

void BoardWidget::SetScale(const DesignScale& scale) {
  scale_ = scale;
  setGeometry(scale.Rect(ToQRect(BoardArea)));
  update();
}

// At another size than the design's, a point's pixels reach into those around its rectangle.
QRect BoardWidget::PointRectInWidget(int index) const {
  const QRect rect = scale_.Painting(pos()).mapRect(ToQRect(PointRect(index)));
  return scale_.AtDesignSize() ? rect : rect.adjusted(-1, -1, 1, 1);
}

void BoardWidget::UpdatePoint(int index) { update(PointRectInWidget(index)); }

void BoardWidget::SetMarks(const BoardMarks& marks) {
  if (marks == marks_) return;
  for (const std::optional<int>& point : {marks_.cursor, marks_.hint, marks.cursor, marks.hint})
    if (point) UpdatePoint(*point);
  marks_ = marks;
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Everything below is laid out in the design coordinates of the window's client area.
  const QTransform painting = scale_.Painting(pos());
  painter.setTransform(painting);
  QRect dirty = painting.inverted().mapRect(event->rect());
  if (!scale_.AtDesignSize()) dirty.adjust(-1, -1, 1, 1);
  const QColor lineColour = palette().color(QPalette::WindowText);

  // The board and its border, then the grid: the border is the outermost grid line. The lines
  // are laid out in the widget's own pixels, each as wide as the others, meeting the border
  // where the border is drawn.
  painter.fillRect(ToQRect(BoardRect), QColor::fromRgb(BoardFill));
  painter.resetTransform();
  const auto column = [&painting](int k) {
    return LineBand(FirstLineX + PointPitch * k, painting.m11(), painting.dx());
  };
  const auto row = [&painting](int k) {
    return LineBand(FirstLineY + PointPitch * k, painting.m22(), painting.dy());
  };
  const int left = column(0).start;
  const int right = column(BoardLines - 1).start + column(BoardLines - 1).width;
  const int top = row(0).start;
  const int bottom = row(BoardLines - 1).start + row(BoardLines - 1).width;
  for (int k = 0; k < BoardLines; ++k) {
    painter.fillRect(QRect(column(k).start, top, column(k).width, bottom - top), lineColour);
    painter.fillRect(QRect(left, row(k).start, right - left, row(k).width), lineColour);
  }
  painter.setTransform(painting);

  // The circles: each of 25 pixels, crisp like the grid, whose 1-pixel outline runs along the
  // edge of its rectangle (Qt strokes one pixel beyond the rectangle it is given, hence −1).
  painter.setPen(QPen(lineColour, 1));
  // Scaled, a circle no longer fits the pixel grid: smoothed, it keeps its round shape.
  painter.setRenderHint(QPainter::Antialiasing, !scale_.AtDesignSize());
  for (int i = 0; i < PointCount; ++i) {
    const CircleLook look = screen_.Circle(i);
    if (look == CircleLook::Hidden) continue;
    const QRect rect = ToQRect(PointRect(i));
    if (!rect.intersects(dirty)) continue;
    painter.setBrush(look == CircleLook::Stone ? QBrush(QColor::fromRgb(StoneFill)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(rect.adjusted(0, 0, -1, -1));
  }

  painter.setRenderHint(QPainter::Antialiasing, false);

  // The path marks, each kept inside its point's rectangle.
  painter.setPen(QColor::fromRgb(PathMarkColour));
  for (int i = 0; i < PointCount; ++i) {
    const std::string& caption = screen_.PathMark(i);
    if (caption.empty()) continue;
    const QRect rect = ToQRect(PointRect(i));
    if (!rect.intersects(dirty)) continue;
    painter.save();
    painter.setClipRect(rect);
    DrawCaption(painter, rect, pointFonts_[i == 0 ? 0 : 1], DesignBaseline(PathMarkFont(i)), Align::Left,
                QString::fromStdString(caption));
    painter.restore();
  }

  DrawBoardMarks(painter, marks_);
}

std::optional<int> BoardWidget::PointUnder(QPointF position) const {
  // The design's pixel that holds the position: on a scaled screen, or with the window at
  // another size than the design's, a position can fall between pixels.
  const QPointF designed = scale_.ToDesign(position + QPointF(pos()));
  return PointAt(qFloor(designed.x()), qFloor(designed.y()));
}

// The second press of a double click arrives as a double click, which QWidget hands on here as
// a press: every click of a quick player counts.
void BoardWidget::mousePressEvent(QMouseEvent* event) {
  pressedPoint_ = event->button() == Qt::LeftButton ? PointUnder(event->position()) : std::nullopt;
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  const std::optional<int> pressed = pressedPoint_;
  pressedPoint_.reset();
  if (event->button() != Qt::LeftButton || !pressed) return;
  if (PointUnder(event->position()) == pressed) emit pointClicked(*pressed);
}

}  // namespace pebron::ui
