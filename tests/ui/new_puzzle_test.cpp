// A new puzzle and puzzle codes in the real window: the level box and a new puzzle played at
// once, outside the set, with both data files left byte for byte; a slow making that shows its
// box, and キャンセル that stops it; a clear that offers to add the puzzle; the code copied and
// opened again, a code of the set's puzzle opening that puzzle, a text that is no code told in
// Japanese; the items greyed with what is on the board; Ctrl+O in the editor.
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

// moc cannot read the core's Japanese names; it needs none of these headers.
#ifndef Q_MOC_RUN
#include "game/game.h"
#include "maker/puzzle_maker.h"
#include "play/game_texts.h"
#include "store/puzzle_code.h"
#endif
#include "main_window_fixture.h"
#include "ui/board_widget.h"
#include "ui/design_fonts.h"
#include "ui/label_widget.h"
#include "window_test_main.h"

using pebron::testing::AnswerBoxes;
using pebron::testing::ClickPoint;
using pebron::testing::CountingMainWindow;
using pebron::testing::TempFolder;
using pebron::testing::WithEachModal;
using pebron::ui::LabelWidget;

class NewPuzzleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  void aNewPuzzleIsPlayedAtOnceAndLeavesBothFiles();
  void aSlowMakingShowsItsBoxAndCancelStopsIt();
  void aClearOffersToAddTheNewPuzzle();
  void leavingAPlayedNewPuzzleAsksFirst();
  void aCodeIsCopiedAndOpenedAgain();
  void aTextThatIsNoCodeIsToldWhy();
  void itemsAreGreyedWithWhatIsOnTheBoard();

 private:
  void Open() {
    folder_ = std::make_unique<TempFolder>();
    window_ = pebron::testing::OpenWindow(*folder_);
    QVERIFY(window_);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  QAction* Item(const char* name) const { return window_->menuBar()->findChild<QAction*>(QString::fromUtf8(name)); }
  QString Caption(const char* label) const {
    return window_->centralWidget()->findChild<LabelWidget*>(QString::fromUtf8(label))->Caption();
  }
  std::string Files() const { return folder_->Read("MENDATA.txt") + "|" + folder_->Read("MYDATA.txt"); }
  void Shot(QWidget* widget, const char* name) const {
    if (const char* shots = std::getenv("PEBRON_SCREENSHOTS"))
      widget->grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') + QString::fromUtf8(name));
  }
  // パズル > 新しい問題 with the level box answered: `level` chosen and Enter pressed. What
  // the box was preset to goes to `preset`. The making is waited for.
  void MakeNew(int level, int* preset = nullptr) {
    WithEachModal([this] { Item("NewPuzzleItem")->trigger(); },
                  [&](QWidget* modal) {
                    // A making that takes its time on a busy machine: its box is left to close.
                    if (qobject_cast<QProgressDialog*>(modal)) {
                      QVERIFY2(QTest::qWaitFor([modal] { return !modal->isVisible(); }, 20000),
                               "the making's box did not close");
                      return;
                    }
                    auto* spin = modal->findChild<QSpinBox*>(QStringLiteral("Level"));
                    if (!spin) return;
                    if (preset) *preset = spin->value();
                    Shot(modal, "level_box.png");
                    spin->setValue(level);
                    QTest::keyClick(spin, Qt::Key_Return);
                  });
  }
  // パズル > コードから開く with `typed` in the field instead of what it was preset to, which
  // goes to `preset`; Enter once, then Escape on the box when it opens again.
  std::vector<QString> OpenCode(const QString& typed, QString* preset = nullptr, const char* shot = nullptr) {
    std::vector<QString> told;
    int boxes = 0;
    WithEachModal([this] { Item("OpenCodeItem")->trigger(); },
                  [&](QWidget* modal) {
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                      told.push_back(box->text());
                      box->button(QMessageBox::Ok)->click();
                      return;
                    }
                    auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Code"));
                    if (!field) return;
                    if (++boxes > 1) {
                      QCOMPARE(field->text(), typed);  // kept for mending
                      QTest::keyClick(field, Qt::Key_Escape);
                      return;
                    }
                    if (preset) *preset = field->text();
                    field->setText(typed);
                    if (shot) Shot(modal, shot);
                    QTest::keyClick(field, Qt::Key_Return);
                  });
    return told;
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

void NewPuzzleTest::aNewPuzzleIsPlayedAtOnceAndLeavesBothFiles() {
  Open();
  ClickPoint(*window_, 2, 1);
  const std::string before = Files();
  // Escape on the level box: nothing made, and the hint's mark stays.
  auto* board = window_->findChild<pebron::ui::BoardWidget*>();
  Item("HintItem")->trigger();
  QVERIFY(board->Marks().hint);
  int preset = 0;
  WithEachModal([this] { Item("NewPuzzleItem")->trigger(); },
                [&preset](QWidget* modal) {
                  if (auto* spin = modal->findChild<QSpinBox*>(QStringLiteral("Level"))) {
                    preset = spin->value();
                    QTest::keyClick(spin, Qt::Key_Escape);
                  }
                });
  QCOMPARE(preset, 1);  // the level of puzzle 1
  QVERIFY(board->Marks().hint);
  QCOMPARE(window_->game().PuzzleNumber(), 1);
  QCOMPARE(window_->game().CurrentPlay().Path().size(), size_t(1));

  MakeNew(5, &preset);
  QVERIFY(!board->Marks().hint);
  QVERIFY(window_->game().OutsideSet());
  QCOMPARE(Caption("PuzzleNumber"), QString::fromUtf8(pebron::OutsideSetNumber));
  QCOMPARE(Caption("Status"), QString::fromUtf8(pebron::UnsavedPuzzleStatus));
  QCOMPARE(Caption("Level"), QStringLiteral("5"));
  const pebron::Puzzle& made = window_->game().CurrentPlay().PuzzlePlayed();
  QCOMPARE(Caption("StoneCount"), QString::number(made.stoneTotal));
  QVERIFY(made.stoneTotal >= 30);
  const QImage drawn = pebron::testing::Drawn(*window_);
  for (int i = 0; i < pebron::PointCount; ++i)
    QCOMPARE(pebron::testing::LookAt(drawn, i) == pebron::testing::DrawnLook::Stone,
             made.HasStone(pebron::PointOfIndex(i)));
  Shot(window_->centralWidget(), "new_puzzle.png");
  // Played as any puzzle: a take and a take back; the level box is preset to its level.
  const pebron::Point first = made.Stones().front();
  ClickPoint(*window_, first.x, first.y);
  QCOMPARE(window_->game().CurrentPlay().Path().size(), size_t(1));
  Item("UndoItem")->trigger();
  QCOMPARE(Files(), before);

  WithEachModal([this] { Item("NewPuzzleItem")->trigger(); },
                [&preset](QWidget* modal) {
                  if (auto* spin = modal->findChild<QSpinBox*>(QStringLiteral("Level"))) {
                    preset = spin->value();
                    QTest::keyClick(spin, Qt::Key_Escape);
                  }
                });
  QCOMPARE(preset, 5);
  QCOMPARE(window_->game().CurrentPlay().PuzzlePlayed(), made);
  QVERIFY(window_->close());
  QCOMPARE(Files(), before);
}

// The making held by a listener that sleeps at every board it counts, as a machine many times
// slower would: the box shows after half a second, and キャンセル stops the making's thread.
void NewPuzzleTest::aSlowMakingShowsItsBoxAndCancelStopsIt() {
  Open();
  std::atomic<int> boards = 0;
  window_->HearMaking([&boards](const pebron::maker::MakingProgress&) {
    ++boards;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  QElapsedTimer clock;
  qint64 boxAfter = -1;
  QString boxText;
  QStringList boxButtons;
  WithEachModal(
      [&] {
        clock.start();
        Item("NewPuzzleItem")->trigger();
      },
      [&](QWidget* modal) {
        if (auto* spin = modal->findChild<QSpinBox*>(QStringLiteral("Level"))) {
          spin->setValue(4);
          QTest::keyClick(spin, Qt::Key_Return);
          clock.restart();
          return;
        }
        auto* box = qobject_cast<QProgressDialog*>(modal);
        if (!box || boxAfter >= 0) return;
        boxAfter = clock.elapsed();
        boxText = box->labelText();
        for (QPushButton* button : box->findChildren<QPushButton*>()) boxButtons << button->text();
        // The window behind still draws while the box shows.
        QVERIFY(!window_->grab().isNull());
        Shot(box, "making_box.png");
        for (QPushButton* button : box->findChildren<QPushButton*>()) button->click();
      });
  QVERIFY2(boxAfter >= pebron::ui::MainWindow::MakingQuietTimeMs, qPrintable(QString::number(boxAfter)));
  QCOMPARE(boxText, QStringLiteral("新しい問題を作っています…"));
  QCOMPARE(boxButtons, QStringList{QStringLiteral("キャンセル")});
  QVERIFY(!window_->game().OutsideSet());
  QCOMPARE(Caption("PuzzleNumber"), QStringLiteral("1"));
  // Stopped, not left running: no board is counted any more.
  const int counted = boards;
  QVERIFY(counted > 0);
  QTest::qWait(200);
  QCOMPARE(boards.load(), counted);
}

// A new puzzle with a stone taken is not dropped unasked: the close box and 次の問題 ask first,
// キャンセル (the default, and Escape) changes nothing. Cleared by following the hint, the box that
// offers to add it shows over the cleared board, with no hint's mark left on it.
void NewPuzzleTest::leavingAPlayedNewPuzzleAsksFirst() {
  Open();
  MakeNew(1);
  QVERIFY(window_->game().OutsideSet());
  const std::string before = Files();
  auto* board = window_->findChild<pebron::ui::BoardWidget*>();
  Item("HintItem")->trigger();
  QVERIFY(board->Marks().hint);
  const pebron::Point first = pebron::PointOfIndex(*board->Marks().hint);
  ClickPoint(*window_, first.x, first.y);

  bool closed = true;
  auto seen = AnswerBoxes([&] { closed = window_->close(); }, {QStringLiteral("Escape")});
  QCOMPARE(seen.size(), size_t(1));
  QCOMPARE(seen[0].text, QString::fromUtf8(pebron::LeaveOutsidePuzzleQuestion));
  QCOMPARE(seen[0].buttons, (QStringList{QStringLiteral("加える"), QStringLiteral("加えない"), QStringLiteral("キャンセル")}));
  QCOMPARE(seen[0].defaultButton, QStringLiteral("キャンセル"));
  QCOMPARE(seen[0].escapeButton, QStringLiteral("キャンセル"));
  QVERIFY(!closed);
  QVERIFY(window_->isVisible());
  QVERIFY(window_->game().OutsideSet());
  QCOMPARE(window_->game().CurrentPlay().Path().size(), size_t(1));

  // Followed by the hint to the clear: the box that offers to add it shows over the clear.
  std::vector<bool> markWhileAsked;
  QString statusWhileAsked;
  WithEachModal(
      [&] {
        while (!window_->game().CurrentPlay().Cleared()) {
          Item("HintItem")->trigger();
          QVERIFY(board->Marks().hint);
          const pebron::Point next = pebron::PointOfIndex(*board->Marks().hint);
          ClickPoint(*window_, next.x, next.y);
        }
      },
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        markWhileAsked.push_back(board->Marks().hint.has_value());
        statusWhileAsked = Caption("Status");
        QTest::keyClick(box, Qt::Key_Escape);
      });
  QCOMPARE(markWhileAsked, std::vector<bool>{false});
  QCOMPARE(statusWhileAsked, QStringLiteral("ｸﾘｱ! おめでとう"));

  // Declined, it is still outside the set: taken back, its status says so.
  Item("UndoItem")->trigger();
  QCOMPARE(Caption("Status"), QString::fromUtf8(pebron::UnsavedPuzzleStatus));
  QVERIFY(Item("AddToSetItem")->isEnabled());

  // 次の問題, answered 加えない: back into the set after puzzle 1, the puzzle shown before.
  seen = AnswerBoxes([this] { Item("NextPuzzleItem")->trigger(); }, {QStringLiteral("加えない")});
  QCOMPARE(seen.size(), size_t(1));
  QVERIFY(!window_->game().OutsideSet());
  QCOMPARE(Caption("PuzzleNumber"), QStringLiteral("2"));
  QCOMPARE(Files(), before);
}

void NewPuzzleTest::aClearOffersToAddTheNewPuzzle() {
  Open();
  // A code of the set's first puzzle moved one column right: outside the set, cleared by
  // (3,1) → (4,1) → (4,2) → (4,3).
  pebron::CodedPuzzle coded;
  coded.level = 2;
  for (auto [x, y] : {std::pair{3, 1}, {4, 1}, {4, 2}, {4, 3}}) coded.stones.set(pebron::PointIndex(x, y));
  QVERIFY(OpenCode(QString::fromStdString(*pebron::PuzzleCode(coded))).empty());
  QVERIFY(window_->game().OutsideSet());
  const std::string before = Files();
  ClickPoint(*window_, 3, 1);
  ClickPoint(*window_, 4, 1);
  ClickPoint(*window_, 4, 2);
  const auto seen = AnswerBoxes([this] { ClickPoint(*window_, 4, 3); }, {QStringLiteral("Escape")});
  QCOMPARE(seen.size(), size_t(1));
  QCOMPARE(seen[0].text, QString::fromUtf8(pebron::AddClearedPuzzleQuestion));
  QCOMPARE(seen[0].buttons, (QStringList{QStringLiteral("加える"), QStringLiteral("加えない")}));
  QCOMPARE(seen[0].defaultButton, QStringLiteral("加えない"));
  QCOMPARE(Files(), before);
  QCOMPARE(Caption("Status"), QStringLiteral("ｸﾘｱ! おめでとう"));

  // 問題集に加える afterwards: the puzzle and the clear's record, and the number it now has.
  QVERIFY(Item("AddToSetItem")->isEnabled());
  const auto told = AnswerBoxes([this] { Item("AddToSetItem")->trigger(); }, {});
  QCOMPARE(told.size(), size_t(1));
  QCOMPARE(told[0].text, QStringLiteral("第3問として問題集に加えました。"));
  QCOMPARE(Caption("PuzzleNumber"), QStringLiteral("3"));
  QVERIFY(!Item("AddToSetItem")->isEnabled());
  QCOMPARE(window_->game().Data().set.Count(), 3);
  QVERIFY(folder_->Read("MYDATA.txt").find("1,\"07-08-16\",3\r\n3,1\r\n4,1\r\n4,2\r\n4,3\r\n") != std::string::npos);
}

void NewPuzzleTest::aCodeIsCopiedAndOpenedAgain() {
  Open();
  Item("NextPuzzleItem")->trigger();
  QGuiApplication::clipboard()->setText(QStringLiteral("nothing to see"));
  QTest::keyClick(window_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QString code = QGuiApplication::clipboard()->text();
  QCOMPARE(code.toStdString(), *window_->game().CodeOnBoard());
  Item("PreviousPuzzleItem")->trigger();
  QCOMPARE(window_->game().PuzzleNumber(), 1);

  // The clipboard's code is in the box, as the game writes it, though copied from a mail in
  // lower case over two lines; Enter opens the set's puzzle it names.
  QGuiApplication::clipboard()->setText(QStringLiteral("  %1\n%2 ").arg(code.left(4).toLower(), code.mid(4)));
  QString preset;
  QVERIFY(OpenCode(code, &preset, "code_box.png").empty());
  QCOMPARE(preset, code);
  QVERIFY(!window_->game().OutsideSet());
  QCOMPARE(window_->game().PuzzleNumber(), 2);
  QCOMPARE(Caption("PuzzleNumber"), QStringLiteral("2"));

  // A clipboard that holds no code leaves the box empty.
  QGuiApplication::clipboard()->setText(QStringLiteral("2 stones"));
  OpenCode(QString(), &preset);
  QCOMPARE(preset, QString());
}

void NewPuzzleTest::aTextThatIsNoCodeIsToldWhy() {
  Open();
  ClickPoint(*window_, 2, 1);
  std::string mistyped = *window_->game().CodeOnBoard();
  mistyped[4] = mistyped[4] == 'Z' ? 'Y' : 'Z';
  pebron::CodedPuzzle ignored;
  for (const std::string& text : {std::string("23-4O"), mistyped}) {
    const std::vector<QString> told = OpenCode(QString::fromStdString(text));
    QCOMPARE(told.size(), size_t(1));
    QCOMPARE(told[0], QString::fromStdString(pebron::ReadPuzzleCode(text, ignored)->Message()));
    QCOMPARE(window_->game().CurrentPlay().Path().size(), size_t(1));
  }
}

// The new items in the パズル menu with their keys, greyed with what is on the board; in the
// editor the whole menu is greyed as before, and Ctrl+O opens a code onto the editor's board.
void NewPuzzleTest::itemsAreGreyedWithWhatIsOnTheBoard() {
  Open();
  const auto enabled = [this] {
    QString shown;
    for (const char* name : {"NewPuzzleItem", "OpenCodeItem", "CopyCodeItem", "AddToSetItem"})
      shown += Item(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
  };
  QCOMPARE(Item("NewPuzzleItem")->text(), QStringLiteral("新しい問題(&M)…"));
  QCOMPARE(Item("NewPuzzleItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  QCOMPARE(Item("OpenCodeItem")->text(), QStringLiteral("コードから開く(&O)…"));
  QCOMPARE(Item("OpenCodeItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  QCOMPARE(Item("CopyCodeItem")->text(), QStringLiteral("問題のコードをコピー(&Y)"));
  QCOMPARE(Item("CopyCodeItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
  QCOMPARE(Item("AddToSetItem")->text(), QStringLiteral("問題集に加える(&D)"));
  QCOMPARE(enabled(), QStringLiteral("1110"));
  if (std::getenv("PEBRON_SCREENSHOTS")) {
    QMenu* menu = window_->menuBar()->findChild<QMenu*>(QStringLiteral("PuzzleMenu"));
    menu->popup(window_->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    Shot(menu, "puzzle_menu_with_new_items.png");
    menu->hide();
  }
  MakeNew(1);
  QCOMPARE(enabled(), QStringLiteral("1111"));
  Item("NextPuzzleItem")->trigger();
  QCOMPARE(enabled(), QStringLiteral("1110"));

  Item("EditorItem")->trigger();
  QCOMPARE(enabled(), QStringLiteral("0000"));
  QVERIFY(!Item("PuzzleMenu")->isEnabled());
  ClickPoint(*window_, 16, 16);
  pebron::CodedPuzzle coded;
  coded.level = 4;
  coded.stones.set(pebron::PointIndex(5, 5));
  coded.stones.set(pebron::PointIndex(6, 5));
  const QString code = QString::fromStdString(*pebron::PuzzleCode(coded));
  QGuiApplication::clipboard()->setText(code);
  int codeBoxes = 0;
  QStringList asked;
  WithEachModal([this] { QTest::keyClick(window_->windowHandle(), Qt::Key_O, Qt::ControlModifier); },
                [&](QWidget* modal) {
                  if (auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Code"))) {
                    ++codeBoxes;
                    QCOMPARE(field->text(), code);
                    QTest::keyClick(field, Qt::Key_Return);
                  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    asked << box->text();
                    for (QAbstractButton* button : box->buttons())
                      if (button->text() == QStringLiteral("はい")) button->click();
                  }
                });
  QCOMPARE(asked, QStringList{QStringLiteral("第3問に置いた石は保存していません。\n保存しないでコードの面を開きますか？")});
  QCOMPARE(codeBoxes, 1);
  QVERIFY(window_->game().InEditor());
  QCOMPARE(Caption("Level"), QStringLiteral("4"));
  QCOMPARE(Caption("StoneCount"), QStringLiteral("2"));
  const QImage drawn = pebron::testing::Drawn(*window_);
  QCOMPARE(pebron::testing::LookAt(drawn, pebron::PointIndex(5, 5)), pebron::testing::DrawnLook::Stone);
  QCOMPARE(pebron::testing::LookAt(drawn, pebron::PointIndex(16, 16)), pebron::testing::DrawnLook::Ring);
}

PEBRON_WINDOW_TEST_MAIN(NewPuzzleTest)
#include "new_puzzle_test.moc"
