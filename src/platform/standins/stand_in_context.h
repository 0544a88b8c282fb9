#pragma once

#include "platform/config.h"
#include "platform/event_log.h"
#include "platform/profile.h"
#include "platform/standins/event_queue.h"

namespace vosk {

/// What every stand-in is given. All of it outlives them.
struct StandInContext {
    const Profile& profile;
    const Config& config;  ///< The whole of config.json; read it while starting up.
    EventLog& events;
    EventQueue& queue;
    bool headless = false;  ///< Nothing may reach the desktop.
};

}  // namespace vosk
