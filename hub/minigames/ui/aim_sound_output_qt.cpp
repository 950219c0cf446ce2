// The aim trainer's sounds through Qt Multimedia: one loaded effect per sound.
#include <map>
#include <string>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "hub/minigames/ui/aim_sound_player.h"

namespace vopa::minigames {

namespace {

// Keeps one QSoundEffect per sound name, made on that name's first play and reused after. It also
// remembers the effect started last, so the next play can stop it.
class QtSoundOutput final : public AimSoundOutput {
  public:
    // has_output_ is read once, when the object is built, from the list of audio outputs, so an
    // output device added later is never seen.
    bool available() const override { return has_output_; }

    void play(std::string_view name, const std::filesystem::path& file) override {
        // The map's std::less<> comparator lets the lookup take the string_view directly, without
        // building a std::string.
        auto it = effects_.find(name);
        if (it == effects_.end()) {
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
            // `file` is only read on a name's first play. Later plays of that name reuse the
            // effect's source even if a different path is passed.
            it = effects_.emplace(std::string(name), std::move(effect)).first;
        }
        // Stops the previous effect only when it is a different one. The stop on the next lines
        // restarts the same effect from its beginning instead of letting it run on.
        if (playing_ != nullptr && playing_ != it->second.get()) playing_->stop();
        playing_ = it->second.get();
        playing_->stop();
        playing_->play();
    }

  private:
    bool has_output_ = !QMediaDevices::audioOutputs().isEmpty();
    std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace

std::unique_ptr<AimSoundOutput> make_aim_sound_output() {
    return std::make_unique<QtSoundOutput>();
}

}  // namespace vopa::minigames
