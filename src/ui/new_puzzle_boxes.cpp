#include "ui/new_puzzle_boxes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <stop_token>
#include <thread>

#include "maker/puzzle_maker.h"
#include "play/game_texts.h"
#include "store/puzzle_code.h"

namespace pebron::ui {
namespace {

// The boxes' own words.
constexpr const char* LevelPrompt = "作る問題のレベルを選んでください。";
constexpr const char* LevelField = "レベル";
constexpr const char* MakeButton = "作る";
constexpr const char* MakingText = "新しい問題を作っています…";
constexpr const char* CodePrompt = "問題のコードを入力するか、貼り付けてください。";
constexpr const char* CodeField = "コード";
constexpr const char* OpenButton = "開く";

// How often the window looks whether the making has finished: well under a frame.
constexpr int PollMs = 10;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A box's OK (with the words given) and キャンセル, OK the default for Enter.
QDialogButtonBox* Buttons(QDialog& box, const char* ok) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
  buttons->button(QDialogButtonBox::Ok)->setText(Text(ok));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText(Text(CancelAnswer));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  return buttons;
}

void Titled(QDialog& box, const char* name) {
  box.setObjectName(Text(name));
  box.setWindowTitle(Text(GameName));
}

// A box of one field: the prompt above, the field with its name, the buttons below.
void LayOutField(QDialog& box, const char* prompt, const char* fieldName, QWidget* field, const char* ok) {
  auto* form = new QFormLayout;
  form->addRow(Text(fieldName), field);
  auto* layout = new QVBoxLayout(&box);
  layout->addWidget(new QLabel(Text(prompt), &box));
  layout->addLayout(form);
  layout->addWidget(Buttons(box, ok));
}

}  // namespace

std::optional<int> AskNewPuzzleLevel(QWidget* owner, int preset) {
  QDialog box(owner);
  Titled(box, "NewPuzzleLevelBox");
  auto* level = new QSpinBox(&box);
  level->setObjectName(QStringLiteral("Level"));
  level->setRange(1, maker::kHighestMadeLevel);
  level->setValue(preset);
  LayOutField(box, LevelPrompt, LevelField, level, MakeButton);
  level->setFocus();
  level->selectAll();
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return level->value();
}

std::optional<maker::NewPuzzle> MakeNewPuzzle(QWidget* owner, int level, uint64_t seed, int quietTimeMs,
                                              const std::function<void(const maker::MakingProgress&)>& progress) {
  std::optional<maker::NewPuzzle> made;
  std::atomic<bool> finished = false;
  std::jthread making([&](std::stop_token stop) {
    made = maker::MakePuzzle(level, seed, stop, progress);
    finished = true;
  });

  // Quiet at first: most puzzles are made before the player could read a box.
  QElapsedTimer waited;
  waited.start();
  QEventLoop quiet;
  QTimer poll;
  poll.setInterval(PollMs);
  QObject::connect(&poll, &QTimer::timeout, &quiet, [&] {
    if (finished || waited.elapsed() >= quietTimeMs) quiet.quit();
  });
  poll.start();
  quiet.exec(QEventLoop::ExcludeUserInputEvents);
  poll.stop();
  if (finished) return made;

  QProgressDialog box(Text(MakingText), Text(CancelAnswer), 0, 0, owner);
  Titled(box, "MakingPuzzleBox");
  box.setWindowModality(Qt::WindowModal);
  box.setMinimumDuration(0);
  QObject::connect(&box, &QProgressDialog::canceled, &box, [&making] { making.request_stop(); });
  QObject::connect(&poll, &QTimer::timeout, &box, [&] {
    if (finished) box.accept();
  });
  poll.start();
  const bool madeInTime = box.exec() == QDialog::Accepted;
  poll.stop();
  if (madeInTime) return made;
  // キャンセル, Escape or the close box: the making stops, as it looks for that every few
  // milliseconds, and whatever it made meanwhile is dropped.
  making.request_stop();
  making.join();
  return std::nullopt;
}

std::optional<QString> AskPuzzleCode(QWidget* owner, const QString& preset) {
  QDialog box(owner);
  Titled(box, "PuzzleCodeBox");
  auto* code = new QLineEdit(preset, &box);
  code->setObjectName(QStringLiteral("Code"));
  // Wide enough for the longest code in the field's own font.
  code->setMinimumWidth(code->fontMetrics().horizontalAdvance(QString(MaxCodeLength + 2, QLatin1Char('W'))));
  code->selectAll();
  LayOutField(box, CodePrompt, CodeField, code, OpenButton);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return code->text();
}

}  // namespace pebron::ui
