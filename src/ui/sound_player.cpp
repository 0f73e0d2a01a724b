/*
 * Maps each GameSound to its wave file and libcanberra event id, and runs every cache upload and
 * play as a task on a pool held to one thread. The caller returns at once, and the tasks run in
 * the order they were asked for. Each task gets the full path built on the caller's thread and
 * captured by value, so it reads nothing of the player.
 */
#include "ui/sound_player.h"

#include <canberra.h>

#include <QByteArray>
#include <QFile>

#include "ui/sound_context.h"

namespace pebron {
namespace {

struct SoundFile {
  const char* fileName;
  const char* eventId;
};

SoundFile FileOf(GameSound sound) {
  switch (sound) {
    case GameSound::StoneTaken:
      return {"PEBRON.wav", PEBRON_APP_ID ".stone-taken"};
    case GameSound::Cleared:
      return {"CLEAR.wav", PEBRON_APP_ID ".cleared"};
  }
  return {"", ""};
}

}  // namespace

const char* SoundFileName(GameSound sound) { return FileOf(sound).fileName; }
const char* SoundEventId(GameSound sound) { return FileOf(sound).eventId; }

// With one thread the pool acts as a queue: a play never starts before the uploads queued ahead of
// it.
SoundPlayer::SoundPlayer(const QString& folder) : folder_(folder) { thread_.setMaxThreadCount(1); }

SoundPlayer::~SoundPlayer() {
  thread_.clear();
  thread_.waitForDone();
}

void SoundPlayer::Cache() {
  if (cached_) return;
  // Set before anything is queued, so a second call queues nothing even while the first uploads
  // still wait.
  cached_ = true;
  for (GameSound sound : {GameSound::StoneTaken, GameSound::Cleared}) {
    const QByteArray path = QFile::encodeName(folder_ + QString::fromLatin1(SoundFileName(sound)));
    thread_.start([path, id = SoundEventId(sound)] {
      if (ca_context* context = ui::SoundContext())
        ca_context_cache(context, CA_PROP_EVENT_ID, id, CA_PROP_MEDIA_FILENAME, path.constData(), nullptr);
    });
  }
}

// "volatile": from the server's cache when the sound is there, else straight from its file.
void SoundPlayer::Play(GameSound sound) {
  const QByteArray path = QFile::encodeName(folder_ + QString::fromLatin1(SoundFileName(sound)));
  thread_.start([path, id = SoundEventId(sound)] {
    if (ca_context* context = ui::SoundContext())
      ca_context_play(context, 0, CA_PROP_EVENT_ID, id, CA_PROP_MEDIA_FILENAME, path.constData(),
                      CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr);
  });
}

}  // namespace pebron
