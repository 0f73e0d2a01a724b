// The frame every secondary window shares: a dialog with its caption, a close box and nothing
// else, a client area of fixed size in its background colour, and the design's rectangles
// painted on that background below its controls. A secondary window is built from its design
// each time it opens, shown modally with exec(), and discarded when it closes.
#pragma once

#include <QDialog>
#include <vector>

namespace pebron::ui {

struct PictureDesign;
struct ShapeDesign;
struct WindowDesign;

class SecondaryWindow : public QDialog {
  Q_OBJECT

 public:
  SecondaryWindow(const WindowDesign& design, QWidget* parent);

 protected:
  // A rectangle painted below every control; `shape` must outlive the window.
  void AddShape(const ShapeDesign& shape);
  // A picture box showing its picture at its natural size.
  void AddPicture(const PictureDesign& picture);
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor background_;
  std::vector<const ShapeDesign*> shapes_;
};

}  // namespace pebron::ui
