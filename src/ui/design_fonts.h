// The fonts the window's design names, and the faces that stand in for them here.
//
// The design names four faces: a brush-script display face for the side panel ("江戸勘亭流"),
// two Japanese gothics ("ＭＳ ゴシック" fixed pitch, "ＭＳ Ｐゴシック" proportional) and a
// condensed bold Latin face ("Impact"). The code keeps those names and registers the faces of
// Debian's font packages as their substitutes, once, before the first widget: a machine that
// has a design face installed then uses it as designed.
//
// Sizes are set in pixels (points × 96 / 72), so text keeps its designed size whatever the
// logical DPI of the screen; the window scales as a whole on a high-DPI screen.
//
// The faces are drawn unhinted (not fitted to the pixel grid). At the game's sizes, 12 pixels
// and up and most captions 21 and up, hinting changes next to nothing one can see; but before
// hinting a face's first glyph FreeType studies the face, reading a hundred reference glyphs
// from all over its file, and it then hints every glyph it loads: a good part of the work of
// opening the window, and of its memory.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace pebron::ui {

inline constexpr const char* BrushFont = "江戸勘亭流";
inline constexpr const char* GothicFont = "ＭＳ ゴシック";
inline constexpr const char* ProportionalGothicFont = "ＭＳ Ｐゴシック";
inline constexpr const char* ImpactFont = "Impact";
// The window's own font, for the controls that name none: the proportional gothic of a
// Japanese desktop.
inline constexpr const char* WindowFont = ProportionalGothicFont;

// A font as the design gives it.
struct FontSpec {
  const char* family;
  double points;
  bool bold;
};

// One design face and what stands in for it.
struct DesignFace {
  const char* family;
  QStringList substitutes;  // tried in this order
  bool substituteBold;      // the substitute needs bold weight to look like the design face
  // Where the design face puts the baseline, below the top of a label, as a share of the font
  // size. The design placed its captions by these metrics; substitutes with taller line boxes
  // would otherwise sit too low in their labels.
  double ascent;
};

// The four design faces with their substitutes.
const QList<DesignFace>& DesignFaces();

// Registers the substitutes of every design face with Qt. Call it once, before the first
// widget is built; calling it again changes nothing.
void RegisterFontSubstitutes();

// The font of a control, with its design family name and its size in pixels. Qt draws it in
// the design face where that is installed, else in the first of its substitutes that is.
QFont DesignFont(const FontSpec& design);

// The baseline of a caption in its design face, below the top of its label, in pixels.
double DesignBaseline(const FontSpec& design);

// Points at 96 dots per inch to pixels, rounded as the design's fonts were.
int PointsToPixels(double points);

}  // namespace pebron::ui
