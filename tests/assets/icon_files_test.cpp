// The icons in assets/, the window's two and the desktop's larger ones: each a round face on a
// transparent background, kept to 16 colours, with the yellow, black and red of the face; and
// the window's two are compiled into the program as resources, the same pictures.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

namespace pebron {
namespace {

struct IconCase {
  const char* name;
  const char* file_name;
  int size;
  const char* resource;  // the copy compiled into the program: the window's sizes only
};

void PrintTo(const IconCase& icon, std::ostream* out) { *out << icon.file_name; }

class IconFile : public ::testing::TestWithParam<IconCase> {
 protected:
  void SetUp() override {
    icon_ = QImage(QString(PEBRON_ASSETS_DIR) + GetParam().file_name);
    ASSERT_FALSE(icon_.isNull()) << GetParam().file_name << " does not load";
    pixels_ = icon_.convertToFormat(QImage::Format_ARGB32);
  }
  bool HasPixel(bool (*matches)(QColor)) const {
    for (int y = 0; y < pixels_.height(); ++y) {
      for (int x = 0; x < pixels_.width(); ++x) {
        if (matches(pixels_.pixelColor(x, y))) return true;
      }
    }
    return false;
  }

  QImage icon_;
  QImage pixels_;
};

TEST_P(IconFile, HasItsSize) {
  EXPECT_EQ(icon_.width(), GetParam().size);
  EXPECT_EQ(icon_.height(), GetParam().size);
}

TEST_P(IconFile, IsARoundFaceOnATransparentBackground) {
  const int last = GetParam().size - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
    EXPECT_EQ(pixels_.pixelColor(x, y).alpha(), 0) << "corner " << x << "," << y;
  }
  // The face reaches the edge of the 32-pixel icon; scaled up, the sliver of a pixel it leaves
  // there grows to a few pixels.
  const int edge = (GetParam().size - 1) / 32;
  const int middle = GetParam().size / 2;
  for (const auto& [x, y] :
       {std::pair{middle, middle}, {middle, edge}, {edge, middle}, {last - edge, middle}, {middle, last - edge}}) {
    EXPECT_EQ(pixels_.pixelColor(x, y).alpha(), 255) << "face at " << x << "," << y;
  }
}

// Every pixel is either fully transparent or fully opaque, and there are at most 16 of them
// in all, the transparent one included.
TEST_P(IconFile, KeepsToSixteenColours) {
  QSet<QRgb> colours;
  for (int y = 0; y < pixels_.height(); ++y) {
    for (int x = 0; x < pixels_.width(); ++x) {
      const QRgb pixel = pixels_.pixel(x, y);
      EXPECT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255) << "pixel " << x << "," << y;
      colours.insert(qAlpha(pixel) == 0 ? 0 : pixel);
    }
  }
  EXPECT_LE(colours.size(), 16);
  if (icon_.format() == QImage::Format_Indexed8) {
    EXPECT_LE(icon_.colorCount(), 16);
  }
}

TEST_P(IconFile, ShowsAYellowFaceWithBlackFeaturesAndARedMouth) {
  EXPECT_TRUE(HasPixel([](QColor c) { return c.alpha() == 255 && c.red() > 220 && c.green() > 190 && c.blue() < 100; }))
      << "yellow";
  EXPECT_TRUE(HasPixel([](QColor c) { return c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40; }))
      << "black";
  EXPECT_TRUE(HasPixel([](QColor c) { return c.alpha() == 255 && c.red() > 180 && c.green() < 60 && c.blue() < 60; }))
      << "red";
}

// The program compiles in the window's two sizes as resources: the same picture, pixel for pixel.
class WindowIcon : public IconFile {};

TEST_P(WindowIcon, IsCompiledIntoTheProgramUnchanged) {
  const QImage compiled(QString::fromUtf8(GetParam().resource));
  ASSERT_FALSE(compiled.isNull()) << GetParam().resource << " is not in the program";
  EXPECT_EQ(compiled.convertToFormat(QImage::Format_ARGB32), pixels_);
}

INSTANTIATE_TEST_SUITE_P(Assets, IconFile,
                         ::testing::Values(IconCase{"Large", "icon-32.png", 32, ":/icons/icon-32.png"},
                                           IconCase{"Small", "icon-16.png", 16, ":/icons/icon-16.png"},
                                           IconCase{"Desktop48", "icon-48.png", 48, nullptr},
                                           IconCase{"Desktop64", "icon-64.png", 64, nullptr},
                                           IconCase{"Desktop128", "icon-128.png", 128, nullptr},
                                           IconCase{"Desktop256", "icon-256.png", 256, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Assets, WindowIcon,
                         ::testing::Values(IconCase{"Large", "icon-32.png", 32, ":/icons/icon-32.png"},
                                           IconCase{"Small", "icon-16.png", 16, ":/icons/icon-16.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pebron
