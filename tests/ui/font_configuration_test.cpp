// The game's own font configuration: with it, fontconfig still finds every face that stands in
// for a design face, and draws them as the desktop does by default.
#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/design_fonts.h"

namespace {

// Sets up the game's font configuration once for the whole suite; every test then queries
// fontconfig's current configuration by passing nullptr as the config.
class FontConfigurationTest : public ::testing::Test {
 protected:
  // Both variables are cleared first: the last test shows that UseGameFontConfiguration refuses to
  // act while either one is set.
  static void SetUpTestSuite() {
    ::unsetenv("FONTCONFIG_FILE");
    ::unsetenv("FONTCONFIG_PATH");
    ASSERT_TRUE(pebron::ui::UseGameFontConfiguration());
  }

  // What fontconfig gives for a request of one family, as Qt asks for it.
  static FcPattern* Match(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Applies the configuration's match rules, then fontconfig's defaults, so the pattern is
    // completed as an application's request would be before the best font is picked.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // May return nullptr, which the callers check; the caller owns a non-null result and destroys
    // it.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
  }

  static std::string Family(FcPattern* font) {
    FcChar8* family = nullptr;
    // Reads only the first family of the matched font, and returns an empty string when it has
    // none.
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(family);
  }
};

// Qt lists the fonts fontconfig knows and picks the substitutes among them by family name.
TEST_F(FontConfigurationTest, ListsEverySubstituteOfTheDesignFaces) {
  for (const auto& face : pebron::ui::DesignFaces()) {
    for (const auto& substitute : face.substitutes) {
      const std::string family = substitute.toStdString();
      FcPattern* pattern = FcPatternCreate();
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
      // Only family and file are requested, because the test counts the listed fonts and reads
      // nothing else from them.
      FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
      FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
      ASSERT_NE(fonts, nullptr);
      EXPECT_GE(fonts->nfont, 1) << family << ", standing in for " << face.family;
      FcFontSetDestroy(fonts);
      FcObjectSetDestroy(fields);
      FcPatternDestroy(pattern);
    }
  }
}

TEST_F(FontConfigurationTest, DrawsWithGreyscaleAntialiasingAndSlightHinting) {
  FcPattern* match = Match("IPAPGothic");
  ASSERT_NE(match, nullptr);
  FcBool antialias = FcFalse;
  // Starting at -1, which is no hint style, means a value fontconfig never wrote cannot pass the
  // comparison.
  int hintStyle = -1;
  EXPECT_EQ(FcPatternGetBool(match, FC_ANTIALIAS, 0, &antialias), FcResultMatch);
  EXPECT_TRUE(antialias);
  EXPECT_EQ(FcPatternGetInteger(match, FC_HINT_STYLE, 0, &hintStyle), FcResultMatch);
  EXPECT_EQ(hintStyle, FC_HINT_SLIGHT);
  FcPatternDestroy(match);
}

TEST_F(FontConfigurationTest, GenericFamiliesGoToTheJapaneseGothics) {
  const std::pair<const char*, const char*> cases[] = {
      {"sans-serif", "IPAPGothic"}, {"serif", "IPAPGothic"}, {"monospace", "IPAGothic"}};
  // Each generic name is matched on its own, and a failure message names the generic name that did
  // not resolve.
  for (const auto& [generic, expected] : cases) {
    FcPattern* match = Match(generic);
    ASSERT_NE(match, nullptr) << generic;
    EXPECT_EQ(Family(match), expected) << generic;
    FcPatternDestroy(match);
  }
}

TEST_F(FontConfigurationTest, LeavesAConfigurationThePlayerChoseAlone) {
  // Sets one variable at a time and unsets it afterwards, so each pass tests a single variable.
  for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"}) {
    ::setenv(variable, "/nonexistent/fonts.conf", 1);
    EXPECT_FALSE(pebron::ui::UseGameFontConfiguration()) << variable;
    ::unsetenv(variable);
  }
}

}  // namespace
