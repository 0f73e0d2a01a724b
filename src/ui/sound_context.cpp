/*
 * Keeps the libcanberra context in a function-local static: the first call of SoundContext, from
 * any thread, makes it once, and every caller gets the same pointer until the program exits.
 */
#include "ui/sound_context.h"

#include <canberra.h>

#include "play/game_texts.h"

namespace pebron::ui {
namespace {

class OwnedContext {
 public:
  OwnedContext() {
    // A failed create is kept as null, which SoundContext hands on.
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      return;
    }
    // The list ends with nullptr; its result is ignored, and the context is kept either way.
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, GameName, CA_PROP_APPLICATION_ID, PEBRON_APP_ID,
                            CA_PROP_APPLICATION_ICON_NAME, PEBRON_APP_ID, nullptr);
  }
  ~OwnedContext() {
    if (context_) ca_context_destroy(context_);
  }
  OwnedContext(const OwnedContext&) = delete;
  OwnedContext& operator=(const OwnedContext&) = delete;

  ca_context* get() const { return context_; }

 private:
  ca_context* context_ = nullptr;
};

}  // namespace

ca_context* SoundContext() {
  static const OwnedContext context;
  return context.get();
}

}  // namespace pebron::ui
