// The records window: its width follows the columns in use, every puzzle's row stands in its
// cell and the cells beyond the set stay empty, the table keeps its design, and its face is
// fixed-pitch, so that the dates and the dashes of all rows line up.
#include <QFontMetricsF>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "ui/design_fonts.h"
#include "ui/records_window.h"
#include "ui/label_widget.h"
#include "window_test_main.h"
// Qt's moc cannot read the game core's Japanese identifiers; the test class needs none of them.
#ifndef Q_MOC_RUN
#include "play/records_table.h"
#include "store/store.h"
#include "ui/main_window_layout.h"
#endif

using pebron::Record;
using pebron::StoredData;
using pebron::ui::RecordsWindow;
using pebron::ui::LabelWidget;

namespace {

// A set of `count` puzzles, every third one cleared.
StoredData SetOf(int count) {
  StoredData data;
  for (int p = 1; p <= count; ++p) {
    data.set.puzzles.push_back({1 + p % 5, 0, {}});
    data.records.ofPuzzles.push_back(p % 3 == 0 ? Record{true, "07-08-16", p, {}} : Record{});
  }
  return data;
}

LabelWidget* Cell(const QWidget& window, const QString& name) {
  return window.findChild<LabelWidget*>(name, Qt::FindDirectChildrenOnly);
}
LabelWidget* Row(const QWidget& window, int j) { return Cell(window, QStringLiteral("RecordRow(%1)").arg(j)); }

}  // namespace

class RecordsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void widthFollowsTheColumnsInUse_data();
  void widthFollowsTheColumnsInUse();
  void tableKeepsItsDesign_data();
  void tableKeepsItsDesign();
  void rowsLineUpInTheFixedPitchFace();
  void everyLengthFitsItsCellApartFromTheDate();
};

void RecordsWindowTest::widthFollowsTheColumnsInUse_data() {
  QTest::addColumn<int>("puzzles");
  QTest::addColumn<int>("outerWidth");
  QTest::newRow("no puzzles: one empty column") << 0 << 200;
  QTest::newRow("20 puzzles") << 20 << 200;
  QTest::newRow("26 puzzles") << 26 << 400;
  QTest::newRow("100 puzzles") << 100 << 800;
}

void RecordsWindowTest::widthFollowsTheColumnsInUse() {
  QFETCH(int, puzzles);
  QFETCH(int, outerWidth);
  const auto data = SetOf(puzzles);
  RecordsWindow window(data, nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.OuterWidth(), outerWidth);
  QTRY_COMPARE(window.frameGeometry().width(), outerWidth);
  QCOMPARE(window.height(), 457);  // the height stays as designed

  for (int j = 0; j < 100; ++j) {
    LabelWidget* cell = Row(window, j);
    QVERIFY(cell->isVisible());
    const QString expected = j < puzzles ? QString::fromStdString(pebron::RecordRowText(j + 1, data.set.puzzles[j], data.records.ofPuzzles[j])) : QString();
    QCOMPARE(cell->Caption(), expected);
  }
  // The columns in use lie within the window; the next one starts beyond its right edge.
  const int lastUsed = puzzles == 0 ? 0 : (puzzles - 1) / 25;
  QVERIFY(Row(window, lastUsed * 25)->geometry().right() < window.width());
  if (lastUsed < 3) QVERIFY(Row(window, (lastUsed + 1) * 25)->geometry().left() >= window.width());
}

void RecordsWindowTest::tableKeepsItsDesign_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<double>("points");
  QTest::newRow("first header") << "RecordsHeader(0)" << QRect(16, 16, 177, 13) << 9.75;
  QTest::newRow("last header") << "RecordsHeader(3)" << QRect(616, 16, 177, 13) << 9.75;
  QTest::newRow("puzzle 1") << "RecordRow(0)" << QRect(8, 40, 185, 17) << 12.0;
  QTest::newRow("puzzle 25, the foot of the first column") << "RecordRow(24)" << QRect(8, 424, 185, 17) << 12.0;
  QTest::newRow("puzzle 26, the head of the second") << "RecordRow(25)" << QRect(208, 40, 185, 17) << 12.0;
  QTest::newRow("puzzle 100") << "RecordRow(99)" << QRect(608, 424, 185, 17) << 12.0;
}

void RecordsWindowTest::tableKeepsItsDesign() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  QFETCH(double, points);
  const auto data = SetOf(100);
  RecordsWindow window(data, nullptr);
  QCOMPARE(window.windowTitle(), QStringLiteral("記録の表示"));
  const Qt::WindowFlags flags = window.windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

  LabelWidget* label = Cell(window, name);
  QVERIFY(label);
  QCOMPARE(label->geometry(), rect);
  QCOMPARE(QString::fromUtf8(label->Design().font.family), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(label->Design().font.points, points);
  QVERIFY(label->Design().font.bold);
  QCOMPARE(label->TextColour(), QColor(Qt::black));
  if (name.startsWith(QStringLiteral("RecordsHeader"))) QCOMPARE(label->Caption(), QStringLiteral("問題  LV ｸﾘｱ年月日 長さ"));

  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QImage drawn = window.grab().toImage();
  QCOMPARE(drawn.pixelColor(rect.right(), rect.top()), QColor(0xC0, 0xFF, 0xFF));
  QCOMPARE(drawn.pixelColor(4, 4), QColor(0xC0, 0xFF, 0xFF));
}

// In a fixed-pitch face a full-width character takes two half-width cells: a cleared row with
// a two-digit length and a row of dashes are both 20 cells, and the header is 23.
void RecordsWindowTest::rowsLineUpInTheFixedPitchFace() {
  const QFont font = pebron::ui::DesignFont({pebron::ui::GothicFont, 12, true});
  const QFontMetricsF metrics(font);
  const double cell = metrics.horizontalAdvance(QStringLiteral("0"));
  auto cells = [&](const char* text) { return metrics.horizontalAdvance(QString::fromUtf8(text)) / cell; };
  QCOMPARE(cells("第 7問 3 07-08-16 25"), 20.0);
  QCOMPARE(cells("第42問 5 -------- --"), 20.0);
  QCOMPARE(cells("第100問 5 07-08-16100"), 21.0);
  const QFontMetricsF header(pebron::ui::DesignFont({pebron::ui::GothicFont, 9.75, true}));
  QCOMPARE(header.horizontalAdvance(QString::fromUtf8(pebron::RecordsHeader)) /
               header.horizontalAdvance(QStringLiteral("0")),
           23.0);
}

// Lengths of one to four digits: each row, a four-digit length with its blank included, is drawn
// whole in its cell, at the face's own size.
void RecordsWindowTest::everyLengthFitsItsCellApartFromTheDate() {
  StoredData data;
  const int lengths[] = {5, 45, 100, 1234};
  for (int p = 1; p <= 5; ++p) {
    data.set.puzzles.push_back({p, 0, {}});
    data.records.ofPuzzles.push_back(p <= 4 ? Record{true, "26-01-02", lengths[p - 1], {}} : Record{});
  }
  RecordsWindow window(data, nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(Row(window, 0)->Caption(), QStringLiteral("第 1問 1 26-01-02 5"));
  QCOMPARE(Row(window, 3)->Caption(), QStringLiteral("第 4問 4 26-01-02 1234"));
  for (int j = 0; j < 5; ++j) {
    LabelWidget* cell = Row(window, j);
    QVERIFY2(QFontMetricsF(cell->font()).horizontalAdvance(cell->Caption()) <= cell->width(),
             qPrintable(cell->Caption()));
  }
  if (const char* shots = std::getenv("PEBRON_SCREENSHOTS"))
    window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/records_window.png"));
}

PEBRON_WINDOW_TEST_MAIN(RecordsWindowTest)
#include "records_window_test.moc"
