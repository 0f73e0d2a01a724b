#include "ui/window_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "ui/form2.h"
#include "ui/form5.h"
#include "ui/picture_window.h"
#include "ui/secondary_layouts.h"

namespace pebron::ui {

void メニュールール_Click(QWidget* owner) {
  Form2 window(owner);
  window.PlaceOnScreen();
  window.exec();
}

void メニュー操作_Click(QWidget* owner) {
  PictureWindow window(Form3Design, Form3Image1, owner);
  window.exec();
}

void メニューエディタ操作_Click(QWidget* owner) {
  PictureWindow window(Form6Design, Form6Image1, owner);
  window.exec();
}

void メニュー記録表示_Click(QWidget* owner, const GameData& data) {
  Form5 window(data, owner);
  window.exec();
}

QString VersionText() {
  return QStringLiteral("ペブロン Version %1\n\n%2")
      .arg(QStringLiteral(PEBRON_VERSION), QStringLiteral("石を一筆で取りつくすパズルゲーム"));
}

void メニューバージョン_Click(QWidget* owner) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(VersionCaption), VersionText(), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  // No icon, on the button either.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();
}

// Closing the last window ends the program's event loop.
void メニュー終了_Click() { QApplication::closeAllWindows(); }

}  // namespace pebron::ui
