// The client area of the main window: the green ground of the window and the two panel
// rectangles (behind the title and behind the puzzle number), which lie below every other
// control. The labels and the board are its children.
#pragma once

#include <QWidget>

namespace pebron::ui {

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pebron::ui
