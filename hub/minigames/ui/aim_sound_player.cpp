#include "hub/minigames/ui/aim_sound_player.h"

#include "common/log.h"
#include "hub/minigames/aim_sounds.h"

namespace vopa::minigames {

AimSoundPlayer::AimSoundPlayer(std::filesystem::path dir, RandomSource& random)
    : dir_(std::move(dir)), random_(random), output_(make_aim_sound_output()) {}

AimSoundPlayer::~AimSoundPlayer() = default;

void AimSoundPlayer::play(std::string_view name) {
    try {
        const std::filesystem::path file = dir_ / sound_file_name(name);
        // A deleted file comes back at its next play, even with nothing to play it on.
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) ensure_aim_sounds(dir_, random_);
        if (!output_->available() || !std::filesystem::exists(file, ignored)) return;
        output_->play(name, file);
    } catch (...) {
        // The game plays on without sound.
        log::warning("minigames", "aim sound not played: " + log::current_exception_text());
    }
}

}  // namespace vopa::minigames
