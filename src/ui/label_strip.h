// A row or a column of labels that take no clicks, drawn by one widget: the board's coordinate
// labels. Each label is a LabelCell, a child of its strip that keeps the label's name, caption
// and visibility, and is drawn exactly as a LabelWidget of the same design would be.
//
// Sixty-four coordinate labels as widgets of their own cost about 1.3 ms of the window's start,
// each widget built, polished, shown and painted on its own. Four strips do the same job.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

namespace pebron::ui {

struct LabelDesign;
class LabelStrip;

class LabelCell : public QObject {
  Q_OBJECT

 public:
  // A cell of `strip`, named after its design; shown, with its design's caption.
  LabelCell(const LabelDesign& design, LabelStrip* strip);

  const LabelDesign& Design() const { return design_; }
  const QString& Caption() const { return caption_; }
  QColor TextColour() const;
  // Its rectangle in the window's client area, as the design places it.
  QRect Rect() const;
  // Shown, in a strip that is on screen.
  bool Visible() const;

  // Each repaints the cell only when something changed.
  void SetCaption(const QString& caption);
  void SetShown(bool shown);
  bool Shown() const { return shown_; }

 private:
  LabelStrip& strip_;
  const LabelDesign& design_;
  QString caption_;
  bool shown_ = true;
};

class LabelStrip : public QWidget {
  Q_OBJECT

 public:
  // A strip over `rect` of its parent, which must hold the rectangles of all its cells.
  LabelStrip(const QRect& rect, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class LabelCell;
  void Repaint(const LabelCell& cell);
};

}  // namespace pebron::ui
