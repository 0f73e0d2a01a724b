/*
 * Builds the records window's header labels and one cell label per puzzle, fills the cells from
 * the game data, and keeps the window's outer width, frame included, at a whole number of record
 * columns.
 */
#include "ui/form5.h"

#include <QTimer>

#include "play/records_table.h"
#include "store/game_data.h"
#include "ui/label_widget.h"
#include "ui/secondary_layouts.h"

namespace pebron::ui {

Form5::Form5(const GameData& data, QWidget* parent) : SecondaryWindow(Form5Design, parent) {
  const auto& labels = Form5Labels();
  for (int k = 0; k < RecordsHeaderCount; ++k) new LabelWidget(labels[k], this);
  // Cells come after the headers in the design's label list, so cell j is
  // labels[RecordsHeaderCount + j].
  for (int j = 0; j < RecordsCellCount; ++j) label1_[j] = new LabelWidget(labels[RecordsHeaderCount + j], this);
  Form_Load(data);
}

void Form5::Form_Load(const GameData& data) {
  outerWidth_ = RecordsColumnWidth * RecordsColumns(data.PuzzleCount);
  FitOuterWidth();
  for (int p = 1; p <= data.PuzzleCount; ++p)
    label1_[p - 1]->SetCaption(QString::fromStdString(RecordRowText(data, p)));
}

void Form5::FitOuterWidth() {
  // The frame's thickness across: an outer width of 600 with a 10-pixel frame gives a client width
  // of 590.
  const int frame = frameGeometry().width() - geometry().width();
  const int client = outerWidth_ - frame;
  if (width() != client) setFixedWidth(client);
}

// A window manager puts its frame round the window only once it shows.
void Form5::showEvent(QShowEvent* event) {
  SecondaryWindow::showEvent(event);
  // Waits one turn of the event loop, so that the frame the window manager adds is measured.
  QTimer::singleShot(0, this, &Form5::FitOuterWidth);
}

void Form5::moveEvent(QMoveEvent* event) {
  SecondaryWindow::moveEvent(event);
  // A move can arrive once the frame is placed or changed, so the width is fitted again.
  FitOuterWidth();
}

}  // namespace pebron::ui
