// The client area of the main window: the green ground of the window and the two panel
// rectangles (behind the title and behind the puzzle number), which lie below every other
// control. The labels and the board are its children.
//
// The window can be resized: the design is then drawn at the largest scale at which it fits,
// centred, with the spare width or height in the window's green. The client area never gets
// smaller than half the design.
#pragma once

#include <QWidget>

#include "ui/design_scale.h"

namespace pebron::ui {

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  const DesignScale& Scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  DesignScale scale_;
};

}  // namespace pebron::ui
