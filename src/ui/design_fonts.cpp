#include "ui/design_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QtMath>
#include <algorithm>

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

// The families installed here, listed once: the list is the same for the whole run.
const QStringList& InstalledFamilies() {
  static const QStringList installed = QFontDatabase::families();
  return installed;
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

namespace {

// A design font, and the same font named by the face that draws it here.
struct MadeFont {
  QFont design;
  QFont drawing;
};

// Each font is made once: looking a face up is one of the dearest things the window does at
// start-up, and a caption is drawn with its font at every repaint.
//
// The drawing font names the substitute outright because Qt looks for it the long way: it
// finds no face of the design name, asks fontconfig for a list of fallback faces for that name
// (once for each writing system a caption uses), and only then tries the substitutes; and it
// asks again for the substitute it settles on. Those searches cost about 0.35 ms of the start.
const MadeFont& Made(const FontSpec& spec) {
  static QHash<QString, MadeFont> made;
  const QString family = QString::fromUtf8(spec.family);
  const QString key = family + u'/' + QString::number(spec.points) + (spec.bold ? u'b' : u'n');
  if (const auto found = made.constFind(key); found != made.constEnd()) return *found;

  const QStringList& installed = InstalledFamilies();
  const DesignFace* face = FindFace(family);
  const bool designInstalled = installed.contains(family);
  QFont font(family);
  font.setPixelSize(PointsToPixels(spec.points));
  font.setBold(spec.bold || (face && face->substituteBold && !designInstalled));
  font.setHintingPreference(QFont::PreferNoHinting);

  QFont drawing = font;
  if (face && !designInstalled) {
    const auto substitute = std::find_if(face->substitutes.begin(), face->substitutes.end(),
                                         [&installed](const QString& name) { return installed.contains(name); });
    if (substitute != face->substitutes.end()) drawing.setFamily(*substitute);
  }
  return *made.insert(key, {font, drawing});
}

}  // namespace

QFont DesignFont(const FontSpec& design) { return Made(design).design; }

QFont DrawingFont(const FontSpec& design) { return Made(design).drawing; }

double DesignBaseline(const FontSpec& design) {
  const DesignFace* face = FindFace(QString::fromUtf8(design.family));
  const double ascent = face ? face->ascent : JapaneseAscent;
  return ascent * PointsToPixels(design.points);
}

}  // namespace pebron::ui
