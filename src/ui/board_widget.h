// The board: one widget that paints the yellow board with its border, the grid lines, the 256
// circles in their three looks and the path marks (the arrows on the taken stones) from the
// screen state, in that order from the bottom up, and over them the window's cursor and hint
// marks when the player asked for them (board_marks.h); and turns a click into the index of the
// point whose 25 × 25 rectangle holds it. It is the window's one widget that takes the keyboard
// focus.
//
// It repaints only what it is told changed: one point for a take or an undo, everything for a
// new puzzle.
#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <optional>

#include "ui/board_geometry.h"
#include "ui/design_scale.h"
#include "ui/board_marks.h"

namespace pebron {
class Screen;
}

namespace pebron::ui {

class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  BoardWidget(const Screen& screen, QWidget* parent);

  // Places the board at its design rectangle at `scale`, everything on it scaled with it.
  void SetScale(const DesignScale& scale);

  // Schedules a repaint of the rectangle of one point.
  void UpdatePoint(int index);
  // The rectangle of one point in this widget's coordinates.
  QRect PointRectInWidget(int index) const;
  // Shows the cursor and the hint as `marks` says, repainting the points they leave and reach.
  void SetMarks(const BoardMarks& marks);
  const BoardMarks& Marks() const { return marks_; }

 signals:
  // A left button pressed and released on the same point.
  void pointClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::optional<int> PointUnder(QPointF position) const;

  const Screen& screen_;
  // The path marks' fonts: the top-left point's, bold, and every other point's.
  std::array<QFont, 2> pointFonts_;
  std::optional<int> pressedPoint_;
  DesignScale scale_;
  BoardMarks marks_;
};

}  // namespace pebron::ui
