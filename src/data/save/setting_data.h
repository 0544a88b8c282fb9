#pragma once

#include "engine/core/listeners.h"

namespace vosk {

/// The player's switches. Every setter runs `OnValueChanged`.
class SettingData {
public:
    /// The one-time reward for opening the game's social page was paid.
    bool HasLikeFanpage() const { return hasLikeFanpage_; }
    bool Sound() const { return sound_; }
    bool Music() const { return music_; }
    bool Notification() const { return notification_; }

    void SetHasLikeFanpage(bool value) { Set(hasLikeFanpage_, value); }
    void SetSound(bool value) { Set(sound_, value); }
    void SetMusic(bool value) { Set(music_, value); }
    void SetNotification(bool value) { Set(notification_, value); }

    engine::Callback OnValueChanged;

private:
    friend struct StoredFields;

    void Set(bool& field, bool value) {
        field = value;
        engine::Run(OnValueChanged);
    }

    bool hasLikeFanpage_ = false;
    bool sound_ = true;
    bool music_ = true;
    bool notification_ = true;
};

}  // namespace vosk
