// 解答を見る in the real window: its menu item and its key D ask first; then the window's own timer
// takes the stones one by one, the board drawn at each; any key or click of the player's stops
// it and does nothing else. A screenshot of a solution half shown, for looking at.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// moc cannot read the core's Japanese names; it needs none of these headers.
#ifndef Q_MOC_RUN
#include "game/game.h"
#endif
#include "main_window_fixture.h"
#include "ui/board_widget.h"
#include "ui/design_fonts.h"
#include "window_test_main.h"

using pebron::PointIndex;
using pebron::testing::AnswerBoxes;
using pebron::testing::ClickPoint;
using pebron::testing::CountingMainWindow;
using pebron::testing::Drawn;
using pebron::testing::DrawnLook;
using pebron::testing::LookAt;
using pebron::testing::MarkAt;
using pebron::testing::TempFolder;

namespace {

std::string BundledSet() {
  QFile file(QStringLiteral(PEBRON_ASSETS_DIR "MENDATA.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace

class SolutionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  void theItemAndItsKeyShowItStoneByStone();
  void aKeyOrAClickStopsItAndDoesNothingElse();
  void halfShownOnTheBundledSet();

 private:
  void Open(const std::string& set = pebron::testing::TwoPuzzleSet()) {
    folder_ = std::make_unique<TempFolder>();
    window_ = pebron::testing::OpenWindow(*folder_, set);
    QVERIFY(window_);
    TakeTheKeyboard();
  }
  // Without a window manager the keyboard goes to the window that was made active, after a box
  // too.
  void TakeTheKeyboard() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
  }
  QAction* Item() const { return window_->menuBar()->findChild<QAction*>(QStringLiteral("SolutionItem")); }
  const pebron::Game& TheGame() const { return window_->game(); }
  int Taken() const { return static_cast<int>(TheGame().CurrentPlay().Path().size()); }
  // Asks for the solution by `ask` and answers 見る: what the box showed.
  pebron::testing::AnsweredBox AskToSee(const std::function<void()>& ask) {
    const auto boxes = AnswerBoxes(ask, {QStringLiteral("見る")});
    TakeTheKeyboard();
    if (boxes.size() != 1) {
      qWarning("%zu boxes instead of the question", boxes.size());
      return {};
    }
    return boxes[0];
  }
  // Waits for the next stone the window's timer takes: whether one came, one alone.
  bool NextStone() {
    const int before = Taken();
    return QTest::qWaitFor([&] { return Taken() != before; }, 5000) && Taken() == before + 1;
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

// Puzzle 1 is the hook: by the item and by D the question comes first, with 見ない for Enter and
// Escape; then each stone is taken at a tick of its own, drawn as taken, with the sound of a take,
// until the hook is cleared, writing nothing. Ctrl+Z then gives back the last stone.
void SolutionWindowTest::theItemAndItsKeyShowItStoneByStone() {
  const std::vector<std::pair<const char*, std::function<void(SolutionWindowTest&)>>> ways = {
      {"the item", [](SolutionWindowTest& t) { t.Item()->trigger(); }},
      {"the key D", [](SolutionWindowTest& t) { t.Key(Qt::Key_D); }},
  };
  for (const auto& [name, ask] : ways) {
    Open();
    QCOMPARE(Item()->text(), QStringLiteral("解答を見る(&L)"));
    QCOMPARE(QKeySequence::listToString(Item()->shortcuts()), QStringLiteral("D"));
    QVERIFY(Item()->isEnabled());
    const auto files = TempFolder::SnapshotOf(folder_->Path());
    const auto box = AskToSee([this, ask = ask] { ask(*this); });
    QCOMPARE(box.text, QStringLiteral("解答を見ると、この回の記録は残りません。見ますか？"));
    QCOMPARE(box.buttons, (QStringList{QStringLiteral("見る"), QStringLiteral("見ない")}));
    QCOMPARE(box.defaultButton, QStringLiteral("見ない"));
    QCOMPARE(box.escapeButton, QStringLiteral("見ない"));
    QCOMPARE(Taken(), 0);
    QVERIFY2(TheGame().ShowingSolution(), name);
    for (int k = 1; k <= 4; ++k) {
      QVERIFY2(NextStone(), name);
      const std::vector<pebron::Point>& path = TheGame().CurrentPlay().Path();
      const QImage drawn = Drawn(*window_);
      QCOMPARE(LookAt(drawn, PointIndex(path.back())), DrawnLook::Ring);
      QCOMPARE(window_->sounds.size(), static_cast<std::size_t>(k));
    }
    QVERIFY(TheGame().CurrentPlay().Cleared());
    QVERIFY(!TheGame().ShowingSolution());
    QCOMPARE(window_->sounds, std::vector<pebron::GameSound>(4, pebron::GameSound::StoneTaken));
    QCOMPARE(window_->beeps, 0);
    QVERIFY(!TheGame().Data().records.ofPuzzles[0].cleared);
    QVERIFY(TempFolder::SnapshotOf(folder_->Path()) == files);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Taken(), 3);
    cleanup();
  }
}

// After the first stone, each key or click stops the solution: no stone more is taken while the
// timer would have gone on, and the key or click does nothing of its own: no cursor, no undo, no
// stone taken, no menu opened, no question asked again.
void SolutionWindowTest::aKeyOrAClickStopsItAndDoesNothingElse() {
  const struct {
    const char* name;
    std::function<void(SolutionWindowTest&)> act;
  } stops[] = {
      {"an arrow key", [](SolutionWindowTest& t) { t.Key(Qt::Key_Right); }},
      {"Escape", [](SolutionWindowTest& t) { t.Key(Qt::Key_Escape); }},
      {"Ctrl+Z", [](SolutionWindowTest& t) { t.Key(Qt::Key_Z, Qt::ControlModifier); }},
      {"D again", [](SolutionWindowTest& t) { t.Key(Qt::Key_D); }},
      {"Alt with the パズル menu's letter", [](SolutionWindowTest& t) { t.Key(Qt::Key_P, Qt::AltModifier); }},
      {"a click on the stone it takes next",
       [](SolutionWindowTest& t) {
         const pebron::Point next = t.TheGame().State().solution->stonesLeft.front();
         ClickPoint(*t.window_, next.x, next.y);
       }},
      {"a click on the menu bar",
       [](SolutionWindowTest& t) {
         QMenuBar* bar = t.window_->menuBar();
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
       }},
  };
  for (const auto& stop : stops) {
    Open();
    AskToSee([this] { window_->Execute(pebron::Command::ShowSolution); });
    QVERIFY2(NextStone(), stop.name);
    const auto boxes = AnswerBoxes([&] { stop.act(*this); }, {});
    QVERIFY2(boxes.empty(), stop.name);
    QVERIFY2(!TheGame().ShowingSolution(), stop.name);
    QVERIFY2(!QApplication::activePopupWidget(), stop.name);
    QVERIFY2(!window_->findChild<pebron::ui::BoardWidget*>()->Marks().cursor, stop.name);
    // Long enough for several ticks, had the timer gone on.
    QTest::qWait(4 * pebron::SolutionStepMs);
    QVERIFY2(Taken() == 1, stop.name);
    QCOMPARE(window_->beeps, 0);
    // The next key does what it does.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(Taken() == 0, stop.name);
    cleanup();
  }
}

// The first puzzle of level 3 of the bundled set, half shown: the stones taken show as rings with
// the arrows of the path, the others as stones. The window is kept as a picture to look at.
void SolutionWindowTest::halfShownOnTheBundledSet() {
  const std::string set = BundledSet();
  QVERIFY(!set.empty());
  Open(set);
  window_->Run([](pebron::Game& game) {
    game.Give(pebron::Command::StartFromFirst);
    while (game.LevelOnBoard() != 3) game.Give(pebron::Command::NextPuzzle);
  });
  const int stones = TheGame().CurrentPlay().PuzzlePlayed().stoneTotal;
  AskToSee([this] { Key(Qt::Key_D); });
  while (Taken() < stones / 2) QVERIFY(NextStone());
  Key(Qt::Key_Space);
  QVERIFY(!TheGame().ShowingSolution());
  const QImage drawn = Drawn(*window_);
  const std::vector<pebron::Point>& path = TheGame().CurrentPlay().Path();
  for (std::size_t k = 0; k < path.size(); ++k) {
    QCOMPARE(LookAt(drawn, PointIndex(path[k])), DrawnLook::Ring);
    QCOMPARE(MarkAt(drawn, PointIndex(path[k])), k > 0);
  }
  if (const char* shots = std::getenv("PEBRON_SCREENSHOT_DIR"))
    QVERIFY(window_->grab().save(QStringLiteral("%1/solution_half_shown.png").arg(QString::fromLocal8Bit(shots))));
}

PEBRON_WINDOW_TEST_MAIN(SolutionWindowTest)
#include "solution_window_test.moc"
