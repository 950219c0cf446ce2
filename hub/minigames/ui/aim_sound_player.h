// Plays the aim trainer's sound files without blocking: one loaded effect per sound, a new shot cuts
// the sound still playing. Silent without an audio output; never fails.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QSoundEffect;

namespace vopa::minigames {

class RandomSource;

class AimSoundPlayer {
  public:
    // `dir`: the sounds folder; missing files are made with `random` before they play.
    AimSoundPlayer(std::filesystem::path dir, RandomSource& random);
    ~AimSoundPlayer();

    void play(std::string_view name);

  private:
    std::filesystem::path dir_;
    RandomSource& random_;
    bool has_output_;
    std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace vopa::minigames
