#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace pebron::ui {

namespace {

// The folders are fontconfig's own defaults (those of the desktop's fonts.conf). The rendering
// rules are the desktop's defaults, written the same way: appended to what is asked, so a
// request that sets them itself keeps its own.
constexpr const char* Configuration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>

  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
  </match>

  <!-- Text that names no face, or a generic one: the Japanese gothics first. -->
  <alias>
    <family>sans-serif</family>
    <prefer><family>IPAPGothic</family><family>DejaVu Sans</family></prefer>
  </alias>
  <alias>
    <family>serif</family>
    <prefer><family>IPAPGothic</family><family>DejaVu Serif</family></prefer>
  </alias>
  <alias>
    <family>monospace</family>
    <prefer><family>IPAGothic</family><family>DejaVu Sans Mono</family></prefer>
  </alias>
</fontconfig>
)";

bool PlayerChoseConfiguration() {
  return std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_PATH") != nullptr;
}

}  // namespace

bool UseGameFontConfiguration() {
  if (PlayerChoseConfiguration()) return false;
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return false;
  const bool made =
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(Configuration), FcTrue) &&
      FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
  // Once current, the configuration stays for the whole run: its reference is kept.
  if (!made) FcConfigDestroy(config);
  return made;
}

}  // namespace pebron::ui
