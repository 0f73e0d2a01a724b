/*
 * Builds the records table from the shared label designs and keeps each row's label so it can be
 * filled. It sizes the width to the columns the set uses. The width is fitted again after the
 * window shows and on each move, because the frame's thickness is known only once the window is
 * framed.
 */
#include "ui/records_window.h"

#include <QTimer>

#include "play/records_table.h"
#include "ui/label_widget.h"
#include "ui/secondary_layouts.h"

namespace pebron::ui {

RecordsWindow::RecordsWindow(const StoredData& data, QWidget* parent) : SecondaryWindow(RecordsWindowDesign, parent) {
  const auto& labels = RecordsLabels();
  for (int k = 0; k < RecordsHeaderCount; ++k) AddLabel(labels[k]);
  for (int j = 0; j < RecordsCellCount; ++j) rows_[j] = AddLabel(labels[RecordsHeaderCount + j]);
  FillTable(data);
}

void RecordsWindow::FillTable(const StoredData& data) {
  // Two columns at factor 1 give an outer width of 2 × 200 = 400.
  outerWidth_ = qRound(RecordsColumnWidth * RecordsColumns(data.set.Count()) * Scale().factor);
  FitOuterWidth();
  for (size_t i = 0; i < data.set.puzzles.size(); ++i)
    rows_[i]->SetCaption(QString::fromStdString(
        RecordRowText(static_cast<int>(i) + 1, data.set.puzzles[i], data.records.ofPuzzles[i])));
}

void RecordsWindow::FitOuterWidth() {
  // Before the window has a frame the two widths match, so the frame is 0 and the client takes the
  // whole outer width.
  const int frame = frameGeometry().width() - geometry().width();
  const int client = outerWidth_ - frame;
  if (width() != client) setFixedWidth(client);
}

// A window manager puts its frame round the window only once it shows.
void RecordsWindow::showEvent(QShowEvent* event) {
  SecondaryWindow::showEvent(event);
  QTimer::singleShot(0, this, &RecordsWindow::FitOuterWidth);
}

void RecordsWindow::moveEvent(QMoveEvent* event) {
  SecondaryWindow::moveEvent(event);
  FitOuterWidth();
}

}  // namespace pebron::ui
