// Plays the aim trainer's sound files without blocking: one loaded effect per sound, a new shot cuts
// the sound still playing. Silent without an audio output; never fails.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace vopa::minigames {

class RandomSource;

// What plays the files: Qt Multimedia (aim_sound_output_qt.cpp), or the system's own WAVE playback where
// Qt has no multimedia module (aim_sound_output_system.cpp).
class AimSoundOutput {
  public:
    virtual ~AimSoundOutput() = default;
    virtual bool available() const = 0;
    // Cuts the sound still playing and starts `file` (known as `name`).
    virtual void play(std::string_view name, const std::filesystem::path& file) = 0;
};

std::unique_ptr<AimSoundOutput> make_aim_sound_output();

class AimSoundPlayer {
  public:
    // `dir`: the sounds folder; missing files are made with `random` before they play.
    AimSoundPlayer(std::filesystem::path dir, RandomSource& random);
    ~AimSoundPlayer();

    void play(std::string_view name);

  private:
    std::filesystem::path dir_;
    RandomSource& random_;
    std::unique_ptr<AimSoundOutput> output_;
};

}  // namespace vopa::minigames
