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
  // Whether its glyphs are hinted (fitted to the pixel grid). The brush face is a display face,
  // drawn at 21 pixels and up, where hinting changes nothing one can see; left unhinted, the
  // face needs none of the study FreeType makes of a face before hinting its first glyph (it
  // reads a hundred reference glyphs from all over the font file), which made the brush face
  // the dearest thing to open at start-up.
  bool hinted;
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

// The font of a control, with its design family name and its size in pixels.
QFont DesignFont(const FontSpec& design);

// The baseline of a caption in its design face, below the top of its label, in pixels.
double DesignBaseline(const FontSpec& design);

// Points at 96 dots per inch to pixels, rounded as the design's fonts were.
int PointsToPixels(double points);

}  // namespace pebron::ui
