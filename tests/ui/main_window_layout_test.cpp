// The main window against its design: the window itself, the rectangles of its controls, the
// board's geometry, the looks of the side panel, the faces that stand in for the design fonts,
// and the menu tree.
#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSet>
#include <functional>
#include <QTest>
#include <memory>

#include "support/temp_folder.h"
#include "ui/board_geometry.h"
#include "ui/caption_painter.h"
#include "ui/design_scale.h"
#include "ui/design_fonts.h"
#include "ui/main_window.h"
#include "ui/label_widget.h"
#include "main_window_fixture.h"
#include "window_test_main.h"

using pebron::testing::CountingMainWindow;
using pebron::testing::TempFolder;
using pebron::ui::LabelWidget;

class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void init();
  void cleanup() { window_.reset(); folder_.reset(); }

  void window();
  void controlRectangles_data();
  void controlRectangles();
  void pointAtPixel_data();
  void pointAtPixel();
  void pointRectangles();
  void gridLinesCrossEveryPoint();
  void gridLinesHaveOneWidthAtEveryScale_data();
  void gridLinesHaveOneWidthAtEveryScale();
  void panelLooks_data();
  void panelLooks();
  void visibleAtStart();
  void wideCaptionIsScaledNotCut();
  void designFontsAndSubstitutes_data();
  void designFontsAndSubstitutes();
  void captionsAreDrawnInTheFirstSubstitute();
  void menuTree();

 private:
  LabelWidget* Label(const char* name) const {
    return window_->centralWidget()->findChild<LabelWidget*>(QString::fromUtf8(name));
  }
  // The rectangle of a control in the client area.
  QRect ControlRect(const QString& name) const {
    const auto* widget = window_->centralWidget()->findChild<QWidget*>(name);
    return widget ? widget->geometry() : QRect();
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

void MainWindowLayoutTest::init() {
  folder_ = std::make_unique<TempFolder>();
  window_ = pebron::testing::OpenWindow(*folder_);
  QVERIFY(window_);
}

void MainWindowLayoutTest::window() {
  QCOMPARE(window_->windowTitle(), QStringLiteral("ペブロン"));
  const QList<QSize> iconSizes = window_->windowIcon().availableSizes();
  QVERIFY(iconSizes.contains(QSize(16, 16)));
  QVERIFY(iconSizes.contains(QSize(32, 32)));
  QWidget* client = window_->centralWidget();
  QCOMPARE(client->size(), QSize(1016, 714));
  QCOMPARE(client->mapTo(window_.get(), QPoint(0, 0)).y(), window_->menuBar()->height());
  // It opens at the design size, and the player may resize or maximise it down to half of it.
  QCOMPARE(window_->size().height(), 714 + window_->menuBar()->height());
  QCOMPARE(client->minimumSize(), QSize(508, 357));
  QVERIFY(window_->maximumSize().width() > 2 * 1016);
  const Qt::WindowFlags flags = window_->windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(flags & Qt::WindowMaximizeButtonHint);
  const QImage drawn = pebron::testing::Drawn(*window_);
  QCOMPARE(drawn.pixelColor(5, 5), QColor(0x00, 0x80, 0x00));
  QCOMPARE(drawn.pixelColor(1010, 700), QColor(0x00, 0x80, 0x00));
}

void MainWindowLayoutTest::controlRectangles_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  const struct {
    const char* name;
    QRect rect;
  } rows[] = {
      {"Title", {702, 53, 257, 64}},      {"Subtitle", {711, 125, 241, 48}},
      {"NumberBefore", {754, 229, 37, 37}},   {"PuzzleNumber", {797, 229, 66, 37}},
      {"NumberAfter", {873, 229, 37, 37}},   {"LevelTitle", {744, 293, 129, 60}},
      {"Level", {888, 296, 121, 60}},     {"StoneCountTitle", {752, 368, 97, 48}},
      {"StoneCount", {864, 368, 56, 48}},     {"ClearStageButton", {696, 432, 132, 36}},
      {"SaveStageButton", {840, 432, 132, 36}},  {"Status", {696, 480, 273, 40}},
      {"UndoButton", {696, 533, 132, 36}},    {"RestartButton", {840, 533, 132, 36}},
      {"PreviousButton", {696, 589, 132, 36}}, {"NextButton", {840, 589, 132, 36}},
      {"RecordLength", {0, 24, 57, 33}},
      // the column numbers above and below the board, the row numbers left and right of it
      {"ColumnNumber(0)", {88, 88, 25, 25}},     {"ColumnNumber(15)", {568, 88, 25, 25}},
      {"ColumnNumber(16)", {88, 632, 25, 25}},   {"ColumnNumber(31)", {568, 632, 25, 25}},
      {"RowNumber(0)", {56, 120, 25, 25}},    {"RowNumber(15)", {56, 600, 25, 25}},
      {"RowNumber(16)", {600, 120, 25, 25}},  {"RowNumber(31)", {600, 600, 25, 25}},
      // the path cells: three rows of ten above the board, two below it
      {"PathCell(0)", {64, 16, 49, 17}},    {"PathCell(9)", {568, 16, 49, 17}},
      {"PathCell(10)", {64, 40, 49, 17}},   {"PathCell(29)", {568, 64, 49, 17}},
      {"PathCell(30)", {64, 664, 49, 17}},  {"PathCell(49)", {568, 688, 49, 17}},
      // the board: the circles of the outer points stand out half a circle over its border
      {"Board", {88, 120, 505, 505}},
  };
  for (const auto& row : rows) QTest::newRow(row.name) << QString::fromUtf8(row.name) << row.rect;
}

void MainWindowLayoutTest::controlRectangles() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  QCOMPARE(ControlRect(name), rect);
}

void MainWindowLayoutTest::pointAtPixel_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<int>("point");  // -1: no point
  QTest::newRow("top-left pixel of point 0") << QPoint(88, 120) << 0;
  QTest::newRow("bottom-right pixel of point 0") << QPoint(112, 144) << 0;
  QTest::newRow("gap right of point 0") << QPoint(113, 130) << -1;
  QTest::newRow("gap below point 0") << QPoint(100, 145) << -1;
  QTest::newRow("last pixel of the gap") << QPoint(119, 130) << -1;
  QTest::newRow("first pixel of point 1") << QPoint(120, 130) << 1;
  QTest::newRow("point 15, top-right") << QPoint(592, 120) << 15;
  QTest::newRow("point 16, second row") << QPoint(88, 152) << 16;
  QTest::newRow("point 240, bottom-left") << QPoint(88, 624) << 240;
  QTest::newRow("point 255, its last pixel") << QPoint(592, 624) << 255;
  QTest::newRow("right of the board") << QPoint(593, 624) << -1;
  QTest::newRow("below the board") << QPoint(592, 625) << -1;
  QTest::newRow("one pixel left of the board") << QPoint(87, 130) << -1;
  QTest::newRow("one pixel above the board") << QPoint(100, 119) << -1;
  QTest::newRow("negative within a pitch") << QPoint(-5, 130) << -1;
  QTest::newRow("a pitch left of the board") << QPoint(56, 120) << -1;
  QTest::newRow("far outside") << QPoint(-100, -100) << -1;
}

void MainWindowLayoutTest::pointAtPixel() {
  QFETCH(QPoint, pixel);
  QFETCH(int, point);
  QCOMPARE(pebron::ui::PointAt(pixel.x(), pixel.y()).value_or(-1), point);
}

void MainWindowLayoutTest::pointRectangles() {
  using pebron::ui::PixelRect;
  QCOMPARE(pebron::ui::PointRect(0), (PixelRect{88, 120, 25, 25}));
  QCOMPARE(pebron::ui::PointRect(15), (PixelRect{568, 120, 25, 25}));
  QCOMPARE(pebron::ui::PointRect(16), (PixelRect{88, 152, 25, 25}));
  QCOMPARE(pebron::ui::PointRect(240), (PixelRect{88, 600, 25, 25}));
  QCOMPARE(pebron::ui::PointRect(255), (PixelRect{568, 600, 25, 25}));
}

// Every point, on the border or inside, is the crossing of a black line of its column and
// one of its row, both through the middle of its circle; between the lines lies the board.
void MainWindowLayoutTest::gridLinesCrossEveryPoint() {
  const QImage drawn = pebron::testing::Drawn(*window_);
  const QColor black(0, 0, 0);
  const QColor yellow(0xFF, 0xFF, 0x00);
  for (int index : {0, 15, 17, 240, 255, 119}) {
    const QRect rect = pebron::testing::PointRectInClient(index);
    const int x = 100 + 32 * (index % 16);
    const int y = 133 + 32 * (index / 16);
    QVERIFY(rect.contains(x, y));
    QCOMPARE(qAbs(rect.center().x() - x) <= 1 && qAbs(rect.center().y() - y) <= 1, true);
    // a hidden point shows the bare crossing, its lines running on towards the board's middle
    const int inwardX = x < 340 ? 8 : -8;
    const int inwardY = y < 373 ? 8 : -8;
    QCOMPARE(drawn.pixelColor(x, y + inwardY), black);
    QCOMPARE(drawn.pixelColor(x + inwardX, y), black);
    QCOMPARE(drawn.pixelColor(x + inwardX, y + inwardY), yellow);
  }
  QCOMPARE(drawn.pixelColor(116, 149), yellow);  // inside the first square of the board
  QCOMPARE(drawn.pixelColor(98, 149), QColor(0x00, 0x80, 0x00));  // left of the border
}

void MainWindowLayoutTest::gridLinesHaveOneWidthAtEveryScale_data() {
  QTest::addColumn<double>("factor");
  QTest::newRow("design size") << 1.0;
  QTest::newRow("maximised on 1366 x 768") << 1.02;
  QTest::newRow("half as large again") << 1.5;
  QTest::newRow("on a small screen") << 0.7;
  QTest::newRow("half") << 0.5;
}

// Across the board, between two rows of points, the sixteen lines of the columns, and down it,
// between two columns, those of the rows: each as many pixels wide as every other at the factor
// the window is drawn at, evenly spaced to within a pixel. Screenshots go to
// PEBRON_SCREENSHOT_DIR where it is set.
void MainWindowLayoutTest::gridLinesHaveOneWidthAtEveryScale() {
  QFETCH(double, factor);
  QWidget* client = window_->centralWidget();
  window_->resize(pebron::ui::ScaledSize(QSize(1016, 714), factor) + QSize(0, window_->menuBar()->height()));
  QTRY_COMPARE(client->size(), pebron::ui::ScaledSize(QSize(1016, 714), factor));
  const QImage drawn = pebron::testing::Drawn(*window_);
  const QString shots = qEnvironmentVariable("PEBRON_SCREENSHOT_DIR");
  if (!shots.isEmpty()) drawn.save(shots + QStringLiteral("/grid-%1.png").arg(factor));
  const auto scale = pebron::ui::DesignScale::Fitting(QSize(1016, 714), client->size());
  const auto pixel = [&scale](double design, int origin) { return qRound(origin + design * scale.factor); };
  const auto dark = [&drawn](int x, int y) { return drawn.pixelColor(x, y).green() < 128; };
  // The runs of dark pixels from `from` to `to` along one axis, the other held at `across`.
  const auto runs = [&dark](int from, int to, bool horizontal, int across) {
    std::vector<std::pair<int, int>> found;  // start, width
    for (int v = from; v <= to; ++v) {
      if (!(horizontal ? dark(v, across) : dark(across, v))) continue;
      if (!found.empty() && found.back().first + found.back().second == v)
        ++found.back().second;
      else
        found.push_back({v, 1});
    }
    return found;
  };
  const int width = std::max(1, qRound(2 * scale.factor));
  // Design y 149 and x 116 lie in the gap between the first two rows and columns of points.
  const auto columns = runs(pixel(95, scale.origin.x()), pixel(585, scale.origin.x()), true, pixel(149, scale.origin.y()));
  const auto rows = runs(pixel(128, scale.origin.y()), pixel(618, scale.origin.y()), false, pixel(116, scale.origin.x()));
  for (const auto* lines : {&columns, &rows}) {
    QCOMPARE(lines->size(), size_t(16));
    for (size_t k = 0; k < lines->size(); ++k) {
      QCOMPARE((*lines)[k].second, width);
      if (k > 0) QVERIFY(qAbs((*lines)[k].first - (*lines)[k - 1].first - 32 * scale.factor) <= 1.0);
    }
  }
}

void MainWindowLayoutTest::panelLooks_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QColor>("background");  // at the label's top-left pixel inside any border
  QTest::addColumn<bool>("border");
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  QTest::newRow("title") << "Title" << QColor(0xC0, 0xC0, 0xFF) << false;
  QTest::newRow("number") << "PuzzleNumber" << QColor(0xFF, 0xC0, 0xFF) << false;
  QTest::newRow("Level") << "LevelTitle" << QColor(0x00, 0x80, 0x00) << false;
  QTest::newRow("undo") << "UndoButton" << buttonFace << true;
  QTest::newRow("next") << "NextButton" << buttonFace << true;
  QTest::newRow("column number") << "ColumnNumber(3)" << QColor(0xC0, 0xFF, 0xC0) << false;
  QTest::newRow("path cell") << "RecordLength" << QColor(0x00, 0x80, 0x00) << false;
}

void MainWindowLayoutTest::panelLooks() {
  QFETCH(QString, name);
  QFETCH(QColor, background);
  QFETCH(bool, border);
  const QImage drawn = pebron::testing::Drawn(*window_);
  const QRect rect = ControlRect(name);
  const QColor corner = drawn.pixelColor(rect.topLeft());
  QCOMPARE(corner, border ? QApplication::palette().color(QPalette::WindowText) : background);
  QCOMPARE(drawn.pixelColor(rect.topLeft() + QPoint(1, 1)), background);
}

void MainWindowLayoutTest::visibleAtStart() {
  for (const char* name : {"ClearStageButton", "SaveStageButton", "PathCell(0)", "PathCell(49)"})
    QVERIFY2(!Label(name)->isVisible(), name);
  for (const char* name : {"UndoButton", "RestartButton", "PreviousButton", "NextButton", "RecordLength", "Status"})
    QVERIFY2(Label(name)->isVisible(), name);
  QCOMPARE(Label("ColumnNumber(0)")->Caption(), QStringLiteral("１"));
  QCOMPARE(Label("RowNumber(31)")->Caption(), QStringLiteral("16"));
  QVERIFY(Label("RowNumber(31)")->isVisible());
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("1"));
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("4"));
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("---"));
  QCOMPARE(Label("PathCell(0)")->TextColour(), QColor(0xFF, 0xFF, 0xFF));
  // Every menu item may be given, but 一手戻る, 一手進む and やり直し, with no stone taken or
  // taken back, and 問題集に加える, with a puzzle of the set on the board.
  for (QAction* action : window_->menuBar()->findChildren<QAction*>()) {
    const bool followsThePlay = action->objectName() == QStringLiteral("UndoItem") ||
                                action->objectName() == QStringLiteral("RedoItem") ||
                                action->objectName() == QStringLiteral("RestartItem") ||
                                action->objectName() == QStringLiteral("AddToSetItem");
    QVERIFY2(action->isEnabled() == !followsThePlay, qPrintable(action->objectName()));
  }
}

// A number three digits wide is wider than the stone count label in the stand-in face: it is
// drawn smaller, whole, inside the label.
void MainWindowLayoutTest::wideCaptionIsScaledNotCut() {
  LabelWidget* count = Label("StoneCount");
  count->SetCaption(QStringLiteral("100"));
  const QImage drawn = count->grab().toImage();
  auto orangeInColumn = [&drawn](int x) {
    for (int y = 0; y < drawn.height(); ++y) {
      const QColor c = drawn.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 60 && c.blue() < 80) return true;
    }
    return false;
  };
  QVERIFY(!orangeInColumn(0));
  QVERIFY(!orangeInColumn(drawn.width() - 1));
  QVERIFY(orangeInColumn(drawn.width() / 2) || orangeInColumn(drawn.width() / 2 + 3));
}

void MainWindowLayoutTest::designFontsAndSubstitutes_data() {
  QTest::addColumn<QString>("design");
  QTest::addColumn<QString>("drawnWith");
  QTest::addColumn<bool>("bold");
  QTest::newRow("brush") << "江戸勘亭流" << "Reggae One" << false;
  QTest::newRow("gothic") << "ＭＳ ゴシック" << "IPAGothic" << false;
  QTest::newRow("proportional gothic") << "ＭＳ Ｐゴシック" << "IPAPGothic" << false;
  QTest::newRow("condensed Latin") << "Impact" << "DejaVu Sans Condensed" << true;
}

void MainWindowLayoutTest::designFontsAndSubstitutes() {
  QFETCH(QString, design);
  QFETCH(QString, drawnWith);
  QFETCH(bool, bold);
  const QByteArray family = design.toUtf8();
  const QFont font = pebron::ui::DesignFont({family.constData(), 36, false});
  QCOMPARE(font.family(), design);
  QCOMPARE(font.pixelSize(), 48);
  const QFontInfo used(font);
  QCOMPARE(used.family(), drawnWith);
  QCOMPARE(used.bold(), bold);
}

// A caption of the brush face is drawn entirely in the face that stands in for it, not in a
// second substitute that Qt could prefer for Japanese text.
void MainWindowLayoutTest::captionsAreDrawnInTheFirstSubstitute() {
  const QString caption = QStringLiteral("一手戻る");
  const auto draw = [&caption](const std::function<void(QPainter&)>& paint) {
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    paint(painter);
    return image;
  };
  const pebron::ui::FontSpec brush{pebron::ui::BrushFont, 24, false};
  const QImage drawn = draw([&](QPainter& painter) {
    pebron::ui::DrawCaption(painter, QRectF(0, 0, 200, 60), pebron::ui::DesignFont(brush),
                            pebron::ui::DesignBaseline(brush), pebron::ui::Align::Left, caption);
  });
  const QImage expected = draw([&](QPainter& painter) {
    QFont font(QStringLiteral("Reggae One"));
    font.setPixelSize(pebron::ui::PointsToPixels(24));
    font.setHintingPreference(QFont::PreferNoHinting);  // as the design faces are drawn
    painter.setFont(font);
    painter.drawText(QPointF(0, pebron::ui::DesignBaseline(brush)), caption);
  });
  QCOMPARE(drawn, expected);
}

void MainWindowLayoutTest::menuTree() {
  struct Row {
    const char* name;
    const char* caption;  // "-" for a separator
    const char* keys = "";  // the shortcuts, the first of which the item shows
  };
  constexpr int MostRows = 24;
  const Row menus[][MostRows] = {
      {{"PuzzleMenu", "パズル(&P)"},
       {"StartFromFirstItem", "最初の面から始める(&A)"},
       {"StartFromFirstUnclearedItem", "続きの面から始める(&C)"},
       {"StartFromSelectionItem", "選択した面から始める(&S)"},
       {"OutsideSetSeparator", "-"},
       {"NewPuzzleItem", "新しい問題(&M)…", "Ctrl+N"},
       {"OpenCodeItem", "コードから開く(&O)…", "Ctrl+O"},
       {"CopyCodeItem", "問題のコードをコピー(&Y)", "Ctrl+Shift+C"},
       {"AddToSetItem", "問題集に加える(&D)"},
       {"PlaySeparator", "-"},
       {"UndoItem", "一手戻る(&U)", "Ctrl+Z"},
       {"RedoItem", "一手進む(&R)", "Ctrl+Y; Ctrl+Shift+Z"},
       {"RestartItem", "やり直し(&T)", "Ctrl+R"},
       {"PuzzlesSeparator", "-"},
       {"PreviousPuzzleItem", "前の問題(&P)", "PgUp"},
       {"NextPuzzleItem", "次の問題(&N)", "PgDown"},
       {"HintSeparator", "-"},
       {"HintItem", "ヒント(&H)", "H"},
       {"SolutionItem", "解答を見る(&L)", "D"},
       {"QuitSeparator", "-"},
       {"QuitItem", "ペブロンの終了(&X)"}},
      {{"OptionMenu", "オプション(&O)"},
       {"EditorItem", "面エディタ(&E)"},
       {"EditorHelpItem", "面エディタ操作方法(&D)"},
       {"ShowRecordsItem", "記録の表示(&J)"},
       {"ResetRecordsSeparator", "-"},
       {"ResetRecordsItem", "記録の初期化(&N)"},
       {"ResetStageDataSeparator", "-"},
       {"ResetStageDataItem", "面データの初期化(&M)"},
       {"SoundEffectsSeparator", "-"},
       {"SoundEffectsItem", "効果音(&S)"}},
      {{"HelpMenu", "ヘルプ(&H)"},
       {"RulesItem", "ルールの説明(&R)"},
       {"PlayHelpItem", "操作方法(&F)"},
       {"VersionItem", "バージョン情報(&V)"}},
  };
  const QList<QAction*> bar = window_->menuBar()->actions();
  QCOMPARE(bar.size(), 3);
  for (int m = 0; m < 3; ++m) {
    QMenu* menu = bar[m]->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString::fromUtf8(menus[m][0].name));
    QCOMPARE(menu->title(), QString::fromUtf8(menus[m][0].caption));
    const QList<QAction*> items = menu->actions();
    int expected = 0;
    while (expected + 1 < MostRows && menus[m][expected + 1].name) ++expected;
    QCOMPARE(items.size(), expected);
    QSet<QChar> accessKeys;
    for (int i = 0; i < expected; ++i) {
      const Row& row = menus[m][i + 1];
      QCOMPARE(items[i]->objectName(), QString::fromUtf8(row.name));
      if (QByteArray(row.caption) == "-") {
        QVERIFY(items[i]->isSeparator());
      } else {
        QCOMPARE(items[i]->text(), QString::fromUtf8(row.caption));
        QCOMPARE(QKeySequence::listToString(items[i]->shortcuts()), QString::fromUtf8(row.keys));
        // The sound effects are the one setting: checkable, and on for a player without settings.
        const bool setting = items[i]->objectName() == QStringLiteral("SoundEffectsItem");
        QCOMPARE(items[i]->isCheckable(), setting);
        QCOMPARE(items[i]->isChecked(), setting);
        // Within a menu, each item's access key takes the player to that item alone.
        const QChar key = items[i]->text().section(QLatin1Char('&'), 1).at(0).toUpper();
        QVERIFY2(!accessKeys.contains(key), qPrintable(items[i]->text()));
        accessKeys.insert(key);
      }
    }
  }
}

PEBRON_WINDOW_TEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
