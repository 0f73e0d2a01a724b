// The stage selection dialog: built against its design, preset from the filters, OK giving
// the choice and the close box nothing, the keys it answers; and, opened from the puzzle menu,
// what it shows after each start command, what the game then stores and where the board goes
// once it closes.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "main_window_fixture.h"
#include "ui/design_fonts.h"
#include "ui/stage_selection_dialog.h"
#include "ui/frame_box.h"
#include "ui/label_widget.h"
#include "window_test_main.h"

using pebron::StageFilters;
using pebron::PointIndex;
using pebron::testing::ClickPoint;
using pebron::testing::CountingMainWindow;
using pebron::testing::Drawn;
using pebron::testing::DrawnLook;
using pebron::testing::LookAt;
using pebron::testing::TempFolder;
using pebron::testing::WithEachModal;
using pebron::ui::StageSelectionDialog;

namespace {

// The indices of the selected option in each group: -1 when none is, -2 when more than one is.
struct Selected {
  int level;
  int clear;
};

int SelectedIn(const StageSelectionDialog& dialog, const char* group, int count) {
  int selected = -1;
  for (int n = 0; n < count; ++n) {
    auto* option = dialog.findChild<QRadioButton*>(QStringLiteral("%1Option(%2)").arg(group).arg(n));
    if (option && option->isChecked()) selected = selected == -1 ? n : -2;
  }
  return selected;
}

Selected SelectedIn(const StageSelectionDialog& dialog) { return {SelectedIn(dialog, "Level", 6), SelectedIn(dialog, "Clear", 3)}; }

void Choose(StageSelectionDialog& dialog, const QString& option) {
  auto* button = dialog.findChild<QRadioButton*>(option);
  QVERIFY(button);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, button->height() / 2));
}

void PressOk(StageSelectionDialog& dialog) {
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OkButton"));
  QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
}

// Three puzzles: the hook at level 1, then two level-2 puzzles of two stones in the bottom row.
std::string ThreePuzzleSet() {
  std::vector<std::string> corners(16);
  corners[15] = "o..............o";
  using pebron::testing::SetPuzzleLines;
  return pebron::testing::Crlf("3\n" + SetPuzzleLines(1, 4, pebron::testing::kHook) + SetPuzzleLines(2, 2, corners) +
                               SetPuzzleLines(2, 2, corners));
}

}  // namespace

Q_DECLARE_METATYPE(Selected)

// The filters the option buttons stand for, by their places: the level's (0 any level, then 1
// to 5) and the clear state's (0 any, 1 not cleared, 2 cleared).
pebron::StageFilters Filters(int level, int clear) {
  return {level == 0 ? std::nullopt : std::optional(level), static_cast<pebron::ClearFilter>(clear)};
}

class StageSelectionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }

  void window();
  void controls_data();
  void controls();
  void tabOrder();
  void presetsFromTheFilters_data();
  void presetsFromTheFilters();
  void okGivesTheChoiceAndTheCloseBoxNothing();
  void tabStopsAtTheSelectedOptionOfEachGroup_data();
  void tabStopsAtTheSelectedOptionOfEachGroup();
  void enterAndEscape();

  void presetsAfterTheStartCommands_data();
  void presetsAfterTheStartCommands();
  void menuCommandShowsTheFirstPuzzleThatPasses_data();
  void menuCommandShowsTheFirstPuzzleThatPasses();
};

void StageSelectionDialogTest::window() {
  StageSelectionDialog dialog(StageFilters{});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("面選択"));
  QCOMPARE(dialog.size(), QSize(433, 371));
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  const Qt::WindowFlags flags = dialog.windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
  const QImage drawn = dialog.grab().toImage();
  QCOMPARE(drawn.pixelColor(3, 3), QColor(0xC0, 0xFF, 0xC0));
  QCOMPARE(drawn.pixelColor(300, 300), QColor(0xC0, 0xFF, 0xC0));
  // inside the level frame, between two option buttons
  QCOMPARE(drawn.pixelColor(60, 140), QColor(0xC0, 0xFF, 0xC0));
}

void StageSelectionDialogTest::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("font");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<bool>("bold");
  const QString brush = QStringLiteral("江戸勘亭流");
  const QString form = QStringLiteral("StageSelectionDialog");
  QTest::newRow("LevelFrame") << "LevelFrame" << form << QRect(24, 16, 193, 337) << "レベル" << brush << 27 << false;
  QTest::newRow("ClearFrame") << "ClearFrame" << form << QRect(240, 16, 169, 185) << "クリア" << brush << 27 << false;
  QTest::newRow("LevelOption(0)") << "LevelOption(0)" << "LevelFrame" << QRect(32, 40, 137, 33) << "すべて" << brush << 27
                              << false;
  for (int n = 1; n <= 5; ++n) {
    const QString name = QStringLiteral("LevelOption(%1)").arg(n);
    QTest::newRow(qPrintable(name)) << name << "LevelFrame" << QRect(32, 40 + 48 * n, 137, 33)
                                    << QStringLiteral("Level %1").arg(n) << "Impact" << 32 << false;
  }
  const char* const clear[] = {"すべて", "ｸﾘｱ未", "ｸﾘｱ済"};
  for (int n = 0; n < 3; ++n) {
    const QString name = QStringLiteral("ClearOption(%1)").arg(n);
    QTest::newRow(qPrintable(name)) << name << "ClearFrame" << QRect(32, 32 + 48 * n, 129, 33)
                                    << QString::fromUtf8(clear[n]) << brush << 27 << false;
  }
  QTest::newRow("OkButton") << "OkButton" << form << QRect(328, 320, 81, 33) << "OK" << brush << 27 << true;
}

void StageSelectionDialogTest::controls() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, rect);
  QFETCH(QString, caption);
  QFETCH(QString, font);
  QFETCH(int, pixels);
  QFETCH(bool, bold);
  StageSelectionDialog dialog(StageFilters{});
  auto* control = dialog.findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->geometry(), rect);
  if (auto* frame = qobject_cast<pebron::ui::FrameBox*>(control))
    QCOMPARE(frame->title(), caption);
  else
    QCOMPARE(qobject_cast<QAbstractButton*>(control)->text(), caption);
  QCOMPARE(control->font().family(), font);
  QCOMPARE(control->font().pixelSize(), pixels);
  // The stand-in for Impact is drawn bold, as Impact itself is heavy.
  QCOMPARE(control->font().bold(), bold || (font == "Impact" && QFontInfo(control->font()).family() != "Impact"));
}

// The frames hold their places in the chain too, though they never take the focus themselves.
void StageSelectionDialogTest::tabOrder() {
  StageSelectionDialog dialog(StageFilters{});
  const QStringList order = {"LevelFrame",     "LevelOption(0)", "LevelOption(1)", "LevelOption(2)", "LevelOption(3)", "LevelOption(4)",
                             "ClearFrame",     "ClearOption(0)", "LevelOption(5)", "ClearOption(1)", "ClearOption(2)", "OkButton"};
  QWidget* control = dialog.findChild<QWidget*>(order[0]);
  for (int k = 1; k < order.size(); ++k) {
    control = control->nextInFocusChain();
    QCOMPARE(control->objectName(), order[k]);
  }
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OkButton"));
  QVERIFY(!ok->isDefault());
  QVERIFY(!ok->autoDefault());
}

void StageSelectionDialogTest::presetsFromTheFilters_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("clear");
  QTest::newRow("start values") << 0 << 1;
  QTest::newRow("any, any") << 0 << 0;
  QTest::newRow("level 2, cleared") << 2 << 2;
  QTest::newRow("level 5, not cleared") << 5 << 1;
}

void StageSelectionDialogTest::presetsFromTheFilters() {
  QFETCH(int, level);
  QFETCH(int, clear);
  StageSelectionDialog dialog(Filters(level, clear));
  const Selected selected = SelectedIn(dialog);
  QCOMPARE(selected.level, level);
  QCOMPARE(selected.clear, clear);
}

void StageSelectionDialogTest::okGivesTheChoiceAndTheCloseBoxNothing() {
  const StageFilters shown = Filters(0, 1);
  {
    StageSelectionDialog dialog(shown);
    dialog.show();
    Choose(dialog, "LevelOption(2)");
    Choose(dialog, "ClearOption(2)");
    QCOMPARE(SelectedIn(dialog).level, 2);  // one option per group
    QVERIFY(dialog.close());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.Chosen());
  }
  {
    StageSelectionDialog dialog(shown);
    dialog.show();
    Choose(dialog, "LevelOption(2)");
    Choose(dialog, "ClearOption(2)");
    PressOk(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.Chosen(), std::optional(Filters(2, 2)));
  }
  {
    StageSelectionDialog dialog(shown);
    dialog.show();
    PressOk(dialog);  // OK on the filters as shown keeps them
    QCOMPARE(dialog.Chosen(), std::optional(shown));
  }
}

// Tab visits the selected option of each group where it stands in the tab order: Level 5 comes
// after the first clear option, so it is visited after that one and before the others.
void StageSelectionDialogTest::tabStopsAtTheSelectedOptionOfEachGroup_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<int>("clear");
  QTest::addColumn<QStringList>("stops");  // from the focus at opening on, with Tab
  QTest::newRow("any, not cleared") << 0 << 1 << QStringList{"LevelOption(0)", "ClearOption(1)", "OkButton", "LevelOption(0)"};
  QTest::newRow("level 3, cleared") << 3 << 2 << QStringList{"LevelOption(3)", "ClearOption(2)", "OkButton", "LevelOption(3)"};
  QTest::newRow("level 5, any") << 5 << 0 << QStringList{"ClearOption(0)", "LevelOption(5)", "OkButton", "ClearOption(0)"};
  QTest::newRow("level 5, cleared") << 5 << 2 << QStringList{"LevelOption(5)", "ClearOption(2)", "OkButton", "LevelOption(5)"};
}

void StageSelectionDialogTest::tabStopsAtTheSelectedOptionOfEachGroup() {
  QFETCH(int, level);
  QFETCH(int, clear);
  QFETCH(QStringList, stops);
  StageSelectionDialog dialog(Filters(level, clear));
  dialog.show();
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QCOMPARE(QApplication::focusWidget()->objectName(), stops[0]);
  for (int k = 1; k < stops.size(); ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), stops[k]);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget()->objectName(), stops[stops.size() - 2]);
  // The arrow keys move within a group and select as they go.
  if (level == 0) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("LevelOption(1)"));
    QCOMPARE(SelectedIn(dialog).level, 1);
  }
}

// Enter presses OK and Escape is the close box, wherever the focus stands: on an option button
// or on OK itself.
void StageSelectionDialogTest::enterAndEscape() {
  for (const bool onOk : {false, true}) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
      StageSelectionDialog dialog(Filters(0, 1));
      dialog.show();
      dialog.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      Choose(dialog, "LevelOption(4)");
      if (onOk) dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->setFocus(Qt::TabFocusReason);
      QTest::keyClick(QApplication::focusWidget(), key);
      QVERIFY2(!dialog.isVisible(), qPrintable(QStringLiteral("key %1").arg(key)));
      if (key == Qt::Key_Escape)
        QVERIFY(!dialog.Chosen());
      else
        QCOMPARE(dialog.Chosen(), std::optional(Filters(4, 1)));
    }
  }
}

// ---------------------------------------------------------------- opened from the puzzle menu

namespace {

struct MenuWindow {
  MenuWindow() {
    folder.Write("MENDATA.txt", ThreePuzzleSet());
    window = std::make_unique<CountingMainWindow>(folder.Path());
    loaded = window->StartUp();
    window->show();
    ready = QTest::qWaitForWindowExposed(window.get());
  }
  void Trigger(const char* item) const {
    window->menuBar()->findChild<QAction*>(QString::fromUtf8(item))->trigger();
  }
  void Click(const char* label) const {
    auto* widget = window->centralWidget()->findChild<pebron::ui::LabelWidget*>(QString::fromUtf8(label));
    pebron::testing::ClickAt(*window, widget->geometry().center());
  }
  QString Caption(const char* label) const {
    return window->centralWidget()->findChild<pebron::ui::LabelWidget*>(QString::fromUtf8(label))->Caption();
  }
  // Clears the puzzle on the board: the hook, or the two stones of the bottom row.
  void ClearPuzzle() const {
    if (Caption("PuzzleNumber") == "1")
      for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(*window, x, y);
    else
      for (auto [x, y] : {std::pair{1, 16}, {16, 16}}) ClickPoint(*window, x, y);
  }
  // Opens the dialog from the menu, lets `handle` work in it while it is open, and closes it
  // with its close box unless `handle` closed it.
  void Select(const std::function<void(StageSelectionDialog&)>& handle) const {
    int opened = 0;
    WithEachModal([this] { Trigger("StartFromSelectionItem"); },
                  [&](QWidget* modal) {
                    auto* dialog = qobject_cast<StageSelectionDialog*>(modal);
                    if (!dialog) return;
                    ++opened;
                    handle(*dialog);
                  });
    QCOMPARE(opened, 1);
  }
  Selected SelectedNextTime() const {
    Selected seen{-1, -1};
    Select([&seen](StageSelectionDialog& dialog) { seen = SelectedIn(dialog); });
    return seen;
  }

  TempFolder folder;
  std::unique_ptr<CountingMainWindow> window;
  bool loaded = false;
  bool ready = false;  // on screen
};

}  // namespace

// Each row plays some steps, then opens the dialog and reads what it shows. The steps: c clears
// the puzzle on the board, n goes to the next one, A and C are "最初の面から始める" and
// "続きの面から始める", s chooses Level 5 and ｸﾘｱ済 in the dialog, which no puzzle passes.
void StageSelectionDialogTest::presetsAfterTheStartCommands_data() {
  QTest::addColumn<QString>("steps");
  QTest::addColumn<Selected>("shown");
  QTest::newRow("program start") << "" << Selected{0, 1};
  QTest::newRow("from the first puzzle") << "A" << Selected{0, 0};
  QTest::newRow("from the first puzzle not cleared") << "AC" << Selected{0, 1};
  QTest::newRow("every puzzle cleared, then continue") << "cncncC" << Selected{0, 0};
  QTest::newRow("a choice no puzzle passes") << "s" << Selected{0, 0};
}

void StageSelectionDialogTest::presetsAfterTheStartCommands() {
  QFETCH(QString, steps);
  QFETCH(Selected, shown);
  MenuWindow game;
  QVERIFY(game.loaded);
  QVERIFY(game.ready);
  for (QChar step : steps) {
    switch (step.toLatin1()) {
      case 'c': game.ClearPuzzle(); break;
      case 'n': game.Click("NextButton"); break;
      case 'A': game.Trigger("StartFromFirstItem"); break;
      case 'C': game.Trigger("StartFromFirstUnclearedItem"); break;
      case 's':
        game.Select([](StageSelectionDialog& dialog) {
          Choose(dialog, "LevelOption(5)");
          Choose(dialog, "ClearOption(2)");
          PressOk(dialog);
        });
        QCOMPARE(game.Caption("PuzzleNumber"), QStringLiteral("1"));
        break;
    }
  }
  const Selected seen = game.SelectedNextTime();
  QCOMPARE(seen.level, shown.level);
  QCOMPARE(seen.clear, shown.clear);
}

// Puzzle 3 is cleared. The dialog is modal over the main window; once it closes, the menu
// command shows the first puzzle that passes the filters as they then stand, with a fresh play,
// whether OK stored a choice or the close box left the filters alone.
void StageSelectionDialogTest::menuCommandShowsTheFirstPuzzleThatPasses_data() {
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("puzzle");
  QTest::addColumn<Selected>("nextTime");
  QTest::newRow("OK on level 2, cleared") << true << "3" << Selected{2, 2};
  QTest::newRow("the close box") << false << "1" << Selected{0, 1};
}

void StageSelectionDialogTest::menuCommandShowsTheFirstPuzzleThatPasses() {
  QFETCH(bool, ok);
  QFETCH(QString, puzzle);
  QFETCH(Selected, nextTime);
  MenuWindow game;
  QVERIFY(game.loaded);
  QVERIFY(game.ready);
  game.Click("PreviousButton");
  QCOMPARE(game.Caption("PuzzleNumber"), QStringLiteral("3"));
  game.ClearPuzzle();
  game.Click("NextButton");
  ClickPoint(*game.window, 2, 1);  // a play under way on puzzle 1
  QCOMPARE(LookAt(Drawn(*game.window), PointIndex(2, 1)), DrawnLook::Ring);

  game.Select([&game, ok](StageSelectionDialog& dialog) {
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.parentWidget(), game.window.get());
    Choose(dialog, "LevelOption(2)");
    Choose(dialog, "ClearOption(2)");
    if (ok) PressOk(dialog);
  });
  QCOMPARE(game.Caption("PuzzleNumber"), puzzle);
  QCOMPARE(LookAt(Drawn(*game.window), PointIndex(puzzle == "1" ? 2 : 1, puzzle == "1" ? 1 : 16)), DrawnLook::Stone);
  const Selected seen = game.SelectedNextTime();
  QCOMPARE(seen.level, nextTime.level);
  QCOMPARE(seen.clear, nextTime.clear);
}

PEBRON_WINDOW_TEST_MAIN(StageSelectionDialogTest)
#include "stage_selection_dialog_test.moc"
