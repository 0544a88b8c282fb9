#pragma once

#include "engine/core/preferences.h"
#include "platform/event_log.h"
#include "platform/viewport.h"
#include "playtest/json.h"

namespace vosk::playtest {

/// Each visible node that has a text or a tap action.
Json DescribeNodes(const Viewport& viewport);
Json Describe(const EventLog::Event& event);
Json Describe(const engine::Preferences& preferences);

}  // namespace vosk::playtest
