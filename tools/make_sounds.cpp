// Writes the game's two sounds, "PEBRON.wav" and "CLEAR.wav", into a folder:
//   make_sounds OUTDIR
// The copies in assets/ were made with it; run it again after changing how a sound is made.
#include <cstdio>
#include <fstream>
#include <string>

#include "sound_synthesis.h"
#include "wave_file.h"

namespace {

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds OUTDIR\n");
    return 2;
  }
  using namespace pebron::tools;
  const std::string folder = std::string(argv[1]) + "/";
  const bool written =
      WriteFile(folder + "PEBRON.wav", EncodeWave(StoneClick(), WaveSampleRate)) &&
      WriteFile(folder + "CLEAR.wav", EncodeWave(ClearJingle(), WaveSampleRate));
  return written ? 0 : 1;
}
