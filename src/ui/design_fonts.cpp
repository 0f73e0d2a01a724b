#include "ui/design_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QtMath>

namespace pebron::ui {

namespace {

// Japanese faces put the baseline at about 0.86 of the font size below the top of the line;
// the labels of the design are exactly one font size high for them. Impact's line starts a
// little above its font size.
constexpr double JapaneseAscent = 0.86;
constexpr double ImpactAscent = 1.01;

const DesignFace* FindFace(const QString& family) {
  for (const auto& face : DesignFaces())
    if (family == QString::fromUtf8(face.family)) return &face;
  return nullptr;
}

}  // namespace

const QList<DesignFace>& DesignFaces() {
  static const QList<DesignFace> faces = {
      {BrushFont, {"Reggae One", "AoyagiKouzanFontT"}, false, JapaneseAscent},
      {GothicFont, {"IPAGothic"}, false, JapaneseAscent},
      {ProportionalGothicFont, {"IPAPGothic"}, false, JapaneseAscent},
      {ImpactFont, {"DejaVu Sans Condensed"}, true, ImpactAscent},
  };
  return faces;
}

void RegisterFontSubstitutes() {
  for (const auto& face : DesignFaces())
    QFont::insertSubstitutions(QString::fromUtf8(face.family), face.substitutes);
  // The window's own font for everything that names none, the menus included: a Japanese
  // face, as on the desktop the game was designed for, so that the menu captions need no
  // fallback face.
  QApplication::setFont(DesignFont({WindowFont, 9, false}));
}

int PointsToPixels(double points) { return qRound(points * 96.0 / 72.0); }

QFont DesignFont(const FontSpec& design) {
  const QString family = QString::fromUtf8(design.family);
  const DesignFace* face = FindFace(family);
  QFont font(family);
  font.setPixelSize(PointsToPixels(design.points));
  font.setBold(design.bold || (face && face->substituteBold && !QFontDatabase::hasFamily(family)));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double DesignBaseline(const FontSpec& design) {
  const DesignFace* face = FindFace(QString::fromUtf8(design.family));
  const double ascent = face ? face->ascent : JapaneseAscent;
  return ascent * PointsToPixels(design.points);
}

}  // namespace pebron::ui
