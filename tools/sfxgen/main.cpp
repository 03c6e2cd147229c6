// sfxgen OUTPUT_DIR: synthesises every sound of the game as mono 16-bit WAV files.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Effects.h"
#include "Music.h"
#include "WavWriter.h"

namespace {

// Pairs a path under the output directory with a deferred synthesis call and the rate its samples
// are made at.
struct Output {
  std::string file;
  std::function<sfx::Buffer()> make;
  int rate;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen OUTPUT_DIR\n");
    return 1;
  }
  const std::filesystem::path dir = argv[1];
  using namespace sfx;
  const int sfxRate = kRate;
  // Music is rendered at half the effects rate. WriteWav does not resample, it only puts the rate
  // in the header, so a wrong value here would play a loop at the wrong speed and pitch.
  const int musicRate = kRate / 2;
  const std::vector<Output> outputs = {
      {"fight.wav", MakeFight, sfxRate},
      {"select.wav", MakeSelect, sfxRate},
      {"win.wav", MakeWin, sfxRate},
      {"NoMana.wav", MakeNoMana, sfxRate},
      {"CardSide1.wav", [] { return MakeCardSide(0); }, sfxRate},
      {"CardSide2.wav", [] { return MakeCardSide(1); }, sfxRate},
      {"CardSide3.wav", [] { return MakeCardSide(2); }, sfxRate},
      {"endTurn.wav", MakeEndTurn, sfxRate},
      {"attack.wav", MakeAttack, sfxRate},
      {"heal.wav", MakeHeal, sfxRate},
      {"trap.wav", MakeTrap, sfxRate},
      {"music/menu.wav", MakeMenuMusic, musicRate},
      {"music/map.wav", MakeMapMusic, musicRate},
      {"music/fight.wav", MakeFightMusic, musicRate},
      {"music/win.wav", MakeWinMusic, musicRate},
      {"music/loading.wav", MakeLoadingMusic, musicRate},
  };
  try {
    // Creates the output directory as well when it is absent, and accepts existing ones. It has to
    // come first because opening a file stream does not create folders.
    std::filesystem::create_directories(dir / "music");
    size_t total = 0;
    for (const Output& o : outputs) {
      // Each buffer is a temporary, so only one finished sound is held at a time.
      const WavStats stats = WriteWav((dir / o.file).string(), o.make(), o.rate);
      total += stats.bytes;
      std::printf("%-20s %6.2f s  peak %.3f  %7zu bytes\n", o.file.c_str(), stats.seconds, stats.peak, stats.bytes);
    }
    std::printf("total %zu bytes\n", total);
  } catch (const std::exception& e) {
    // Files written before the failure stay on disk.
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
