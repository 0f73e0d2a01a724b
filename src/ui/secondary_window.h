// The frame every secondary window shares: a dialog with its caption, a close box and nothing
// else, a client area of fixed size in its background colour, and the design's rectangles
// painted on that background below its controls. On a screen too small for its design, the
// window opens scaled down, fonts and all, to the largest size that fits (window_fit.h). A secondary window is built from its design
// each time it opens, shown modally with exec(), and discarded when it closes.
#pragma once

#include <QDialog>
#include <vector>

#include "ui/design_scale.h"

namespace pebron::ui {

struct PictureDesign;
struct ShapeDesign;
struct WindowDesign;
struct LabelDesign;
class LabelWidget;

class SecondaryWindow : public QDialog {
  Q_OBJECT

 public:
  SecondaryWindow(const WindowDesign& design, QWidget* parent);

  // The scale the window is drawn at.
  const DesignScale& Scale() const { return scale_; }

 protected:
  // A rectangle painted below every control; `shape` must outlive the window.
  void AddShape(const ShapeDesign& shape);
  // A picture box showing its picture at its natural size.
  void AddPicture(const PictureDesign& picture);
  // A label of the design, placed at the window's scale.
  LabelWidget* AddLabel(const LabelDesign& label);
  void paintEvent(QPaintEvent* event) override;

 private:
  DesignScale scale_;
  QColor background_;
  std::vector<const ShapeDesign*> shapes_;
};

}  // namespace pebron::ui
