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

// Each font is made once: looking a face up is one of the dearest things the window does at
// start-up, and a caption is drawn with its font at every repaint.
QFont DesignFont(const FontSpec& design) {
  static QHash<QString, QFont> made;
  const QString family = QString::fromUtf8(design.family);
  const QString key = family + u'/' + QString::number(design.points) + (design.bold ? u'b' : u'n');
  if (const auto found = made.constFind(key); found != made.constEnd()) return *found;

  QFont font(family);
  font.setPixelSize(PointsToPixels(design.points));
  bool bold = design.bold;
  const DesignFace* face = FindFace(family);
  if (face && face->substituteBold && !InstalledFamilies().contains(family)) bold = true;
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  made.insert(key, font);
  return font;
}

// The substitute is looked up here, once, because Qt looks for it the long way: it finds no face
// of the design name, asks fontconfig for a list of fallback faces for that name (once for each
// writing system a caption uses), and only then tries the substitutes; and it asks again for
// the substitute it settles on. Those searches were a tenth of the work of opening the window.
QFont DrawingFont(const FontSpec& design) {
  static QHash<QString, QFont> made;
  const QString family = QString::fromUtf8(design.family);
  const QString key = family + u'/' + QString::number(design.points) + (design.bold ? u'b' : u'n');
  if (const auto found = made.constFind(key); found != made.constEnd()) return *found;

  QFont font = DesignFont(design);
  const QStringList& installed = InstalledFamilies();
  if (const DesignFace* face = FindFace(family); face && !installed.contains(family)) {
    const auto substitute = std::find_if(face->substitutes.begin(), face->substitutes.end(),
                                         [&installed](const QString& name) { return installed.contains(name); });
    if (substitute != face->substitutes.end()) font.setFamily(*substitute);
  }
  made.insert(key, font);
  return font;
}

double DesignBaseline(const FontSpec& design) {
  const DesignFace* face = FindFace(QString::fromUtf8(design.family));
  const double ascent = face ? face->ascent : JapaneseAscent;
  return ascent * PointsToPixels(design.points);
}

}  // namespace pebron::ui
