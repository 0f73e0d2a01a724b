// The looks a control of the window's design can take: a fixed colour or one of the
// platform's system colours, and the alignment of its caption.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRgb>

namespace pebron::ui {

struct Colour {
  enum class Kind { Rgb, ButtonFace, ButtonText, WindowText, Transparent };
  Kind kind = Kind::Transparent;
  QRgb rgb = 0;
  bool operator==(const Colour&) const = default;
};
constexpr Colour Rgb(QRgb rgb) { return {Colour::Kind::Rgb, 0xFF000000 | rgb}; }
inline constexpr Colour ButtonFace{Colour::Kind::ButtonFace, 0};
inline constexpr Colour ButtonText{Colour::Kind::ButtonText, 0};
inline constexpr Colour WindowText{Colour::Kind::WindowText, 0};
inline constexpr Colour Transparent{Colour::Kind::Transparent, 0};

// The colour to paint with: system colours come from the palette.
inline QColor ResolveColour(const Colour& colour, const QPalette& palette) {
  switch (colour.kind) {
    case Colour::Kind::Rgb: return QColor::fromRgb(colour.rgb);
    case Colour::Kind::ButtonFace: return palette.color(QPalette::Button);
    case Colour::Kind::ButtonText: return palette.color(QPalette::ButtonText);
    case Colour::Kind::WindowText: return palette.color(QPalette::WindowText);
    case Colour::Kind::Transparent: break;
  }
  return Qt::transparent;
}

enum class Align { Left, Centre };

// The title panel with the game's name, the same in the main window and in the rules window.
inline constexpr QRgb TitlePanel = 0xC0C0FF;
inline constexpr QRgb TitleText = 0x000040;

}  // namespace pebron::ui
