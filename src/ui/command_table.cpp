/*
 * Builds the Qt form of the game's command rows once, on first use, and finds a row by its command
 * or by a key pressed.
 */
#include "ui/command_table.h"

#include <vector>

#include "game/command_table.h"

namespace pebron::ui {
namespace {

std::vector<CommandDesign> BuildTable() {
  std::vector<CommandDesign> table;
  for (const CommandRow& row : CommandRows())
    table.push_back({row.command, row.name, QString::fromStdString(row.caption), row.accessKey,
                     QKeySequence::listFromString(QString::fromLatin1(row.keys), QKeySequence::PortableText),
                     row.asksMore});
  return table;
}

const std::vector<CommandDesign>& Table() {
  static const std::vector<CommandDesign> table = BuildTable();
  return table;
}

}  // namespace

QString CommandDesign::MenuText() const {
  return QStringLiteral("%1(&%2)%3").arg(caption).arg(QLatin1Char(accessKey)).arg(asksMore ? QStringLiteral("…") : QString());
}

// The command's enum value is used as its index, so the game's rows must come in the order of
// Command's enumerators.
const CommandDesign& DesignOf(Command command) { return Table()[static_cast<int>(command)]; }

const CommandDesign* KeyCommand(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad flag is removed so that a keypad arrow matches the plain arrow's key sequence.
  const QKeySequence pressed(QKeyCombination(modifiers & ~Qt::KeypadModifier, static_cast<Qt::Key>(key)));
  for (const CommandDesign& design : Table())
    if (design.accessKey == 0 && design.keys.contains(pressed)) return &design;
  return nullptr;
}

}  // namespace pebron::ui
