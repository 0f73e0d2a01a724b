// Draws every puzzle of a set on one picture, as the game's board draws it: the yellow board,
// its grid, a black circle for each stone. One row per level, with the puzzle's number and its
// stones above each board, so that a set can be looked over at a glance before it is bundled.
//
//   make_set_picture SETFILE PICTURE.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "store/point.h"
#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "tools/puzzle_check.h"
#include "ui/board_geometry.h"
#include "ui/main_window_layout.h"

namespace {

using namespace pebron;
using namespace pebron::ui;

constexpr double kScale = 0.4;      // of the board as the game window shows it
constexpr int kColumns = 10;
constexpr int kCaptionHeight = 26;  // above each board
constexpr int kMargin = 12;

// One board, in the window's own coordinates: the painter maps them to its cell.
void DrawBoard(QPainter& painter, const solver::StoneBoard& stones) {
  painter.fillRect(ToQRect(BoardRect), QColor::fromRgb(BoardFill));
  for (int k = 0; k < BoardLines; ++k) {
    painter.fillRect(ToQRect(VerticalLine(k)), Qt::black);
    painter.fillRect(ToQRect(HorizontalLine(k)), Qt::black);
  }
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor::fromRgb(StoneFill));
  for (const solver::Point& p : stones.Stones())
    painter.drawEllipse(ToQRect(PointRect(PointIndex(p.x, p.y))).adjusted(0, 0, -1, -1));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_set_picture SETFILE PICTURE.png\n");
    return 2;
  }
  std::string text;
  bool exists = false;
  PuzzleSet set;
  if (auto error = ReadDataFile(argv[1], text, exists); error || !exists) {
    std::fprintf(stderr, "make_set_picture: cannot read %s\n", argv[1]);
    return 2;
  }
  if (auto error = ParsePuzzleSet(text, argv[1], set)) {
    std::fprintf(stderr, "%s\n", error->Message().c_str());
    return 2;
  }

  const int cellWidth = static_cast<int>(BoardArea.width * kScale) + kMargin;
  const int cellHeight = static_cast<int>(BoardArea.height * kScale) + kCaptionHeight + kMargin;
  // A new row for every level, and within a level every kColumns puzzles.
  std::vector<std::pair<int, int>> cells;  // row, column of each puzzle
  int row = -1, column = kColumns, level = 0;
  for (const Puzzle& puzzle : set.puzzles) {
    if (puzzle.level != level || column == kColumns) {
      ++row;
      column = 0;
      level = puzzle.level;
    }
    cells.emplace_back(row, column++);
  }
  QImage picture(kMargin + kColumns * cellWidth, kMargin + (row + 1) * cellHeight, QImage::Format_RGB32);
  picture.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  painter.setFont(font);
  for (size_t i = 0; i < set.puzzles.size(); ++i) {
    const Puzzle& puzzle = set.puzzles[i];
    const solver::StoneBoard stones = solver::StoneBoard::FromPuzzle(puzzle);
    const int left = kMargin + cells[i].second * cellWidth;
    const int top = kMargin + cells[i].first * cellHeight;
    painter.setPen(Qt::black);
    painter.drawText(QRect(left, top, cellWidth - kMargin, kCaptionHeight - 4), Qt::AlignLeft | Qt::AlignBottom,
                     QString("%1  level %2  %3 stones").arg(i + 1).arg(puzzle.level).arg(stones.Count()));
    painter.save();
    painter.translate(left, top + kCaptionHeight);
    painter.scale(kScale, kScale);
    painter.translate(-BoardArea.x, -BoardArea.y);
    DrawBoard(painter, stones);
    painter.restore();
  }
  painter.end();
  if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "make_set_picture: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
