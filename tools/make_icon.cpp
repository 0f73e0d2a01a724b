// Draws the game's icon, a yellow smiling face with black eyes and outline and a red mouth on
// a transparent background, in the sizes the window and the desktop use:
//   make_icon OUTDIR      writes OUTDIR/icon-SIZE.png for SIZE 16, 32, 48, 64, 128 and 256
// The copies in assets/ were made with it: the window reads the 16 and 32 pixel ones from the
// program's resources, and the install puts them all in the desktop's icon theme.
//
// Every size keeps to one palette of 16 entries (one of them transparent), as an icon of
// this kind has. The face from 32 pixels up is painted smoothly at eight times its size and
// every pixel is then given the palette colour nearest to its average, which keeps the curves
// round but the pixels clean. At 16 pixels that leaves a blur, so the small face is drawn pixel
// by pixel instead.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QVector>
#include <cstdio>

namespace {

// The palette, with the letter each colour has in the hand-drawn small face.
struct PaletteEntry {
  char letter;
  QRgb colour;
};
constexpr PaletteEntry Palette[] = {
    {'.', qRgba(0, 0, 0, 0)},       // background
    {'#', qRgb(0, 0, 0)},           // outline and eyes
    {'o', qRgb(0x5C, 0x44, 0x00)},  // where the outline meets the face
    {'d', qRgb(0xC8, 0x88, 0x00)},  // the face's shaded edge
    {'g', qRgb(0xF2, 0xB8, 0x00)},  // the face, turning away from the light
    {'y', qRgb(0xFF, 0xDC, 0x1E)},  // the face
    {'l', qRgb(0xFF, 0xF0, 0x80)},  // the face, catching the light
    {'r', qRgb(0xE8, 0x14, 0x14)},  // the mouth
    {'m', qRgb(0x9C, 0x00, 0x00)},  // the mouth's shadow
};
constexpr int PaletteSize = sizeof(Palette) / sizeof(Palette[0]);
static_assert(PaletteSize <= 16, "the icon keeps to 16 colours");

QVector<QRgb> ColourTable() {
  QVector<QRgb> table;
  for (const PaletteEntry& entry : Palette) table.push_back(entry.colour);
  return table;
}

QImage BlankIcon(int size) {
  QImage icon(size, size, QImage::Format_Indexed8);
  icon.setColorTable(ColourTable());
  icon.fill(0);
  return icon;
}

// The opaque palette entry nearest in colour.
int NearestOpaqueIndex(int red, int green, int blue) {
  int best = 1;
  long best_distance = -1;
  for (int i = 1; i < PaletteSize; ++i) {
    const long dr = red - qRed(Palette[i].colour);
    const long dg = green - qGreen(Palette[i].colour);
    const long db = blue - qBlue(Palette[i].colour);
    const long distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;  // green counts most to the eye
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

// The face, in the pixels of a 32 × 32 icon (larger icons scale the canvas).
void PaintLargeFace(QPainter& painter) {
  painter.setPen(Qt::NoPen);

  painter.setBrush(QColor(Palette[1].colour));
  painter.drawEllipse(QPointF(16, 16), 15.6, 15.6);

  QRadialGradient light(QPointF(9.0, 7.5), 23.0);
  light.setColorAt(0.00, QColor(0xFF, 0xF4, 0x90));
  light.setColorAt(0.12, QColor(0xFF, 0xF0, 0x80));
  light.setColorAt(0.32, QColor(0xFF, 0xDC, 0x1E));
  light.setColorAt(0.70, QColor(0xF4, 0xBC, 0x00));
  light.setColorAt(1.00, QColor(0xC0, 0x80, 0x00));
  painter.setBrush(light);
  painter.drawEllipse(QPointF(16, 16), 14.2, 14.2);

  painter.setBrush(QColor(Palette[1].colour));
  painter.drawEllipse(QPointF(11.5, 11.5), 1.8, 3.0);
  painter.drawEllipse(QPointF(20.5, 11.5), 1.8, 3.0);

  // An open smile: a gently curved upper lip over a round lower one, outlined in black.
  auto smile = [](double inset) {
    QPainterPath path;
    path.moveTo(7.6 + inset, 17.6 + inset * 0.6);
    path.quadTo(16.0, 19.6 + inset, 24.4 - inset, 17.6 + inset * 0.6);
    path.cubicTo(23.6 - inset, 24.4 - inset, 8.4 + inset, 24.4 - inset, 7.6 + inset, 17.6 + inset * 0.6);
    return path;
  };
  painter.setBrush(QColor(Palette[1].colour));
  painter.drawPath(smile(0.0));
  painter.setBrush(QColor(Palette[7].colour));
  painter.drawPath(smile(1.2));
}

QImage LargeIcon(int size) {
  constexpr int oversample = 8;
  QImage smooth(size * oversample, size * oversample, QImage::Format_ARGB32_Premultiplied);
  smooth.fill(Qt::transparent);
  {
    QPainter painter(&smooth);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(oversample * size / 32.0, oversample * size / 32.0);
    PaintLargeFace(painter);
  }

  QImage icon = BlankIcon(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      long alpha = 0, red = 0, green = 0, blue = 0;
      for (int sy = 0; sy < oversample; ++sy) {
        const auto* line = reinterpret_cast<const QRgb*>(smooth.constScanLine(y * oversample + sy));
        for (int sx = 0; sx < oversample; ++sx) {
          const QRgb p = line[x * oversample + sx];
          alpha += qAlpha(p);
          red += qRed(p);
          green += qGreen(p);
          blue += qBlue(p);
        }
      }
      // A pixel mostly outside the face stays transparent; the rest take the colour they
      // average to (the sums are premultiplied, so dividing by alpha undoes that).
      if (alpha * 2 < 255L * oversample * oversample) continue;
      icon.setPixel(x, y, NearestOpaqueIndex(static_cast<int>(red * 255 / alpha),
                                             static_cast<int>(green * 255 / alpha),
                                             static_cast<int>(blue * 255 / alpha)));
    }
  }
  return icon;
}

// The small face, pixel by pixel, in the palette's letters.
constexpr const char* SmallFace[16] = {
    ".....######.....",
    "...##lllyyy##...",
    "..#llllyyyyyy#..",
    ".#lllyyyyyyyyy#.",
    ".#lly##yy##yyg#.",
    "#llyy##yy##yyyg#",
    "#lyyy##yy##yyyg#",
    "#lyyyyyyyyyyyyg#",
    "#yyyyyyyyyyyyyg#",
    "#yy##########gg#",
    "#yy#rrrrrrrr#gd#",
    ".#yy#rrrrrr#gd#.",
    ".#yyy#rrrr#ggd#.",
    "..#yyy####ggd#..",
    "...##yyggdd##...",
    ".....######.....",
};

QImage SmallIcon() {
  QImage icon = BlankIcon(16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      for (int i = 0; i < PaletteSize; ++i) {
        if (Palette[i].letter == SmallFace[y][x]) icon.setPixel(x, y, i);
      }
    }
  }
  return icon;
}

bool Save(const QImage& icon, const QString& path) {
  if (!icon.save(path, "PNG")) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon OUTDIR\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
  const QImage small = SmallIcon();
  const QImage large = LargeIcon(32);
  bool written = Save(small, folder + "icon-16.png") && Save(large, folder + "icon-32.png");
  for (int size : {48, 64, 128, 256}) {
    written = written && Save(LargeIcon(size), folder + "icon-" + QString::number(size) + ".png");
  }
  return written ? 0 : 1;
}
