// One label of the main window: a rectangle with its background, an optional single-line
// border and a one-line caption, painted by hand so that every label keeps the exact rectangle,
// colours and font placement of its design. A label used as a button reports a single left
// click anywhere in its rectangle; it shows no pressed look and never takes keyboard focus.
#pragma once

#include <QWidget>

#include "ui/control_look.h"
#include "ui/design_scale.h"

namespace pebron::ui {

struct LabelDesign;

class LabelWidget : public QWidget {
  Q_OBJECT

 public:
  LabelWidget(const LabelDesign& design, QWidget* parent);

  const LabelDesign& Design() const { return design_; }
  const QString& Caption() const { return caption_; }
  QColor TextColour() const { return ResolveColour(textColour_, palette()); }

  // Each repaints the label only when something changed.
  void SetCaption(const QString& caption);
  void SetTextColour(const Colour& colour);
  // Places the label at its design rectangle at `scale`, its caption scaled with it.
  void SetScale(const DesignScale& scale);

 signals:
  // A left button pressed and released inside the label. The second click of a double click
  // does not count, as on the platform the design was made for.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const LabelDesign& design_;
  QString caption_;
  Colour textColour_;
  DesignScale scale_;
  bool pressed_ = false;
};

}  // namespace pebron::ui
