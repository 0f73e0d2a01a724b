// A frame holding a group of option buttons, drawn as the design's frames are: an etched line
// around the frame whose top runs through the middle of the caption, the caption breaking it
// near the left corner. Qt's own group box puts its caption above the line and the line lower
// down, where it would cut through the first option button of a frame laid out by the design.
#pragma once

#include <QGroupBox>

#include "ui/design_fonts.h"

namespace pebron::ui {

class FrameBox : public QGroupBox {
  Q_OBJECT

 public:
  FrameBox(const QString& caption, const FontSpec& font, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FontSpec font_;
};

}  // namespace pebron::ui
