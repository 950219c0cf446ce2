// The aim trainer's sounds through the system's own WAVE playback (no Qt Multimedia): playing a file
// cuts the one still playing.
#include "hub/minigames/ui/aim_sound_player.h"
#include "hub/platform/wave_sound.h"

namespace vopa::minigames {

namespace {

class SystemSoundOutput final : public AimSoundOutput {
  public:
    bool available() const override { return has_output_; }
    void play(std::string_view, const std::filesystem::path& file) override {
        platform::play_wave_file(file);
    }

  private:
    bool has_output_ = platform::has_wave_output();
};

}  // namespace

std::unique_ptr<AimSoundOutput> make_aim_sound_output() {
    return std::make_unique<SystemSoundOutput>();
}

}  // namespace vopa::minigames
