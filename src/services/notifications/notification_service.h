#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/wall_clock.h"

namespace vosk {

/// The device's service for notices that appear later, outside the game's window.
class NotificationService {
public:
    /// Shown beside the app's own icon.
    enum class SmallIcon { Bell, Clock, Dollar };

    struct Notice {
        engine::Ticks delay = 0;  ///< From now; one that is negative is due at once.
        std::string title;
        std::string text;
        engine::Color color;
        SmallIcon icon = SmallIcon::Bell;
        bool silent = false;
    };

    virtual ~NotificationService() = default;

    /// Gives an id that is never used again, in later runs either.
    virtual std::int64_t Schedule(const Notice& notice) = 0;
    /// An id that is no longer pending is harmless.
    virtual void Cancel(std::int64_t id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace vosk
