// The stage editor in the main window: entering from the option menu and leaving by the status
// line, with the side panel and the menus switching over; a click on a board point placing and
// removing a stone; the editor's label buttons; and the two limit messages.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <memory>

#ifndef Q_MOC_RUN
#include "game/game.h"
#endif
#include "main_window_fixture.h"
#include "ui/design_fonts.h"
#include "ui/label_widget.h"
#include "window_test_main.h"

using pebron::PointColumn;
using pebron::PointIndex;
using pebron::PointRow;
using pebron::testing::AnswerBoxes;
using pebron::testing::ClickAt;
using pebron::testing::ClickPoint;
using pebron::testing::CloseMessageBoxes;
using pebron::testing::CountingMainWindow;
using pebron::testing::DoubleClickAt;
using pebron::testing::Drawn;
using pebron::testing::DrawnLook;
using pebron::testing::LookAt;
using pebron::testing::TempFolder;
using pebron::ui::LabelWidget;

namespace {

// A set of `count` puzzles, each the four-stone hook, and then `more`.
std::string SetOf(int count, const std::string& more = {}, int moreCount = 0) {
  std::string text = std::to_string(count + moreCount) + "\n";
  for (int p = 0; p < count; ++p) text += pebron::testing::SetPuzzleLines(1, 4, pebron::testing::kHook);
  return pebron::testing::Crlf(text + more);
}

const char* const kPlayButtons[] = {"UndoButton", "RestartButton", "PreviousButton", "NextButton"};
const char* const kEditorButtons[] = {"ClearStageButton", "SaveStageButton"};
// Every button's caption, whichever buttons show: the game only shows and hides them.
const std::pair<const char*, const char*> kButtonCaptions[] = {
    {"ClearStageButton", "面の消去"}, {"SaveStageButton", "面の保存"},   {"UndoButton", "一手戻る"},
    {"RestartButton", "やり直し"},   {"PreviousButton", "前の問題"}, {"NextButton", "次の問題"}};
// Greyed while the editor is active; every other menu and item stays enabled.
// Greyed in the editor: the パズル and ヘルプ menus with every item of theirs, and these items of
// オプション.
const char* const kMenusGreyedInEditor[] = {"PuzzleMenu", "HelpMenu"};
const char* const kGreyedInEditor[] = {"EditorItem", "ShowRecordsItem", "ResetRecordsItem", "ResetStageDataItem"};
// Greyed in play while there is no stone to take back (or to start again without), or none to take
// again, and 問題集に加える
// while no puzzle outside the set is on the board.
const char* const kFollowThePlay[] = {"UndoItem", "RedoItem", "RestartItem", "AddToSetItem"};

template <size_t N>
bool Named(const QObject* object, const char* const (&names)[N]) {
  return std::any_of(std::begin(names), std::end(names),
                     [object](const char* name) { return object->objectName() == QString::fromUtf8(name); });
}

}  // namespace

class MainWindowEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void cleanup() { window_.reset(); folder_.reset(); }

  void enteringAndLeaving();
  void greyedMenuCannotBeOpened();
  void clickOnAPointTogglesItsCircle();
  void levelSaveAndNextStage();
  void fullSetRefusesTheEditor();
  void hundredthStoneIsTheLast();
  void unclearableStageIsAskedAbout_data();
  void unclearableStageIsAskedAbout();
  void unsavedStonesAreAskedAboutBeforeTheyGo_data();
  void unsavedStonesAreAskedAboutBeforeTheyGo();

 private:
  void Start(int puzzles) {
    folder_ = std::make_unique<TempFolder>();
    folder_->Write("MENDATA.txt", SetOf(puzzles));
    window_ = std::make_unique<CountingMainWindow>(folder_->Path());
    QVERIFY(window_->StartUp());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  LabelWidget* Label(const char* name) const {
    return window_->centralWidget()->findChild<LabelWidget*>(QString::fromUtf8(name));
  }
  void ClickLabel(const char* name) { ClickAt(*window_, Label(name)->geometry().center()); }
  QAction* Action(const char* name) const {
    return window_->menuBar()->findChild<QAction*>(QString::fromUtf8(name));
  }
  void Enter() { Action("EditorItem")->trigger(); }
  DrawnLook Look(int x, int y) const { return LookAt(Drawn(*window_), PointIndex(x, y)); }
  void VerifyButtonCaptions() const {
    for (const auto& [name, caption] : kButtonCaptions) QCOMPARE(Label(name)->Caption(), QString::fromUtf8(caption));
  }
  void VerifyMenus(bool inEditor) const {
    for (QAction* bar : window_->menuBar()->actions()) {
      QMenu* menu = bar->menu();
      const bool menuGreyed = Named(menu, kMenusGreyedInEditor);
      QVERIFY2(menu->menuAction()->isEnabled() == !(inEditor && menuGreyed), qPrintable(menu->objectName()));
      for (QAction* action : menu->actions()) {
        if (action->isSeparator() || (!inEditor && Named(action, kFollowThePlay))) continue;
        const bool greyed = menuGreyed || Named(action, kGreyedInEditor);
        QVERIFY2(action->isEnabled() == !(inEditor && greyed), qPrintable(action->objectName()));
      }
    }
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

void MainWindowEditorTest::enteringAndLeaving() {
  Start(20);
  const std::string setBefore = folder_->Read("MENDATA.txt");
  ClickPoint(*window_, 2, 1);  // a play under way
  VerifyButtonCaptions();
  Enter();
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("21"));
  QCOMPARE(Label("Level")->Caption(), QStringLiteral("1"));
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("0"));
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("面エディタ"));
  for (const char* name : {"PuzzleNumber", "Level", "StoneCount", "Status"}) QVERIFY2(Label(name)->isVisible(), name);
  for (const char* name : kEditorButtons) QVERIFY2(Label(name)->isVisible(), name);
  for (const char* name : kPlayButtons) QVERIFY2(!Label(name)->isVisible(), name);
  VerifyButtonCaptions();
  VerifyMenus(true);
  const QImage board = Drawn(*window_);
  for (int i = 0; i < 256; ++i) QVERIFY2(LookAt(board, i) == DrawnLook::Ring, qPrintable(QString::number(i)));

  ClickPoint(*window_, 8, 8);
  AnswerBoxes([this] { ClickLabel("Status"); }, {QStringLiteral("はい")});  // leave without saving
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("1"));
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("---"));
  for (const char* name : kEditorButtons) QVERIFY2(!Label(name)->isVisible(), name);
  for (const char* name : kPlayButtons) QVERIFY2(Label(name)->isVisible(), name);
  VerifyButtonCaptions();
  VerifyMenus(false);
  QCOMPARE(Look(2, 1), DrawnLook::Stone);  // the play was dropped too
  QCOMPARE(Look(8, 8), DrawnLook::Hidden);
  QCOMPARE(folder_->Read("MENDATA.txt"), setBefore);
  ClickLabel("Status");  // in play the status line is no button
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("1"));
  QVERIFY(!Label("ClearStageButton")->isVisible());
}

// A greyed top-level menu opens neither on a click on its title nor on its access key; the
// option menu still opens.
void MainWindowEditorTest::greyedMenuCannotBeOpened() {
  Start(2);
  Enter();
  QMenuBar* bar = window_->menuBar();
  auto menu = [bar](const char* name) { return bar->findChild<QMenu*>(QString::fromUtf8(name)); };
  auto clickTitle = [bar](QMenu* menu) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  };
  for (const char* name : {"PuzzleMenu", "HelpMenu"}) {
    clickTitle(menu(name));
    QVERIFY2(!menu(name)->isVisible(), name);
    QVERIFY(!QApplication::activePopupWidget());
  }
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QTest::keyClick(window_.get(), Qt::Key_P, Qt::AltModifier);
  QVERIFY(!menu("PuzzleMenu")->isVisible());
  QTest::keyClick(window_.get(), Qt::Key_Escape);

  QMenu* options = menu("OptionMenu");
  clickTitle(options);
  QTRY_VERIFY(options->isVisible());
  options->close();
}

void MainWindowEditorTest::clickOnAPointTogglesItsCircle() {
  Start(2);
  Enter();
  ClickPoint(*window_, 5, 9);
  QCOMPARE(Look(5, 9), DrawnLook::Stone);
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("1"));
  ClickPoint(*window_, 16, 16);
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("2"));
  ClickPoint(*window_, 5, 9);
  QCOMPARE(Look(5, 9), DrawnLook::Ring);
  QCOMPARE(Look(16, 16), DrawnLook::Stone);
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("1"));
  QCOMPARE(window_->beeps, 0);
  QVERIFY(window_->sounds.empty());
}

// The level label raises the level, "面の保存" appends the stage to the set, the number label
// begins the next stage and "面の消去" begins the same one again.
void MainWindowEditorTest::levelSaveAndNextStage() {
  Start(2);
  Enter();
  // Six quick clicks, three double clicks, raise the level six times: 2, 3, 4, 5, 1, 2.
  for (int i = 0; i < 3; ++i) DoubleClickAt(*window_, Label("Level")->geometry().center());
  QCOMPARE(Label("Level")->Caption(), QStringLiteral("2"));
  ClickLabel("SaveStageButton");  // an empty board is not saved
  QCOMPARE(folder_->Read("MENDATA.txt"), SetOf(2));
  ClickPoint(*window_, 3, 5);
  const auto boxes = AnswerBoxes([this] { ClickLabel("SaveStageButton"); }, {});
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QStringLiteral("第3問を保存しました。"));
  QCOMPARE(boxes[0].buttons.size(), 1);
  QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
  QCOMPARE(folder_->Read("MENDATA.txt"), SetOf(2, pebron::testing::SetPuzzleLines(2, 1, {"", "", "", "", "..o"}), 1));
  QVERIFY(folder_->Exists("MYDATA.txt"));
  QCOMPARE(Look(3, 5), DrawnLook::Stone);  // the stage stays on the board

  ClickLabel("PuzzleNumber");
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("4"));
  QCOMPARE(Label("Level")->Caption(), QStringLiteral("1"));
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("0"));
  QCOMPARE(Look(3, 5), DrawnLook::Ring);
  ClickPoint(*window_, 1, 1);
  // The stone not saved is asked about first: いいえ keeps it, はい begins the stage again.
  const QString question = QStringLiteral("第4問に置いた石は保存していません。\n保存しないで石を消しますか？");
  auto asked = AnswerBoxes([this] { ClickLabel("ClearStageButton"); }, {QStringLiteral("いいえ")});
  QCOMPARE(asked.size(), size_t(1));
  QCOMPARE(asked[0].text, question);
  QCOMPARE(asked[0].defaultButton, QStringLiteral("いいえ"));
  QCOMPARE(Look(1, 1), DrawnLook::Stone);
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("1"));
  asked = AnswerBoxes([this] { ClickLabel("ClearStageButton"); }, {QStringLiteral("はい")});
  QCOMPARE(asked.size(), size_t(1));
  QCOMPARE(asked[0].text, question);
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("4"));
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("0"));
  QCOMPARE(Look(1, 1), DrawnLook::Ring);
}

void MainWindowEditorTest::fullSetRefusesTheEditor() {
  Start(100);
  const auto boxes = CloseMessageBoxes([this] { Enter(); });
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QStringLiteral("これ以上面を作れません"));
  QCOMPARE(boxes[0].title, QStringLiteral("ペブロン"));
  QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
  QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QVERIFY(!boxes[0].buttonIcon);
  // Still in play: the panel, the menus and the board as they were.
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("1"));
  for (const char* name : kPlayButtons) QVERIFY2(Label(name)->isVisible(), name);
  VerifyMenus(false);
  ClickPoint(*window_, 2, 1);
  QCOMPARE(Look(2, 1), DrawnLook::Ring);
}

void MainWindowEditorTest::hundredthStoneIsTheLast() {
  Start(2);
  Enter();
  for (int i = 0; i < 100; ++i) ClickPoint(*window_, PointColumn(i), PointRow(i));
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("100"));
  const auto boxes = CloseMessageBoxes([this] { ClickPoint(*window_, 16, 16); });
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QStringLiteral("これ以上石を置けません"));
  QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
  QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(Look(16, 16), DrawnLook::Ring);
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("100"));
  ClickPoint(*window_, 1, 1);  // taking one away is always allowed
  QCOMPARE(Look(1, 1), DrawnLook::Ring);
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("99"));
}

void MainWindowEditorTest::unclearableStageIsAskedAbout_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("saved");
  QTest::newRow("保存する") << "保存する" << true;
  QTest::newRow("保存しない") << "保存しない" << false;
  QTest::newRow("Enter") << "Enter" << false;
  QTest::newRow("Escape") << "Escape" << false;
}

// Two stones on a diagonal, which no path takes both of: the box says so before anything is
// written; the author may save it all the same.
void MainWindowEditorTest::unclearableStageIsAskedAbout() {
  QFETCH(QString, answer);
  QFETCH(bool, saved);
  Start(2);
  const auto before = folder_->Snapshot();
  Enter();
  ClickPoint(*window_, 4, 4);
  ClickPoint(*window_, 5, 5);
  const auto boxes = AnswerBoxes([this] { ClickLabel("SaveStageButton"); }, {answer});
  QVERIFY(!boxes.empty());
  QCOMPARE(boxes[0].text, QStringLiteral("この面はクリアできません"));
  QCOMPARE(boxes[0].buttons, QStringList({"保存する", "保存しない"}));
  QCOMPARE(boxes[0].defaultButton, QStringLiteral("保存しない"));
  QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
  QCOMPARE(boxes.size(), size_t(saved ? 2 : 1));
  if (saved) {
    QCOMPARE(boxes[1].text, QStringLiteral("第3問を保存しました。"));
    QCOMPARE(window_->game().Data().set.Count(), 3);
    QVERIFY(folder_->Read("MENDATA.txt").starts_with("3\r\n"));
  } else {
    QVERIFY(folder_->Snapshot() == before);
  }
  QCOMPARE(Look(5, 5), DrawnLook::Stone);
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("面エディタ"));
}

void MainWindowEditorTest::unsavedStonesAreAskedAboutBeforeTheyGo_data() {
  QTest::addColumn<bool>("byCloseBox");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("gone");
  for (bool closeBox : {false, true}) {
    const char* way = closeBox ? "close box" : "status line";
    QTest::addRow("%s, はい", way) << closeBox << "はい" << true;
    QTest::addRow("%s, いいえ", way) << closeBox << "いいえ" << false;
    QTest::addRow("%s, Enter", way) << closeBox << "Enter" << false;
    QTest::addRow("%s, Escape", way) << closeBox << "Escape" << false;
  }
}

// Leaving by the status line, or closing the window, with stones placed and not saved: a no
// keeps the stage on the board and the window open; a yes drops it.
void MainWindowEditorTest::unsavedStonesAreAskedAboutBeforeTheyGo() {
  QFETCH(bool, byCloseBox);
  QFETCH(QString, answer);
  QFETCH(bool, gone);
  Start(2);
  const auto before = folder_->Snapshot();
  Enter();
  ClickPoint(*window_, 7, 2);
  ClickPoint(*window_, 9, 2);
  const auto boxes = AnswerBoxes(
      [this, byCloseBox] {
        if (byCloseBox) window_->close();
        else ClickLabel("Status");
      },
      {answer});
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QStringLiteral("第3問に置いた石は保存していません。\n") +
                              (byCloseBox ? QStringLiteral("保存しないでゲームを終わりますか？")
                                          : QStringLiteral("保存しないで面エディタを終わりますか？")));
  QCOMPARE(boxes[0].buttons, QStringList({"はい", "いいえ"}));
  QCOMPARE(boxes[0].defaultButton, QStringLiteral("いいえ"));
  QVERIFY(folder_->Snapshot() == before);
  if (byCloseBox) {
    QCOMPARE(window_->isVisible(), !gone);
  } else {
    QCOMPARE(Label("Status")->Caption(), gone ? QStringLiteral("---") : QStringLiteral("面エディタ"));
  }
  if (gone) return;
  QCOMPARE(Look(7, 2), DrawnLook::Stone);
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("2"));
  // Saved, the stage goes without a question.
  AnswerBoxes([this] { ClickLabel("SaveStageButton"); }, {});
  QCOMPARE(AnswerBoxes([this] { ClickLabel("Status"); }, {}).size(), size_t(0));
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("---"));
}

PEBRON_WINDOW_TEST_MAIN(MainWindowEditorTest)
#include "main_window_editor_test.moc"
