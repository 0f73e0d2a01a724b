#include "ui/event_sound_settings.h"

// GLib's headers before Qt's: Qt makes "signals" a keyword, and GIO has members of that name.
#include <gio/gio.h>

#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace pebron::ui {
namespace {

bool InKdeSession() {
  const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP");
  return desktops.split(':').contains("KDE");
}

// The user's kdeglobals first, then the system's defaults, as KDE layers them.
EventSoundSettings ReadKdeSettings() {
  EventSoundSettings settings;
  settings.theme = "ocean";
  const QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    const QSettings kdeglobals(*file, QSettings::IniFormat);
    settings.enabled = kdeglobals.value(QStringLiteral("Sounds/Enable"), settings.enabled).toBool();
    settings.theme = kdeglobals.value(QStringLiteral("Sounds/Theme"), QString::fromStdString(settings.theme))
                         .toString()
                         .toStdString();
  }
  return settings;
}

}  // namespace

struct EventSoundSettingsReader::GnomeSettings {
  GSettings* settings;
  ~GnomeSettings() { g_object_unref(settings); }
};

EventSoundSettingsReader::EventSoundSettingsReader() : kde_(InKdeSession()) {
  if (kde_) return;
  // GSettings ends the program on a schema that is not installed: look it up first.
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.sound", TRUE) : nullptr;
  if (!schema) return;
  if (g_settings_schema_has_key(schema, "event-sounds") && g_settings_schema_has_key(schema, "theme-name"))
    gnome_.reset(new GnomeSettings{g_settings_new_full(schema, nullptr, nullptr)});
  g_settings_schema_unref(schema);
}

EventSoundSettingsReader::~EventSoundSettingsReader() = default;

EventSoundSettings EventSoundSettingsReader::Read() const {
  if (kde_) return ReadKdeSettings();
  EventSoundSettings settings;
  if (!gnome_) return settings;
  settings.enabled = g_settings_get_boolean(gnome_->settings, "event-sounds");
  gchar* theme = g_settings_get_string(gnome_->settings, "theme-name");
  if (theme && *theme) settings.theme = theme;
  g_free(theme);
  return settings;
}

}  // namespace pebron::ui
