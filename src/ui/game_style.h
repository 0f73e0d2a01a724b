// The game's widget style: the desktop's own, with the menu bar's overflow picture read only
// when it is shown.
//
// Every menu bar keeps an overflow button (») for menus that do not fit; the game's three
// menus always fit its fixed-width window, so the button never shows. Its picture comes from
// a file of unstated format, for which Qt loads every image plugin it has (GIF, ICO, JPEG with
// its library) to ask each whether it can read the file: a tenth of the game's start-up, for a
// picture nobody sees.
#pragma once

#include <QProxyStyle>

namespace pebron::ui {

class GameStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace pebron::ui
