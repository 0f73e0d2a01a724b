// The play's commands in the real window: 一手進む and its two keys, taking back after a clear,
// the パズル menu's items greyed and enabled with the play, every key working with every button
// hidden, and the puzzle in progress back after the window closed.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

// moc cannot read the core's Japanese names; it needs none of these headers.
#ifndef Q_MOC_RUN
#include "game/game.h"
#endif
#include "main_window_fixture.h"
#include "ui/board_widget.h"
#include "ui/design_fonts.h"
#include "ui/label_widget.h"
#include "window_test_main.h"

using pebron::PointIndex;
using pebron::testing::ClickPoint;
using pebron::testing::CountingMainWindow;
using pebron::testing::Drawn;
using pebron::testing::DrawnLook;
using pebron::testing::LookAt;
using pebron::testing::TempFolder;
using pebron::ui::LabelWidget;

class PlayCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  void redoTakesAgainByItsItemAndBothKeys();
  void takingBackAfterAClearKeepsTheRecord();
  void itemsAreGreyedWhileTheirCommandCannotBeGiven();
  void keysWorkWithEveryButtonHidden();
  void thePuzzleInProgressIsBackAfterTheWindowCloses();

 private:
  void Open() {
    folder_ = std::make_unique<TempFolder>();
    window_ = pebron::testing::OpenWindow(*folder_);
    QVERIFY(window_);
    // Without a window manager the keyboard goes to the window that was made active.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
  }
  QAction* Item(const char* name) const {
    return window_->menuBar()->findChild<QAction*>(QString::fromUtf8(name));
  }
  LabelWidget* Label(const char* name) const {
    return window_->centralWidget()->findChild<LabelWidget*>(QString::fromUtf8(name));
  }
  DrawnLook Look(int x, int y) const { return LookAt(Drawn(*window_), PointIndex(x, y)); }
  size_t Taken() const { return window_->game().CurrentPlay().Path().size(); }
  // Takes the first three stones of puzzle 1, the hook (2,1) → (3,1) → (3,2) → (3,3).
  void TakeThree() {
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}}) ClickPoint(*window_, x, y);
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

void PlayCommandsTest::redoTakesAgainByItsItemAndBothKeys() {
  Open();
  TakeThree();
  for (int k = 0; k < 3; ++k) Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Taken(), size_t(0));
  QCOMPARE(Look(2, 1), DrawnLook::Stone);

  Item("RedoItem")->trigger();
  QCOMPARE(Taken(), size_t(1));
  Key(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Taken(), size_t(2));
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Taken(), size_t(3));
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}}) QCOMPARE(Look(x, y), DrawnLook::Ring);
  QVERIFY(pebron::testing::MarkAt(Drawn(*window_), PointIndex(3, 2)));
  QCOMPARE(window_->sounds.size(), size_t(6));  // three takes, and three taken again
  QCOMPARE(window_->beeps, 0);

  // Nothing left to take again: the keys pass, as any key the window does not use.
  Key(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Taken(), size_t(3));
  QCOMPARE(window_->beeps, 0);
}

void PlayCommandsTest::takingBackAfterAClearKeepsTheRecord() {
  Open();
  TakeThree();
  ClickPoint(*window_, 3, 3);
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("ｸﾘｱ! 記録更新"));
  const std::string records = folder_->Read("MYDATA.txt");
  QVERIFY(Item("UndoItem")->isEnabled());

  Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Look(3, 3), DrawnLook::Stone);
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("07-08-16 ｸﾘｱ"));
  QCOMPARE(folder_->Read("MYDATA.txt"), records);
  QVERIFY(window_->game().Data().records.ofPuzzles[0].cleared);

  Key(Qt::Key_Y, Qt::ControlModifier);  // the same clear again
  QCOMPARE(Look(3, 3), DrawnLook::Ring);
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("ｸﾘｱ! おめでとう"));
  QCOMPARE(window_->sounds.back(), pebron::GameSound::Cleared);
  QCOMPARE(folder_->Read("MYDATA.txt"), records);
}

// 一手戻る and 一手進む follow the play; in the editor every item of パズル is greyed with it.
void PlayCommandsTest::itemsAreGreyedWhileTheirCommandCannotBeGiven() {
  Open();
  const auto enabled = [this] {
    QString shown;
    for (const char* name : {"UndoItem", "RedoItem", "RestartItem", "PreviousPuzzleItem", "NextPuzzleItem", "HintItem"})
      shown += Item(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
  };
  // やり直し only once a stone is taken.
  QCOMPARE(enabled(), QStringLiteral("000111"));
  ClickPoint(*window_, 2, 1);
  QCOMPARE(enabled(), QStringLiteral("101111"));
  Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(enabled(), QStringLiteral("010111"));
  ClickPoint(*window_, 3, 1);  // a new take: nothing to take again
  QCOMPARE(enabled(), QStringLiteral("101111"));
  ClickPoint(*window_, 16, 16);  // refused: no change
  QCOMPARE(enabled(), QStringLiteral("101111"));
  // For looking at: the menu as the player opens it, its keys beside its items.
  if (const char* shots = std::getenv("PEBRON_SCREENSHOTS")) {
    QMenu* menu = window_->menuBar()->findChild<QMenu*>(QStringLiteral("PuzzleMenu"));
    menu->popup(window_->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/puzzle_menu.png"));
    menu->hide();
  }
  Item("NextPuzzleItem")->trigger();
  QCOMPARE(enabled(), QStringLiteral("000111"));

  Item("EditorItem")->trigger();
  QCOMPARE(enabled(), QStringLiteral("000000"));
  QVERIFY(!Item("PuzzleMenu")->isEnabled());
  ClickPoint(*window_, 5, 5);  // a stone of the stage: nothing to take back in play
  QCOMPARE(enabled(), QStringLiteral("000000"));
  pebron::testing::AnswerBoxes([this] { window_->Execute(pebron::Command::LeaveEditor); }, {QStringLiteral("はい")});
  QCOMPARE(enabled(), QStringLiteral("000111"));
  QVERIFY(Item("PuzzleMenu")->isEnabled());
}

// The keys give their commands whenever these may be given, whether or not a button shows:
// here every label of the side panel is hidden.
void PlayCommandsTest::keysWorkWithEveryButtonHidden() {
  Open();
  // Hidden before each key, since a key that shows a puzzle shows the buttons again.
  const auto hiddenKey = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (LabelWidget* label : window_->centralWidget()->findChildren<LabelWidget*>()) label->hide();
    Key(key, modifiers);
  };
  hiddenKey(Qt::Key_Right);
  hiddenKey(Qt::Key_Right);  // (2,1)
  hiddenKey(Qt::Key_Space);
  hiddenKey(Qt::Key_Right);
  hiddenKey(Qt::Key_Return);  // (3,1)
  QCOMPARE(Taken(), size_t(2));
  hiddenKey(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Taken(), size_t(1));
  hiddenKey(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Taken(), size_t(2));
  hiddenKey(Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(Taken(), size_t(0));
  hiddenKey(Qt::Key_PageDown);
  QCOMPARE(window_->game().PuzzleNumber(), 2);
  hiddenKey(Qt::Key_PageUp, Qt::KeypadModifier);  // the keypad's, as its own
  QCOMPARE(window_->game().PuzzleNumber(), 1);
  hiddenKey(Qt::Key_H);
  QVERIFY(window_->findChild<pebron::ui::BoardWidget*>()->Marks().hint);
  QCOMPARE(window_->beeps, 0);
}

// Closing the window with stones taken keeps the play; the next window opens it as it was.
void PlayCommandsTest::thePuzzleInProgressIsBackAfterTheWindowCloses() {
  Open();
  TempFolder state;
  const std::string kept = state.File("pebron/puzzle-in-progress.txt");
  window_->Run([&kept](pebron::Game& game) { game.KeepPuzzleInProgressIn(kept); });
  TakeThree();
  QVERIFY(window_->close());
  QVERIFY(state.Exists("pebron/puzzle-in-progress.txt"));

  CountingMainWindow next(folder_->Path());
  next.Run([&kept](pebron::Game& game) { game.KeepPuzzleInProgressIn(kept); });
  QVERIFY(next.StartUp());
  next.show();
  QVERIFY(QTest::qWaitForWindowExposed(&next));
  const QImage drawn = Drawn(next);
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}}) QCOMPARE(LookAt(drawn, PointIndex(x, y)), DrawnLook::Ring);
  QCOMPARE(LookAt(drawn, PointIndex(3, 3)), DrawnLook::Stone);
  QVERIFY(next.sounds.empty());
  ClickPoint(next, 3, 3);
  QVERIFY(next.game().CurrentPlay().Cleared());
  QVERIFY(next.close());
  QVERIFY2(!state.Exists("pebron/puzzle-in-progress.txt"), "a cleared play leaves nothing to keep");
}

PEBRON_WINDOW_TEST_MAIN(PlayCommandsTest)
#include "play_commands_test.moc"
