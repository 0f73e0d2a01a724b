#include "screen_guides.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "game/game.h"
#include "picture_drawing.h"
#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "store/record_file.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"

namespace pebron::pictures {

namespace {

// The main window without sound or beep, on a fixed day.
class QuietMainWindow : public ui::MainWindow {
 public:
  explicit QuietMainWindow(const std::string& folder) : MainWindow(folder, folder) {}
  void Beep() override {}
  void PlaySound(GameSound) override {}
  std::string SystemDate() override { return "2025-11-03"; }
};

using Point = std::pair<int, int>;  // column, row: 1..16

int IndexOf(Point p) { return PointIndex(p.first, p.second); }

// Puzzle 1 of the pictures: seven stones that wind inwards, taken in this order.
const std::vector<Point> Spiral = {{6, 5}, {10, 5}, {10, 9}, {6, 9}, {6, 7}, {8, 7}, {8, 12}};
constexpr int SpiralLength = 4 + 4 + 4 + 2 + 2 + 5;
// The stage the editor picture shows being composed.
const std::vector<Point> NewStage = {{4, 4}, {8, 4}, {12, 4}, {12, 8}, {8, 8}, {4, 8}, {4, 12}, {8, 12}, {12, 12}, {8, 14}};
// The set holds 20 puzzles, so that the editor begins stage 21.
constexpr int SetSize = 20;

Puzzle PuzzleOf(int level, const std::vector<Point>& stones) {
  Puzzle puzzle;
  puzzle.level = level;
  puzzle.stoneTotal = static_cast<int>(stones.size());
  for (const auto& [x, y] : stones) puzzle.SetStone({x, y}, true);
  return puzzle;
}

// Writes the set and its records: puzzle 1 is the spiral, cleared with its whole length; the
// others are rows of stones, not cleared.
bool WriteGameFolder(const std::string& folder) {
  PuzzleSet set;
  set.puzzles.push_back(PuzzleOf(1, Spiral));
  for (int p = 2; p <= SetSize; ++p) {
    std::vector<Point> row;
    for (int x = 1; x <= 2 + p % 7; ++x) row.emplace_back(x * 2 - 1 + p % 3, 3 + p % 10);
    set.puzzles.push_back(PuzzleOf(1 + p % 5, row));
  }
  Records records = NoRecords(set);
  Record spiral{true, "25-10-26", SpiralLength, {}};
  for (const auto& [x, y] : Spiral) spiral.path.push_back({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
  records.Put(0, spiral);
  return !ReplaceDataFile(folder + PuzzleSetFileName, FormatPuzzleSet(set)) &&
         !ReplaceDataFile(folder + RecordFileName, FormatRecords(records, set));
}

QImage Render(ui::MainWindow& window) {
  window.show();
  QApplication::processEvents();
  return window.grab().toImage();
}

// A note on the picture: its text, where its box's top-left corner goes on the picture, and the
// points of the window it points at, in the window's own pixels (client area).
struct Note {
  QString text;
  QPointF boxAt;
  std::vector<QPointF> targets;
};

// The picture's ground, the window's own colour behind the picture box.
const QColor Ground(0xFF, 0xFF, 0xC0);
constexpr double Scale = 0.6;
// Where the window's top-left corner lies on the picture.
constexpr QPointF WindowAt(6, 10);

NoteStyle Style() {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(14);
  font.setBold(true);
  return {font, QColor(0x10, 0x10, 0x40), QColor(0xFF, 0xFF, 0xFF), QColor(0xC0, 0x10, 0x10), 5};
}

// The window reduced and framed on the left, the notes on it and beside it.
QImage Annotate(const QImage& window, const std::vector<Note>& notes) {
  QImage picture(GuideWidth, GuideHeight, QImage::Format_RGB32);
  picture.fill(Ground);
  QPainter painter(&picture);
  const QImage reduced = window.scaled(qRound(window.width() * Scale), qRound(window.height() * Scale),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QRectF frame(WindowAt, reduced.size());
  painter.drawImage(WindowAt, reduced);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  painter.drawRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5));

  // From the window's client area to the picture: below the menu bar, reduced.
  const double menuBar = window.height() - ui::MainWindowDesign.client.height();
  auto onPicture = [menuBar](QPointF client) { return WindowAt + QPointF(client.x(), client.y() + menuBar) * Scale; };

  const NoteStyle style = Style();
  for (const Note& note : notes) {
    const QRectF box = NoteBox(style, note.boxAt, note.text);
    for (QPointF target : note.targets) DrawPointer(painter, style, box, onPicture(target));
    DrawNote(painter, style, box, note.text);
  }
  return picture;
}

}  // namespace

QImage DrawPlayGuide() {
  QTemporaryDir folder;
  if (!WriteGameFolder(folder.path().toStdString() + "/")) return {};
  QuietMainWindow window(folder.path().toStdString() + "/");
  if (!window.StartUp()) return {};
  window.Execute(Command::StartFromFirst);
  for (int k = 0; k < 3; ++k) window.ClickPoint(IndexOf(Spiral[k]));
  return Annotate(Render(window), {
      {"取る石を左ボタンでクリックします", {40, 27}, {{324, 311}}},
      {"問題の番号", {630, 130}, {{923, 247}}},
      {"レベル\nLevel 1～Level 5", {630, 175}, {{922, 325}}},
      {"石の数", {630, 232}, {{912, 392}}},
      {"クリアした月日\n未クリアは「---」\n最長記録を出すと\n「記録更新」", {630, 268}, {{968, 500}}},
      {"各操作のボタン", {630, 370}, {{972, 551}, {972, 607}}},
      // Below the window's bottom row of column numbers, at the foot of the picture.
      {"キーボード：矢印キーで枠を動かし、スペースかEnterで取る　Ctrl+Z 一手戻る　Ctrl+R やり直し\n"
       "PageUp/PageDown 前/次の問題　「パズル」→「ヒント」で次の石に印　「第」「問」のクリックで記録の道順",
       {8, 416}, {}},
  });
}

QImage DrawEditorGuide() {
  QTemporaryDir folder;
  if (!WriteGameFolder(folder.path().toStdString() + "/")) return {};
  QuietMainWindow window(folder.path().toStdString() + "/");
  if (!window.StartUp()) return {};
  window.Execute(Command::EnterEditor);
  window.Execute(Command::RaiseLevel);
  for (Point stone : NewStage) window.ClickPoint(IndexOf(stone));
  return Annotate(Render(window), {
      {"空いた点をクリックすると石を置き、\n置いた石をクリックすると取り除きます", {40, 24}, {{164, 197}, {324, 225}}},
      {"保存後にクリックで\n次の面へ", {630, 110}, {{923, 247}}},
      {"クリックで\nレベルが上がる", {630, 170}, {{922, 325}}},
      {"石の数は自動表示", {630, 232}, {{912, 392}}},
      {"各操作のボタン", {630, 275}, {{972, 450}}},
      {"クリックすると\n面エディタを終了", {630, 340}, {{930, 500}}},
  });
}

}  // namespace pebron::pictures
