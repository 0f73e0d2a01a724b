#include "ui/records_window.h"

#include <QTimer>

#include "play/records_table.h"
#include "store/game_data.h"
#include "ui/label_widget.h"
#include "ui/secondary_layouts.h"

namespace pebron::ui {

RecordsWindow::RecordsWindow(const GameData& data, QWidget* parent) : SecondaryWindow(RecordsWindowDesign, parent) {
  const auto& labels = RecordsLabels();
  for (int k = 0; k < RecordsHeaderCount; ++k) AddLabel(labels[k]);
  for (int j = 0; j < RecordsCellCount; ++j) rows_[j] = AddLabel(labels[RecordsHeaderCount + j]);
  FillTable(data);
}

void RecordsWindow::FillTable(const GameData& data) {
  outerWidth_ = qRound(RecordsColumnWidth * RecordsColumns(data.PuzzleCount) * Scale().factor);
  FitOuterWidth();
  for (int p = 1; p <= data.PuzzleCount; ++p)
    rows_[p - 1]->SetCaption(QString::fromStdString(RecordRowText(data, p)));
}

void RecordsWindow::FitOuterWidth() {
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
