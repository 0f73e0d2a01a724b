// The desktop's event-sound settings as the bell reads them: GNOME's through GSettings (kept in
// memory here: GSETTINGS_BACKEND=memory), KDE's from kdeglobals in folders of the test's own,
// each change read as soon as it is made.
#include "ui/event_sound_settings.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pebron::ui {

void PrintTo(const EventSoundSettings& s, std::ostream* out) {
  *out << (s.enabled ? "on" : "off") << ", theme \"" << s.theme << '"';
}

namespace {

using testing::TempFolder;

// Sets environment variables for as long as it lives.
class Environment {
 public:
  void Set(const char* name, const std::string& value) {
    const char* before = std::getenv(name);
    saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
    ::setenv(name, value.c_str(), 1);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first, it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first);
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(GnomeEventSoundSettings, AreReadAsSoonAsTheyChange) {
  Environment environment;
  environment.Set("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
  const EventSoundSettingsReader reader;
  EXPECT_EQ(reader.Read(), (EventSoundSettings{true, "freedesktop"}));

  GSettings* gnome = g_settings_new("org.gnome.desktop.sound");
  g_settings_set_boolean(gnome, "event-sounds", FALSE);
  g_settings_set_string(gnome, "theme-name", "Yaru");
  EXPECT_EQ(reader.Read(), (EventSoundSettings{false, "Yaru"}));
  g_settings_reset(gnome, "event-sounds");
  g_settings_reset(gnome, "theme-name");
  EXPECT_EQ(reader.Read(), (EventSoundSettings{true, "freedesktop"}));
  g_object_unref(gnome);
}

struct KdeCase {
  const char* name;
  const char* user;    // the user's kdeglobals; nullptr: none
  const char* system;  // the system's kdeglobals; nullptr: none
  EventSoundSettings expected;
};

void PrintTo(const KdeCase& c, std::ostream* out) { *out << c.name; }

class KdeEventSoundSettings : public ::testing::TestWithParam<KdeCase> {};

TEST_P(KdeEventSoundSettings, ComeFromKdeglobals) {
  TempFolder folder;
  std::filesystem::create_directories(folder.File("user"));
  std::filesystem::create_directories(folder.File("system"));
  if (GetParam().user) folder.Write("user/kdeglobals", GetParam().user);
  if (GetParam().system) folder.Write("system/kdeglobals", GetParam().system);
  Environment environment;
  environment.Set("XDG_CURRENT_DESKTOP", "KDE");
  environment.Set("XDG_CONFIG_HOME", folder.File("user"));
  environment.Set("XDG_CONFIG_DIRS", folder.File("system"));
  // GNOME's settings say otherwise, and are not what a KDE session follows.
  GSettings* gnome = g_settings_new("org.gnome.desktop.sound");
  g_settings_set_string(gnome, "theme-name", "Yaru");

  EXPECT_EQ(EventSoundSettingsReader().Read(), GetParam().expected);
  g_settings_reset(gnome, "theme-name");
  g_object_unref(gnome);
}

// A kdeglobals as Plasma writes it, with other groups, other "Theme" keys and KDE's own markers.
constexpr const char* PlasmaKdeglobals =
    "[$Version]\nupdate_info=filepicker.upd:filepicker-remove-old-previews-entry\n\n"
    "[General]\nColorScheme=BreezeDark\nTerminalApplication[$e]=$HOME/bin/term\n\n"
    "[Icons]\nTheme=breeze-dark\n\n"
    "[KDE]\nLookAndFeelPackage=org.kde.breezedark.desktop\n\n"
    "[Sounds]\nEnable=false\nTheme=freedesktop\n\n"
    "[WM]\nactiveBackground=39,44,49\n";

INSTANTIATE_TEST_SUITE_P(
    EventSoundSettings, KdeEventSoundSettings,
    ::testing::Values(KdeCase{"NoFileGivesKdesDefaults", nullptr, nullptr, {true, "ocean"}},
                      KdeCase{"TurnedOff", "[Sounds]\nEnable=false\n", nullptr, {false, "ocean"}},
                      KdeCase{"AsPlasmaWritesIt", PlasmaKdeglobals, nullptr, {false, "freedesktop"}},
                      KdeCase{"SystemDefaultsApply", "[General]\nColorScheme=Breeze\n",
                              "[Sounds]\nEnable=false\nTheme=oxygen\n", {false, "oxygen"}},
                      KdeCase{"TheUserOverridesTheSystem", "[Sounds]\nEnable=true\n",
                              "[Sounds]\nEnable=false\nTheme=oxygen\n", {true, "oxygen"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pebron::ui
