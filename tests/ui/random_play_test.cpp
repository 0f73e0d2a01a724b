// A long run of random player events on the real main window: clicks on every board point,
// on every label used as a button, every menu command, the editor's operations, and the stage
// selection dialog closed with OK or with its close box. After every event the data model
// must hold together and both files on disk must load.
//
// The run is repeatable from its seed: PEBRON_RANDOM_PLAY_SEED picks it (a fixed one by
// default) and PEBRON_RANDOM_PLAY_EVENTS the number of events; a failure prints the seed and
// the events that led to it. Built with -DPEBRON_SANITIZE=ON it runs under AddressSanitizer and
// UndefinedBehaviorSanitizer.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <random>

// moc cannot read the core's Japanese names; it needs none of these headers.
#ifndef Q_MOC_RUN
#include "game/game.h"
#include "play/move_rules.h"
#include "store/point.h"
#include "store/puzzle_code.h"
#include "store/store.h"
#endif
#include "support/sample_files.h"
#include "support/temp_folder.h"
#include "ui/main_window_fixture.h"
#include "window_test_main.h"

namespace pebron::testing {
namespace {

unsigned long long EnvNumber(const char* name, unsigned long long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// A set with room to grow: four puzzles, one of them cleared, so the editor can add stages and
// the resets have something to throw away.
std::string StartingSet() {
  return Crlf("4\n" + SetPuzzleLines(1, 4, kHook) + SetPuzzleLines(2, 3, {"o.o", "", "o"}) +
              SetPuzzleLines(3, 5, {"", ".o..o", "", ".o..o", "...o"}) + SetPuzzleLines(6, 1, {"", "", "", "...o"}));
}
std::string StartingRecords() {
  return Crlf("1\n1,\"07-08-16\",3\n2,1\n3,1\n3,2\n3,3\n0,\"\",0\n,0\n,0\n,0\n0,\"\",0\n,0\n,0\n,0\n,0\n,0\n0,\"\",0\n,0\n");
}

// The stones a player could take next: used only to steer the run towards long plays and clears.
std::vector<int> Reachable(const Play& play) {
  std::vector<int> points;
  for (int i = 0; i < PointCount; ++i) {
    Play trial = play;
    if (IsTaken(trial.Take(PointOfIndex(i)))) points.push_back(i);
  }
  return points;
}

class RandomPlay : public QObject {
  Q_OBJECT

 private slots:
  void longRandomRunKeepsTheGameWhole();

 private:
  // One event, described for the failure report.
  void Step();
  void CheckInvariants();
  void Note(const QString& event) {
    recent_.push_back(event);
    if (recent_.size() > 25) recent_.pop_front();
  }
  QString Report() const {
    QString text = QStringLiteral("seed %1, event %2; the last events:\n").arg(seed_).arg(event_);
    for (const QString& e : recent_) text += "  " + e + "\n";
    return text;
  }
  void Restart() {
    if (window_) TallySounds();
    window_.reset();
    window_ = std::make_unique<CountingMainWindow>(folder_.Path());
    QVERIFY2(window_->StartUp(), qPrintable(Report()));
    window_->show();
  }
  void HandleModal(QWidget* modal);
  void TallySounds() {
    for (pebron::GameSound sound : window_->sounds) (sound == pebron::GameSound::Cleared ? clears_ : takes_)++;
    window_->sounds.clear();
  }

  TempFolder folder_;
  std::unique_ptr<CountingMainWindow> window_;
  std::mt19937_64 random_;
  unsigned long long seed_ = 0;
  unsigned long long event_ = 0;
  std::deque<QString> recent_;
  // What the run got up to, printed at its end to show that it reached every part of the game.
  int takes_ = 0, clears_ = 0, editorEvents_ = 0, dialogOks_ = 0, dialogCloses_ = 0, restarts_ = 0;
  int newPuzzles_ = 0, codesOpened_ = 0;
  int mostPuzzles_ = 0;
};

void RandomPlay::longRandomRunKeepsTheGameWhole() {
  seed_ = EnvNumber("PEBRON_RANDOM_PLAY_SEED", 20261213);
  const unsigned long long events = EnvNumber("PEBRON_RANDOM_PLAY_EVENTS", 4000);
  random_.seed(seed_);
  qInfo("random play: seed %llu, %llu events", seed_, events);

  folder_.Write("MENDATA.txt", StartingSet());
  folder_.Write("MYDATA.txt", StartingRecords());
  Restart();
  for (event_ = 1; event_ <= events; ++event_) {
    Step();
    if (QTest::currentTestFailed()) return;
    CheckInvariants();
    if (QTest::currentTestFailed()) return;
    editorEvents_ += window_->game().InEditor();
    mostPuzzles_ = std::max(mostPuzzles_, window_->game().Data().set.Count());
  }
  TallySounds();
  qInfo("random play: %d stones taken, %d clears, %d events in the editor, up to %d puzzles, "
        "dialog closed %d times with OK and %d with its close box, %d restarts, %d new puzzles asked for, "
        "%d codes given",
        takes_, clears_, editorEvents_, mostPuzzles_, dialogOks_, dialogCloses_, restarts_, newPuzzles_, codesOpened_);
}

void RandomPlay::HandleModal(QWidget* modal) {
  // The stage selection dialog: a random choice, then OK or the close box.
  if (modal->objectName() == QStringLiteral("StageSelectionDialog")) {
    const auto pick = [&](const char* group, int count) {
      auto* option = modal->findChild<QRadioButton*>(QStringLiteral("%1Option(%2)").arg(group).arg(random_() % count));
      if (option) option->click();
    };
    pick("Level", 6);
    pick("Clear", 3);
    if (random_() % 2) {
      Note("  dialog: OK");
      ++dialogOks_;
      if (auto* ok = modal->findChild<QAbstractButton*>(QStringLiteral("OkButton"))) ok->click();
    } else {
      Note("  dialog: close box");
      ++dialogCloses_;
    }
    return;
  }
  // A new puzzle: a level of the quicker ones, or the close box. A making that shows its box
  // is waited for.
  if (auto* level = modal->findChild<QSpinBox*>(QStringLiteral("Level"))) {
    if (random_() % 2) {
      level->setValue(1 + static_cast<int>(random_() % 3));
      Note(QStringLiteral("  new puzzle of level %1").arg(level->value()));
      ++newPuzzles_;
      QTest::keyClick(level, Qt::Key_Return);
    }
    return;
  }
  if (qobject_cast<QProgressDialog*>(modal)) {
    QVERIFY2(QTest::qWaitFor([modal] { return !modal->isVisible(); }, 20000),
             "the making's box did not close");
    return;
  }
  // A code: of a puzzle of the set, or with a character changed; the box that opens again
  // after a code refused is closed.
  if (auto* code = modal->findChild<QLineEdit*>(QStringLiteral("Code"))) {
    const auto& puzzles = window_->game().Data().set.puzzles;
    if (puzzles.empty()) return;
    std::string text = PuzzleCode(CodedOf(puzzles[random_() % puzzles.size()])).value_or("");
    if (random_() % 2 && !text.empty()) text[random_() % text.size()] = 'Q';
    Note(QStringLiteral("  code %1").arg(QString::fromStdString(text)));
    ++codesOpened_;
    code->setText(QString::fromStdString(text));
    QTest::keyClick(code, Qt::Key_Return);
    return;
  }
  // A question (a reset, a stage that cannot be cleared, stones not saved): any of its
  // answers, or its close box.
  if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->buttons().size() > 1) {
    const QList<QAbstractButton*> buttons = box->buttons();
    const size_t pick = random_() % (buttons.size() + 1);
    if (pick < static_cast<size_t>(buttons.size())) {
      Note(QStringLiteral("  answered \"%1\"").arg(buttons[pick]->text()));
      buttons[pick]->click();
      return;
    }
  }
  // Message boxes and the other windows: as their close box or OK would.
  Note(QStringLiteral("  closed %1 \"%2\"").arg(modal->metaObject()->className(), modal->windowTitle()));
}

void RandomPlay::Step() {
  const Game& game = window_->game();
  const int kind = static_cast<int>(random_() % 100);
  if (kind < 60) {
    // A board point: in play mostly a stone that can be taken, so that plays get somewhere.
    int index = static_cast<int>(random_() % 256);
    if (!game.InEditor() && kind < 45) {
      const std::vector<int> reachable = Reachable(game.CurrentPlay());
      if (!reachable.empty()) index = reachable[random_() % reachable.size()];
    }
    Note(QStringLiteral("point (%1,%2)").arg(PointColumn(index)).arg(PointRow(index)));
    WithEachModal([&] { ClickPoint(*window_, PointColumn(index), PointRow(index)); },
                  [&](QWidget* modal) { HandleModal(modal); });
  } else if (kind < 87) {
    static const char* const kButtons[] = {"UndoButton",   "RestartButton",   "PreviousButton", "NextButton", "NumberBefore",
                                           "NumberAfter", "ClearStageButton", "SaveStageButton",  "PuzzleNumber",     "Level",
                                           "Status"};
    const char* name = kButtons[random_() % std::size(kButtons)];
    auto* label = window_->centralWidget()->findChild<QWidget*>(QString::fromUtf8(name));
    QVERIFY2(label, name);
    Note(QString::fromUtf8(name) + (label->isVisible() ? "" : " (hidden: a click there)"));
    const QPoint at = label->geometry().center();
    WithEachModal([&] { ClickAt(*window_, at); }, [&](QWidget* modal) { HandleModal(modal); });
  } else if (kind < 99) {
    // A menu command, as far as its menu can be opened and the item is enabled.
    std::vector<QAction*> commands;
    for (QMenu* menu : window_->menuBar()->findChildren<QMenu*>()) {
      if (!menu->menuAction()->isEnabled()) continue;
      for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled() && action->objectName() != QStringLiteral("QuitItem"))
          commands.push_back(action);
    }
    if (commands.empty()) return;
    QAction* action = commands[random_() % commands.size()];
    // Throwing the whole set away ends most of what the run could still do: seldom.
    if (action->objectName() == QStringLiteral("ResetStageDataItem") && random_() % 8 != 0) return;
    Note(action->objectName());
    WithEachModal([&] { action->trigger(); }, [&](QWidget* modal) { HandleModal(modal); });
  } else {
    // The player ends the game and starts it again: the files must load.
    Note("exit and start again");
    ++restarts_;
    Restart();
  }
}

void RandomPlay::CheckInvariants() {
  const Game& game = window_->game();
  const Screen screen = game.ScreenState();
  const QString where = Report();
  QVERIFY2(game.PuzzleNumber() >= 0 && game.PuzzleNumber() <= MaxPuzzles, qPrintable(where));

  if (!game.InEditor()) {
    // The stones of a play are stones of the puzzle, and as many are gone as were taken.
    const Play& play = game.CurrentPlay();
    const Puzzle& puzzle = play.PuzzlePlayed();
    int left = 0, stones = 0;
    for (int i = 0; i < PointCount; ++i) {
      const Point p = PointOfIndex(i);
      QVERIFY2(!play.StoneLeft(p) || puzzle.HasStone(p), qPrintable(where));
      left += play.StoneLeft(p);
      stones += puzzle.HasStone(p);
      const CircleLook expected = play.StoneLeft(p)      ? CircleLook::Stone
                                  : puzzle.HasStone(p) ? CircleLook::Ring
                                                       : CircleLook::Hidden;
      QVERIFY2(screen.Circle(i) == expected, qPrintable(where + QStringLiteral("look of (%1,%2)").arg(p.x).arg(p.y)));
    }
    const std::vector<Point>& path = play.Path();
    QVERIFY2(path.size() <= static_cast<size_t>(MaxStones), qPrintable(where));
    QVERIFY2(stones - left == static_cast<int>(path.size()), qPrintable(where + "path and board disagree"));
    // The length is the sum of the moves of the path.
    int length = 0;
    for (size_t k = 1; k < path.size(); ++k)
      length += rules::MoveLength({path[k].x - path[k - 1].x, path[k].y - path[k - 1].y});
    QVERIFY2(length == play.Length(), qPrintable(where + "path length"));
    QVERIFY2(game.CanUndo() == !path.empty(), qPrintable(where + "undo"));
  } else {
    const EditorStage stage = *game.EditorStageShown();
    for (int i = 0; i < PointCount; ++i) {
      const bool stone = stage.puzzle.HasStone(PointOfIndex(i));
      QVERIFY2(screen.Circle(i) == (stone ? CircleLook::Stone : CircleLook::Ring), qPrintable(where));
    }
    QVERIFY2(stage.puzzle.stoneTotal == stage.puzzle.CountStones(), qPrintable(where));
  }

  // Every puzzle of the set states the stones its rows hold, and has its record.
  const StoredData& data = game.Data();
  QVERIFY2(data.records.ofPuzzles.size() == data.set.puzzles.size(), qPrintable(where + "a record for each puzzle"));
  for (size_t q = 0; q < data.set.puzzles.size(); ++q)
    QVERIFY2(data.set.puzzles[q].stoneTotal == data.set.puzzles[q].CountStones(),
             qPrintable(where + QStringLiteral("puzzle %1").arg(q + 1)));

  // Both files on disk load, and agree with each other.
  Store store(folder_.Path());
  const auto error = store.LoadData();
  QVERIFY2(!error, qPrintable(where + (error ? QString::fromStdString(error->Message()) : QString())));
  for (const Puzzle& puzzle : store.Set().puzzles)
    QVERIFY2(puzzle.stoneTotal == puzzle.CountStones(), qPrintable(where + "saved count"));
}

}  // namespace
}  // namespace pebron::testing

PEBRON_WINDOW_TEST_MAIN(pebron::testing::RandomPlay)
#include "random_play_test.moc"
