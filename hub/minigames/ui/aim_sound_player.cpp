#include "hub/minigames/ui/aim_sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "hub/minigames/aim_sounds.h"

namespace vopa::minigames {

AimSoundPlayer::AimSoundPlayer(std::filesystem::path dir, RandomSource& random)
    : dir_(std::move(dir)), random_(random), has_output_(!QMediaDevices::audioOutputs().isEmpty()) {}

AimSoundPlayer::~AimSoundPlayer() = default;

void AimSoundPlayer::play(std::string_view name) {
    try {
        const std::filesystem::path file = dir_ / sound_file_name(name);
        // A deleted file comes back at its next play, even with nothing to play it on.
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) ensure_aim_sounds(dir_, random_);
        if (!has_output_ || !std::filesystem::exists(file, ignored)) return;
        auto it = effects_.find(name);
        if (it == effects_.end()) {
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
            it = effects_.emplace(std::string(name), std::move(effect)).first;
        }
        if (playing_ != nullptr && playing_ != it->second.get()) playing_->stop();
        playing_ = it->second.get();
        playing_->stop();
        playing_->play();
    } catch (...) {
        // The game plays on without sound.
    }
}

}  // namespace vopa::minigames
