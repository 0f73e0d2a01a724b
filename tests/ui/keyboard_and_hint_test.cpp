// Playing from the keyboard and asking for a hint, in the real window with keys sent through
// the window system as a player types them: the cursor, the keys that click and the keys that
// stand for the buttons, in play and in the editor; and the hint's mark and boxes on the
// bundled set and on a stage made in the editor.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifndef Q_MOC_RUN
#include "game/game.h"
#endif
#include "main_window_fixture.h"
#include "play/game_texts.h"
#include "solver/hint.h"
#include "ui/board_widget.h"
#include "ui/design_fonts.h"
#include "ui/label_widget.h"
#include "window_test_main.h"

using pebron::Game;
using pebron::PointIndex;
using pebron::testing::ClickAt;
using pebron::testing::ClickPoint;
using pebron::testing::CloseMessageBoxes;
using pebron::testing::CountingMainWindow;
using pebron::testing::Drawn;
using pebron::testing::DrawnLook;
using pebron::testing::LookAt;
using pebron::testing::PointRectInClient;
using pebron::testing::TempFolder;
using pebron::ui::BoardWidget;
using pebron::ui::LabelWidget;

namespace {

// Pixels of the cursor's blue frame and of the hint's cyan dot within a point's rectangle.
int Pixels(const QImage& client, int index, bool (*matches)(const QColor&)) {
  const QRect rect = PointRectInClient(index);
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) count += matches(client.pixelColor(x, y));
  return count;
}
bool CursorBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
bool HintCyan(const QColor& c) { return c.blue() > 200 && c.green() > 180 && c.red() < 60; }

// The points that show a mark of the kind, read from the window's pixels.
std::vector<int> MarkedPoints(const QImage& client, bool (*matches)(const QColor&)) {
  std::vector<int> points;
  for (int i = 0; i < pebron::PointCount; ++i)
    if (Pixels(client, i, matches) > 20) points.push_back(i);
  return points;
}

std::string BundledSet() {
  QFile file(QStringLiteral(PEBRON_ASSETS_DIR "MENDATA.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace

class KeyboardAndHintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void cleanup() { window_.reset(); folder_.reset(); }

  void cursorShowsAtTheFirstArrowAndStopsAtTheEdges();
  void aPuzzleClearedWithTheKeyboardAlone();
  void keysForTheButtons();
  void theEditorByKeys();
  void hintsFollowedToAClearOnTheBundledSet();
  void hintAfterAWrongTake();
  void hintWhenThereIsNothingToFind();
  void hintMarkStaysUntilThePositionChanges();

 private:
  void Open(const std::string& set = pebron::testing::TwoPuzzleSet()) {
    folder_ = std::make_unique<TempFolder>();
    window_ = pebron::testing::OpenWindow(*folder_, set);
    QVERIFY(window_);
    // Without a window manager the keyboard goes to the window that was made active.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
  }
  void Keys(Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) Key(key);
  }
  const pebron::StoredData& Data() const { return window_->game().Data(); }
  const pebron::Game& TheGame() const { return window_->game(); }
  size_t Taken() const { return TheGame().CurrentPlay().Path().size(); }
  // Puzzle `number` on the board, as 最初の面から始める and 次の問題 bring it.
  void GoTo(int number) {
    window_->Run([number](Game& game) {
      game.Give(pebron::Command::StartFromFirst);
      while (game.PuzzleNumber() != number) game.Give(pebron::Command::NextPuzzle);
    });
  }
  // The first puzzle of `level` in the set.
  int FirstOfLevel(int level) const {
    int p = 1;
    while (p <= Data().set.Count() && Data().set.puzzles[p - 1].level != level) ++p;
    return p;
  }
  BoardWidget* Board() const { return window_->findChild<BoardWidget*>(QStringLiteral("Board")); }
  std::optional<int> Cursor() const { return Board()->Marks().cursor; }
  std::optional<int> Hint() const { return Board()->Marks().hint; }
  QString Caption(const char* label) const {
    return window_->centralWidget()->findChild<LabelWidget*>(QString::fromUtf8(label))->Caption();
  }
  std::vector<pebron::testing::SeenBox> AskForHint() {
    QAction* item = window_->menuBar()->findChild<QAction*>(QStringLiteral("HintItem"));
    const auto boxes = CloseMessageBoxes([item] { item->trigger(); });
    // A box closed gives the keyboard back to the window, as a window manager does.
    if (!boxes.empty()) {
      window_->activateWindow();
      if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the window did not take the keyboard back");
    }
    return boxes;
  }
  // Moves the cursor from where it stands to column x, row y (1..16).
  void CursorTo(int x, int y) {
    if (!Cursor()) Key(Qt::Key_Right);
    const int column = *Cursor() % 16 + 1;
    const int row = *Cursor() / 16 + 1;
    Keys(x > column ? Qt::Key_Right : Qt::Key_Left, std::abs(x - column));
    Keys(y > row ? Qt::Key_Down : Qt::Key_Up, std::abs(y - row));
    QCOMPARE(Cursor(), std::optional(PointIndex(x, y)));
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

// Nothing shows until the first arrow key, whichever it is; it shows the cursor at column 1,
// row 1 without moving it. Then one point a press, no further than the edges.
void KeyboardAndHintTest::cursorShowsAtTheFirstArrowAndStopsAtTheEdges() {
  for (Qt::Key first : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
    Open();
    const QImage before = Drawn(*window_);
    QVERIFY(MarkedPoints(before, CursorBlue).empty());
    Key(Qt::Key_Space);  // no cursor: nothing to click
    QCOMPARE(window_->beeps, 0);
    QCOMPARE(Drawn(*window_), before);
    Key(first);
    QCOMPARE(Cursor(), std::optional(0));
    QCOMPARE(MarkedPoints(Drawn(*window_), CursorBlue), std::vector<int>{0});
    cleanup();
  }
  Open();
  Key(Qt::Key_Down);
  Keys(Qt::Key_Up, 3);
  Keys(Qt::Key_Left, 3);
  QCOMPARE(Cursor(), std::optional(0));
  Keys(Qt::Key_Right, 20);
  QCOMPARE(Cursor(), std::optional(PointIndex(16, 1)));
  Keys(Qt::Key_Down, 20);
  QCOMPARE(Cursor(), std::optional(PointIndex(16, 16)));
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  QCOMPARE(Cursor(), std::optional(PointIndex(15, 15)));
  QCOMPARE(MarkedPoints(Drawn(*window_), CursorBlue), std::vector<int>{PointIndex(15, 15)});
}

// Puzzle 1 is the hook (2,1) → (3,1) → (3,2) → (3,3): every click made with Space, Return or
// the keypad's Enter, a refused one beeping as a refused click does.
void KeyboardAndHintTest::aPuzzleClearedWithTheKeyboardAlone() {
  Open();
  CursorTo(2, 1);
  Key(Qt::Key_Space);
  CursorTo(3, 3);
  Key(Qt::Key_Return);  // not a move the rules allow
  QCOMPARE(window_->beeps, 1);
  CursorTo(3, 1);
  Key(Qt::Key_Return);
  CursorTo(3, 2);
  QTest::keyClick(window_->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
  CursorTo(3, 3);
  Key(Qt::Key_Space);
  QCOMPARE(window_->beeps, 1);
  QCOMPARE(Caption("Status"), QString::fromUtf8(pebron::NewRecordStatus));
  QVERIFY(Data().records.ofPuzzles[0].cleared);
  QCOMPARE(Data().records.ofPuzzles[0].length, 3);
  for (int i : {PointIndex(2, 1), PointIndex(3, 1), PointIndex(3, 2), PointIndex(3, 3)})
    QCOMPARE(LookAt(Drawn(*window_), i), DrawnLook::Ring);
  // The cursor stays where it was through the clear, and is drawn over the ring.
  QCOMPARE(MarkedPoints(Drawn(*window_), CursorBlue), std::vector<int>{PointIndex(3, 3)});
}

// Ctrl+Z, Ctrl+R, Page Up and Page Down give what the buttons give; the cursor stays put.
void KeyboardAndHintTest::keysForTheButtons() {
  Open();
  CursorTo(2, 1);
  Key(Qt::Key_Space);
  CursorTo(3, 1);
  Key(Qt::Key_Space);
  QCOMPARE(Taken(), size_t(2));
  Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Taken(), size_t(1));
  QCOMPARE(LookAt(Drawn(*window_), PointIndex(3, 1)), DrawnLook::Stone);
  Key(Qt::Key_Space);
  Key(Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(Taken(), size_t(0));
  QCOMPARE(LookAt(Drawn(*window_), PointIndex(2, 1)), DrawnLook::Stone);
  QCOMPARE(Cursor(), std::optional(PointIndex(3, 1)));
  Key(Qt::Key_PageDown);
  QCOMPARE(TheGame().PuzzleNumber(), 2);
  Key(Qt::Key_PageDown);  // past the last: back to the first, as the button goes
  QCOMPARE(TheGame().PuzzleNumber(), 1);
  Key(Qt::Key_PageUp);
  QCOMPARE(TheGame().PuzzleNumber(), 2);
  QCOMPARE(Caption("PuzzleNumber"), QStringLiteral("2"));
  QCOMPARE(MarkedPoints(Drawn(*window_), CursorBlue), std::vector<int>{PointIndex(3, 1)});
  // Shift or Alt makes other keys of them.
  Key(Qt::Key_PageUp, Qt::ShiftModifier);
  Key(Qt::Key_Z, Qt::AltModifier);
  QCOMPARE(TheGame().PuzzleNumber(), 2);
  QCOMPARE(window_->beeps, 0);
}

// In the editor Space and Enter place and remove stones; the play buttons are hidden there, and
// so their keys do nothing.
void KeyboardAndHintTest::theEditorByKeys() {
  Open();
  window_->Execute(pebron::Command::EnterEditor);
  // The hint is greyed with the whole パズル menu, and given another way does nothing.
  QVERIFY(!window_->menuBar()->findChild<QMenu*>(QStringLiteral("PuzzleMenu"))->menuAction()->isEnabled());
  QVERIFY(AskForHint().empty());
  QVERIFY(!Hint());
  CursorTo(5, 5);
  Key(Qt::Key_Space);
  QCOMPARE(LookAt(Drawn(*window_), PointIndex(5, 5)), DrawnLook::Stone);
  CursorTo(5, 7);
  Key(Qt::Key_Return);
  QCOMPARE(LookAt(Drawn(*window_), PointIndex(5, 7)), DrawnLook::Stone);
  Key(Qt::Key_Space);
  QCOMPARE(LookAt(Drawn(*window_), PointIndex(5, 7)), DrawnLook::Ring);
  for (auto [key, modifiers] : {std::pair{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_R, Qt::ControlModifier},
                                {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier}})
    Key(key, modifiers);
  QCOMPARE(TheGame().EditorStageShown()->number, 3);
  QCOMPARE(LookAt(Drawn(*window_), PointIndex(5, 5)), DrawnLook::Stone);
  QVERIFY(TheGame().InEditor());
}

// On a puzzle of every level of the bundled set, the hint marks one stone, the next click takes
// the mark away, and taking the marked stone each time clears the puzzle: every mark was on a
// clearing path. The records gain the clear as from any other.
void KeyboardAndHintTest::hintsFollowedToAClearOnTheBundledSet() {
  const std::string set = BundledSet();
  QVERIFY(!set.empty());
  Open(set);
  for (int level = 1; level <= 5; ++level) {
    const int p = FirstOfLevel(level);
    QVERIFY(p <= Data().set.Count());
    GoTo(p);
    const int stones = Data().set.puzzles[p - 1].stoneTotal;
    for (int k = 1; k <= stones; ++k) {
      QVERIFY(AskForHint().empty());
      QVERIFY(Hint());
      QCOMPARE(MarkedPoints(Drawn(*window_), HintCyan), std::vector<int>{*Hint()});
      // On the first stone the mark is asked for twice: the same answer.
      if (k == 1) {
        const int first = *Hint();
        QVERIFY(AskForHint().empty());
        QCOMPARE(Hint(), std::optional(first));
      }
      const int next = *Hint();
      ClickPoint(*window_, next % 16 + 1, next / 16 + 1);
      QVERIFY(!Hint());
      QVERIFY(MarkedPoints(Drawn(*window_), HintCyan).empty());
    }
    QVERIFY2(TheGame().CurrentPlay().Cleared(), qPrintable(QStringLiteral("puzzle %1").arg(p)));
    QVERIFY(Data().records.ofPuzzles[p - 1].cleared);
    QCOMPARE(window_->beeps, 0);
    // Cleared: nothing to mark, and the box says so.
    const auto boxes = AskForHint();
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].text, QString::fromUtf8(pebron::HintClearedMessage));
  }
}

// On the first puzzle of level 3 (one clearing path only), along the hinted path the first take
// the rules allow but that leaves no clearing path: the box says how far back the puzzle can
// still be cleared, and Ctrl+Z then brings back a position the hint has a stone for.
void KeyboardAndHintTest::hintAfterAWrongTake() {
  using pebron::solver::FindHint;
  using pebron::solver::HintVerdict;
  Open(BundledSet());
  const int p = FirstOfLevel(3);
  QVERIFY(p <= Data().set.Count());
  GoTo(p);
  const auto puzzle = pebron::solver::StoneBoard::FromPuzzle(Data().set.puzzles[p - 1]);
  std::vector<pebron::solver::Point> path;
  std::optional<pebron::solver::Point> wrong;
  while (!wrong) {
    const auto hint = FindHint(puzzle, path);
    QVERIFY(hint.verdict == HintVerdict::TakeNext);
    if (!path.empty())
      for (const pebron::solver::Point& stone : puzzle.Stones()) {
        std::vector<pebron::solver::Point> tried = path;
        tried.push_back(stone);
        if (FindHint(puzzle, tried).verdict == HintVerdict::NoLongerClearable) {
          wrong = stone;
          break;
        }
      }
    if (!wrong) path.push_back(hint.next);
  }
  for (const pebron::solver::Point& stone : path) ClickPoint(*window_, stone.x, stone.y);
  ClickPoint(*window_, wrong->x, wrong->y);
  const size_t taken = path.size() + 1;
  QCOMPARE(Taken(), taken);
  QCOMPARE(window_->beeps, 0);
  const auto filesBefore = TempFolder::SnapshotOf(folder_->Path());
  const auto boxes = AskForHint();
  QCOMPARE(boxes.size(), size_t(1));
  // Every stone before the wrong one was on the only clearing path: one stone back clears.
  QCOMPARE(boxes[0].text, QString::fromUtf8("ここからでは、もう全部の石を取ることはできません。\n"
                                            "「一手戻る」であと 1 手戻れば、まだ全部取れます。"));
  QVERIFY(!Hint());
  QCOMPARE(Taken(), taken);
  QVERIFY(TempFolder::SnapshotOf(folder_->Path()) == filesBefore);

  Key(Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(AskForHint().empty());
  QVERIFY(Hint());
  QVERIFY(*Hint() != PointIndex(wrong->x, wrong->y));
}

// A keyboard player asks for a hint and walks the cursor to its mark: the mark stays through the
// arrow keys, a click the rules refuse, the recorded path, the other windows and a question
// answered no, and goes with a
// take, an undo, a restart or another puzzle, by key, label or menu.
void KeyboardAndHintTest::hintMarkStaysUntilThePositionChanges() {
  using pebron::Command;
  const struct {
    const char* name;
    std::function<void(KeyboardAndHintTest&)> act;
    bool goes;
  } cases[] = {
      {"the arrows to the marked stone",
       [](KeyboardAndHintTest& t) { t.CursorTo(*t.Hint() % 16 + 1, *t.Hint() / 16 + 1); }, false},
      {"a click the rules refuse", [](KeyboardAndHintTest& t) { ClickPoint(*t.window_, 9, 9); }, false},
      {"the recorded path", [](KeyboardAndHintTest& t) { t.window_->Execute(Command::ShowRecordPath); }, false},
      {"the rules window",
       [](KeyboardAndHintTest& t) { CloseMessageBoxes([&t] { t.window_->Execute(Command::ShowRules); }); }, false},
      {"面データの初期化 answered いいえ",
       [](KeyboardAndHintTest& t) {
         pebron::testing::AnswerBoxes([&t] { t.window_->Execute(Command::ResetStageData); }, {QStringLiteral("いいえ")});
       },
       false},
      {"the marked stone taken with Space",
       [](KeyboardAndHintTest& t) {
         t.CursorTo(*t.Hint() % 16 + 1, *t.Hint() / 16 + 1);
         t.Key(Qt::Key_Space);
       },
       true},
      {"Ctrl+Z", [](KeyboardAndHintTest& t) { t.Key(Qt::Key_Z, Qt::ControlModifier); }, true},
      {"Ctrl+Y with nothing to take again", [](KeyboardAndHintTest& t) { t.Key(Qt::Key_Y, Qt::ControlModifier); },
       false},
      {"Ctrl+Y taking again the stone given back",
       [](KeyboardAndHintTest& t) {
         t.Key(Qt::Key_Z, Qt::ControlModifier);
         QVERIFY(t.AskForHint().empty());
         QVERIFY(t.Hint());
         t.Key(Qt::Key_Y, Qt::ControlModifier);
       },
       true},
      {"Ctrl+R", [](KeyboardAndHintTest& t) { t.Key(Qt::Key_R, Qt::ControlModifier); }, true},
      {"Page Down", [](KeyboardAndHintTest& t) { t.Key(Qt::Key_PageDown); }, true},
      {"the label 前の問題",
       [](KeyboardAndHintTest& t) {
         auto* label = t.window_->centralWidget()->findChild<LabelWidget*>(QStringLiteral("PreviousButton"));
         ClickAt(*t.window_, label->geometry().center());
       },
       true},
  };
  for (const auto& c : cases) {
    Open();
    ClickPoint(*window_, 2, 1);  // the first stone of the hook, so that there is a take to undo
    QVERIFY(AskForHint().empty());
    QCOMPARE(Hint(), std::optional(PointIndex(3, 1)));
    const int beeps = window_->beeps;
    c.act(*this);
    if (c.goes) {
      QVERIFY2(!Hint(), c.name);
      QVERIFY2(MarkedPoints(Drawn(*window_), HintCyan).empty(), c.name);
    } else {
      QVERIFY2(Hint() == std::optional(PointIndex(3, 1)), c.name);
      QVERIFY2(MarkedPoints(Drawn(*window_), HintCyan) == std::vector<int>{PointIndex(3, 1)}, c.name);
      QCOMPARE(window_->beeps, beeps + (std::string(c.name) == "a click the rules refuse" ? 1 : 0));
    }
    if (c.act && std::string(c.name) == "the arrows to the marked stone") {
      QCOMPARE(MarkedPoints(Drawn(*window_), CursorBlue), std::vector<int>{PointIndex(3, 1)});
      const QString shots = qEnvironmentVariable("PEBRON_SCREENSHOT_DIR");
      if (!shots.isEmpty()) Drawn(*window_).save(shots + QStringLiteral("/hint_under_the_cursor.png"));
    }
    cleanup();
  }
}

// A stage made in the editor whose two stones share no line has no clearing path from any
// start; an empty set has nothing to take.
void KeyboardAndHintTest::hintWhenThereIsNothingToFind() {
  Open();
  window_->Execute(pebron::Command::EnterEditor);
  window_->Execute(pebron::Command::StartEmptyStage);
  const int stage = TheGame().EditorStageShown()->number;
  window_->ClickPoint(PointIndex(2, 2));
  window_->ClickPoint(PointIndex(5, 7));
  // Saved although no path clears it, as the author may.
  pebron::testing::AnswerBoxes([this] { window_->Execute(pebron::Command::SaveStage); },
                               {QStringLiteral("保存する")});
  CloseMessageBoxes([this] { window_->Execute(pebron::Command::LeaveEditor); });
  GoTo(stage);
  QCOMPARE(Data().set.puzzles[stage - 1].stoneTotal, 2);
  auto boxes = AskForHint();
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString::fromUtf8(pebron::HintNeverClearableMessage));
  QVERIFY(!Hint());

  // An empty set: the hint says so, and where puzzles are made; the panel shows no level for
  // the puzzle that is not there.
  cleanup();
  Open(pebron::testing::Crlf("0\n"));
  boxes = AskForHint();
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QStringLiteral("問題集に面がありません。\n"
                                         "「オプション」の「面エディタ」で新しい面を作ると、ここで遊べます。"));
  QCOMPARE(Caption("Level"), QString());
  QCOMPARE(Caption("StoneCount"), QStringLiteral("0"));
}

PEBRON_WINDOW_TEST_MAIN(KeyboardAndHintTest)
#include "keyboard_and_hint_test.moc"
