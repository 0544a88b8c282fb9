#pragma once

#include <string>

#include "platform/standins/stand_in_context.h"

namespace vosk {

/// What the three ad networks' stand-ins share: their settings in config.json, `ads.videoSeconds`, `ads.loadSeconds`
/// and, for each network by `key`, `ads.<key>.fail` (it never fills a video).
struct AdStandIn {
    AdStandIn(const StandInContext& context, std::string key, std::string name);

    /// An event for the playtest runner: `{"kind":"ad","network":key,"action":action}`.
    void Record(const char* action) const;

    EventLog& events;
    EventQueue& queue;
    std::string key;
    std::string name;  ///< As the player reads it.
    bool fails;
    double videoSeconds;
    double loadSeconds;
};

}  // namespace vosk
