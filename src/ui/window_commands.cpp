/*
 * Each command builds its window or message box on the stack over `owner` and runs it with exec().
 * It therefore returns only once the player has closed the window, which is destroyed on return.
 * Only the rules window is placed on the screen before it opens.
 */
#include "ui/window_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "ui/rules_window.h"
#include "ui/records_window.h"
#include "ui/picture_window.h"
#include "ui/secondary_layouts.h"

namespace pebron::ui {

void ShowRules(QWidget* owner) {
  RulesWindow window(owner);
  window.PlaceOnScreen();
  window.exec();
}

void ShowPlayHelp(QWidget* owner) {
  PictureWindow window(PlayHelpDesign, PlayHelpPicture, owner);
  window.exec();
}

void ShowEditorHelp(QWidget* owner) {
  PictureWindow window(EditorHelpDesign, EditorHelpPicture, owner);
  window.exec();
}

void ShowRecords(QWidget* owner, const StoredData& data) {
  RecordsWindow window(data, owner);
  window.exec();
}

QString VersionText() {
  return QStringLiteral("%1 Version %2\n\n%3")
      .arg(QString::fromUtf8(GameName), QStringLiteral(PEBRON_VERSION), QString::fromUtf8(VersionLine));
}

void ShowVersion(QWidget* owner) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(VersionCaption), VersionText(), QMessageBox::Ok, owner);
  // Plain text, so the version line is shown as written and never taken as rich text.
  box.setTextFormat(Qt::PlainText);
  // No icon, on the button either.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();
}

// Closing the last window ends the program's event loop.
void QuitGame() { QApplication::closeAllWindows(); }

}  // namespace pebron::ui
