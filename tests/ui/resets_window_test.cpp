// The two resets from the option menu, answered in their real boxes: a no (its button, Enter or
// Escape) leaves every byte and the window as they were; a yes keeps the old files whole under
// dated names beside them, tells where, and writes the new ones; installed, the stage data reset
// brings the bundled set back; where the old files cannot be kept nothing is reset.
#include <QAbstractButton>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "main_window_fixture.h"
#include "store/game_folders.h"
#include "support/small_disk.h"
#include "ui/design_fonts.h"
#include "ui/game_main.h"
#include "ui/label_widget.h"
#include "ui/single_copy_guard.h"
#include "window_test_main.h"
#ifndef Q_MOC_RUN
#include "game/game.h"
#endif


using pebron::testing::AnswerBoxes;
using pebron::testing::AnsweredBox;
using pebron::testing::ClickPoint;
using pebron::testing::CountingMainWindow;
using pebron::testing::Crlf;
using pebron::testing::Drawn;
using pebron::testing::DrawnLook;
using pebron::testing::LookAt;
using pebron::testing::SmallDisk;
using pebron::testing::TempFolder;
using pebron::ui::LabelWidget;
namespace fs = std::filesystem;

namespace {

void Trigger(QMainWindow& window, const char* menuItem) {
  window.menuBar()->findChild<QAction*>(QString::fromUtf8(menuItem))->trigger();
}

void ClearPuzzle1(QMainWindow& window) {
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(window, x, y);
}

// The files a reset set aside in `folder`, by name: the data files' names with a date.
QStringList KeptFiles(const std::string& folder) {
  return QDir(QString::fromStdString(folder)).entryList({QStringLiteral("M*DATA-*.txt")}, QDir::Files, QDir::Name);
}

QString Status(QMainWindow& window) {
  return window.centralWidget()->findChild<LabelWidget*>(QStringLiteral("Status"))->Caption();
}

}  // namespace

class ResetsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void init();
  void cleanup() { window_.reset(); folder_.reset(); }

  void answeredNoChangesNothing_data();
  void answeredNoChangesNothing();
  void recordsResetKeepsTheOldRecordsAndDoesNotRedraw();
  void stageDataResetKeepsBothFilesAndShowsTheEmptySet();
  void installedTheBundledSetComesBack_data();
  void installedTheBundledSetComesBack();
  void onAReadOnlyDiskNothingIsReset();
  void aDamagedSetOffersAWayOn_data();
  void aDamagedSetOffersAWayOn();

 private:
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

void ResetsWindowTest::init() {
  folder_ = std::make_unique<TempFolder>();
  window_ = pebron::testing::OpenWindow(*folder_);
  QVERIFY(window_);
  ClearPuzzle1(*window_);
}

void ResetsWindowTest::answeredNoChangesNothing_data() {
  QTest::addColumn<QString>("menuItem");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("named");  // what the question says will go
  for (const char* answer : {"いいえ", "Enter", "Escape"}) {
    QTest::addRow("記録の初期化, %s", answer) << "ResetRecordsItem" << answer << "クリアした1面の記録";
    QTest::addRow("面データの初期化, %s", answer) << "ResetStageDataItem" << answer << "問題集の2面とその記録";
  }
}

void ResetsWindowTest::answeredNoChangesNothing() {
  QFETCH(QString, menuItem);
  QFETCH(QString, answer);
  QFETCH(QString, named);
  const auto before = folder_->Snapshot();
  const QImage drawn = Drawn(*window_);
  const auto boxes = AnswerBoxes([&] { Trigger(*window_, menuItem.toUtf8().constData()); }, {answer});
  QCOMPARE(boxes.size(), size_t(1));
  QVERIFY2(boxes[0].text.contains(named), qPrintable(boxes[0].text));
  QVERIFY2(boxes[0].text.contains(QStringLiteral("日付と時刻の入った名前で残します")), qPrintable(boxes[0].text));
  QCOMPARE(boxes[0].buttons, QStringList({"はい", "いいえ"}));
  QCOMPARE(boxes[0].defaultButton, QStringLiteral("いいえ"));
  QCOMPARE(boxes[0].escapeButton, QStringLiteral("いいえ"));
  QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
  QVERIFY(folder_->Snapshot() == before);
  QCOMPARE(Drawn(*window_), drawn);
  QVERIFY(window_->game().Data().records.ofPuzzles[0].cleared);
}

// The records file is kept whole; the window goes on showing what it showed, as the reset
// never redraws.
void ResetsWindowTest::recordsResetKeepsTheOldRecordsAndDoesNotRedraw() {
  const std::string records = folder_->Read("MYDATA.txt");
  const QImage drawn = Drawn(*window_);
  const auto boxes = AnswerBoxes([&] { Trigger(*window_, "ResetRecordsItem"); }, {QStringLiteral("はい")});
  QCOMPARE(folder_->Read("MYDATA.txt"), Crlf("0\n"
                                             "0,\"\",0\n0,0\n0,0\n0,0\n0,0\n"
                                             "0,\"\",0\n0,0\n0,0\n"));
  QCOMPARE(folder_->Read("MENDATA.txt"), pebron::testing::TwoPuzzleSet());
  const QStringList kept = KeptFiles(folder_->Path());
  QCOMPARE(kept.size(), 1);
  QVERIFY2(kept[0].startsWith(QStringLiteral("MYDATA-")), qPrintable(kept[0]));
  QCOMPARE(folder_->Read(kept[0].toStdString()), records);
  QCOMPARE(boxes.size(), size_t(2));
  QCOMPARE(boxes[1].text, QStringLiteral("記録を初期化しました。\nこれまでのファイルは次の名前で残しました。\n") +
                              QString::fromStdString(folder_->File(kept[0].toStdString())));
  QCOMPARE(Drawn(*window_), drawn);
}

// The board then shows the empty set, as the next start will, not stones that are gone.
void ResetsWindowTest::stageDataResetKeepsBothFilesAndShowsTheEmptySet() {
  const std::string set = folder_->Read("MENDATA.txt");
  const std::string records = folder_->Read("MYDATA.txt");
  const auto boxes = AnswerBoxes([&] { Trigger(*window_, "ResetStageDataItem"); }, {QStringLiteral("はい")});
  QCOMPARE(folder_->Read("MENDATA.txt"), std::string("0\r\n"));
  QCOMPARE(folder_->Read("MYDATA.txt"), std::string("0\r\n"));
  const QStringList kept = KeptFiles(folder_->Path());
  QCOMPARE(kept.size(), 2);
  QCOMPARE(folder_->Read(kept[0].toStdString()), set);
  QCOMPARE(folder_->Read(kept[1].toStdString()), records);
  QCOMPARE(boxes.size(), size_t(2));
  QVERIFY2(boxes[1].text.startsWith(QStringLiteral("面データを初期化しました。")), qPrintable(boxes[1].text));
  for (const QString& name : kept)
    QVERIFY2(boxes[1].text.contains(QString::fromStdString(folder_->File(name.toStdString()))), qPrintable(boxes[1].text));
  // Nothing is left to play: the box says so, and where puzzles are made.
  QVERIFY2(boxes[1].text.endsWith(QStringLiteral("\n\n問題集に面がありません。\n"
                                                  "「オプション」の「面エディタ」で新しい面を作ると、ここで遊べます。")),
           qPrintable(boxes[1].text));
  const QImage drawn = Drawn(*window_);
  for (int i = 0; i < 256; ++i) QVERIFY(LookAt(drawn, i) == DrawnLook::Hidden);
  // No puzzle, so no level.
  QCOMPARE(window_->centralWidget()->findChild<LabelWidget*>(QStringLiteral("Level"))->Caption(), QString());
  const QString shots = qEnvironmentVariable("PEBRON_SCREENSHOT_DIR");
  if (!shots.isEmpty()) drawn.save(shots + QStringLiteral("/empty_set.png"));
  // The next start reads the empty set.
  CountingMainWindow restarted(folder_->Path());
  QVERIFY(restarted.StartUp());
  QCOMPARE(restarted.game().Data().set.Count(), 0);
}

void ResetsWindowTest::installedTheBundledSetComesBack_data() {
  QTest::addColumn<QString>("answer");
  QTest::newRow("同梱の問題集に戻す") << "同梱の問題集に戻す";
  QTest::newRow("空にする") << "空にする";
  QTest::newRow("キャンセル") << "キャンセル";
  QTest::newRow("Escape") << "Escape";
}

// Installed as the install rules lay it out: the program's folder, the shared folder beside it
// with the bundled set, and the player's data folder, which the first start fills. The player
// adds a stage of their own and clears puzzle 1 before the reset.
void ResetsWindowTest::installedTheBundledSetComesBack() {
  QFETCH(QString, answer);
  TempFolder root;
  const std::string program = root.Path() + "games/";
  fs::create_directories(program);
  const fs::path shared = fs::path(program + pebron::InstalledFilesFromProgram()).lexically_normal();
  fs::create_directories(shared);
  const std::string bundled = pebron::testing::TwoPuzzleSet();
  std::ofstream(shared / "MENDATA.txt", std::ios::binary) << bundled;
  const std::string dataHome = root.Path() + "data";
  const pebron::GameFolders folders = pebron::ChooseGameFolders(program, {dataHome.c_str(), nullptr});
  QVERIFY(folders.Installed());

  CountingMainWindow window(folders.data);
  pebron::ui::SingleCopyGuard guard;
  QVERIFY(pebron::ui::StartGame(window, folders, guard) == pebron::ui::StartOutcome::Play);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto read = [&](const std::string& name) {
    std::ifstream in(folders.data + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  QCOMPARE(read("MENDATA.txt"), bundled);
  Trigger(window, "EditorItem");
  ClickPoint(window, 1, 1);
  AnswerBoxes([&] { window.Execute(pebron::Command::SaveStage); }, {});
  AnswerBoxes([&] { window.Execute(pebron::Command::LeaveEditor); }, {});
  ClearPuzzle1(window);
  const std::string playersSet = read("MENDATA.txt");
  const std::string playersRecords = read("MYDATA.txt");
  QVERIFY(playersSet != bundled);
  const auto before = TempFolder::SnapshotOf(folders.data);

  const auto boxes = AnswerBoxes([&] { Trigger(window, "ResetStageDataItem"); }, {answer});
  QVERIFY(!boxes.empty());
  QVERIFY2(boxes[0].text.contains(QStringLiteral("問題集の3面とその記録")), qPrintable(boxes[0].text));
  QCOMPARE(boxes[0].buttons, QStringList({"同梱の問題集に戻す", "空にする", "キャンセル"}));
  QCOMPARE(boxes[0].defaultButton, QStringLiteral("キャンセル"));
  QCOMPARE(boxes[0].escapeButton, QStringLiteral("キャンセル"));
  if (answer == QStringLiteral("キャンセル") || answer == QStringLiteral("Escape")) {
    QCOMPARE(boxes.size(), size_t(1));
    QVERIFY(TempFolder::SnapshotOf(folders.data) == before);
    return;
  }
  const QStringList kept = KeptFiles(folders.data);
  QCOMPARE(kept.size(), 2);
  QCOMPARE(read(kept[0].toStdString()), playersSet);
  QCOMPARE(read(kept[1].toStdString()), playersRecords);
  QCOMPARE(boxes.size(), size_t(2));
  for (const QString& name : kept)
    QVERIFY2(boxes[1].text.contains(QString::fromStdString(folders.data) + name), qPrintable(boxes[1].text));
  const QImage drawn = Drawn(window);
  if (answer == QStringLiteral("空にする")) {
    QCOMPARE(read("MENDATA.txt"), std::string("0\r\n"));
    for (int i = 0; i < 256; ++i) QVERIFY(LookAt(drawn, i) == DrawnLook::Hidden);
    return;
  }
  // The bundled set byte for byte, with the record of its first puzzle, which the player's set
  // holds with the same stones and the player cleared; shown as the next start shows it, at the
  // first puzzle not cleared.
  QVERIFY2(boxes[1].text.startsWith(QStringLiteral("同梱の問題集に戻しました。石の並びが同じ 1 問の記録を引き継ぎました。")),
           qPrintable(boxes[1].text));
  QCOMPARE(read("MENDATA.txt"), bundled);
  const std::string records = read("MYDATA.txt");
  QVERIFY2(records.starts_with("1\r\n1,\"") && records.ends_with(Crlf(",3\n2,1\n3,1\n3,2\n3,3\n0,\"\",0\n,0\n,0\n")),
           records.c_str());
  QCOMPARE(LookAt(drawn, pebron::PointIndex(1, 16)), DrawnLook::Stone);
  QCOMPARE(LookAt(drawn, pebron::PointIndex(2, 1)), DrawnLook::Hidden);
  QCOMPARE(Status(window), QStringLiteral("---"));
  CountingMainWindow restarted(folders.data);
  QVERIFY(restarted.StartUp());
  QCOMPARE(restarted.game().Data().set.Count(), 2);
}

// The old files cannot be kept: nothing is reset, and the box says why in Japanese.
void ResetsWindowTest::onAReadOnlyDiskNothingIsReset() {
  SmallDisk disk;
  if (!disk.Mounted()) QSKIP("cannot mount a small file system here");
  disk.Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
  disk.Write("MYDATA.txt", folder_->Read("MYDATA.txt"));
  QVERIFY(disk.MakeReadOnly());
  const auto before = disk.Snapshot();
  CountingMainWindow window(disk.Path());
  QVERIFY(window.StartUp());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (const char* menuItem : {"ResetRecordsItem", "ResetStageDataItem"}) {
    const auto boxes = AnswerBoxes([&] { Trigger(window, menuItem); }, {QStringLiteral("はい")});
    QCOMPARE(boxes.size(), size_t(2));
    QVERIFY2(boxes[1].text.contains(QStringLiteral("読み取り専用のディスクです。")), qPrintable(boxes[1].text));
    QVERIFY2(boxes[1].text.endsWith(QStringLiteral("\n何も初期化していません。")), qPrintable(boxes[1].text));
    QVERIFY(disk.Snapshot() == before);
  }
  QCOMPARE(window.game().Data().set.Count(), 2);
  QCOMPARE(LookAt(Drawn(window), pebron::PointIndex(1, 16)), DrawnLook::Stone);  // puzzle 2, not cleared
}

// A damaged puzzle set at start, installed: the box names the file and its line and offers the
// bundled set, an empty set, or the end, which Enter and Escape give and which leaves the file
// as it is; a way on keeps the damaged set and its records under dated names, says where, and
// the window shows the set chosen.
void ResetsWindowTest::aDamagedSetOffersAWayOn_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("puzzles");  // -1: the game ends
  QTest::newRow("Enter") << "Enter" << -1;
  QTest::newRow("Escape") << "Escape" << -1;
  QTest::newRow("the bundled set") << "同梱の問題集で始める" << 2;
  QTest::newRow("an empty set") << "空の問題集で始める" << 0;
}

void ResetsWindowTest::aDamagedSetOffersAWayOn() {
  QFETCH(QString, answer);
  QFETCH(int, puzzles);
  TempFolder root;
  const std::string program = root.Path() + "games/";
  fs::create_directories(program);
  const fs::path shared = fs::path(program + pebron::InstalledFilesFromProgram()).lexically_normal();
  fs::create_directories(shared);
  const std::string bundled = pebron::testing::TwoPuzzleSet();
  std::ofstream(shared / "MENDATA.txt", std::ios::binary) << bundled;
  const std::string dataHome = root.Path() + "data";
  const pebron::GameFolders folders = pebron::ChooseGameFolders(program, {dataHome.c_str(), nullptr});
  fs::create_directories(folders.data);
  const std::string damaged = "2\r\n1\r\n5\r\n\"0110000000000000\"\r\n\"01\r\n";
  std::ofstream(folders.data + "MENDATA.txt", std::ios::binary) << damaged;
  std::ofstream(folders.data + "MYDATA.txt", std::ios::binary) << "0\r\n";
  auto read = [&](const std::string& name) {
    std::ifstream in(folders.data + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };

  CountingMainWindow window(folders.data);
  pebron::ui::SingleCopyGuard guard;
  pebron::ui::StartOutcome outcome = pebron::ui::StartOutcome::Failed;
  const auto boxes = AnswerBoxes([&] { outcome = pebron::ui::StartGame(window, folders, guard); }, {answer});
  QVERIFY(!boxes.empty());
  QVERIFY2(boxes[0].text.startsWith(QStringLiteral("データファイル「MENDATA.txt」が壊れています。")), qPrintable(boxes[0].text));
  QVERIFY2(boxes[0].text.contains(QStringLiteral("5 行目")), qPrintable(boxes[0].text));
  QCOMPARE(boxes[0].buttons, QStringList({"同梱の問題集で始める", "空の問題集で始める", "終了する"}));
  QCOMPARE(boxes[0].defaultButton, QStringLiteral("終了する"));
  QCOMPARE(boxes[0].escapeButton, QStringLiteral("終了する"));
  if (puzzles < 0) {
    QVERIFY(outcome == pebron::ui::StartOutcome::Failed);
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(read("MENDATA.txt"), damaged);
    QVERIFY(KeptFiles(folders.data).isEmpty());
    return;
  }
  QVERIFY(outcome == pebron::ui::StartOutcome::Play);
  const QStringList kept = KeptFiles(folders.data);
  QCOMPARE(kept.size(), 2);
  QCOMPARE(read(kept[0].toStdString()), damaged);
  QCOMPARE(read(kept[1].toStdString()), std::string("0\r\n"));
  QCOMPARE(boxes.size(), size_t(2));
  for (const QString& name : kept) QVERIFY2(boxes[1].text.contains(name), qPrintable(boxes[1].text));
  QCOMPARE(window.game().Data().set.Count(), puzzles);
  QCOMPARE(read("MENDATA.txt"), puzzles ? bundled : std::string("0\r\n"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  if (const char* shots = std::getenv("PEBRON_SCREENSHOTS"))
    window.grab().save(QStringLiteral("%1/damaged_set_%2.png").arg(QString::fromLocal8Bit(shots)).arg(puzzles));
  const QImage drawn = Drawn(window);
  QVERIFY(LookAt(drawn, pebron::PointIndex(2, 1)) == (puzzles ? DrawnLook::Stone : DrawnLook::Hidden));
}

PEBRON_WINDOW_TEST_MAIN(ResetsWindowTest)
#include "resets_window_test.moc"
