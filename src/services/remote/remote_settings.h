#pragma once

#include <string>
#include <string_view>

#include "engine/core/listeners.h"

namespace vosk {

/// The outside service that holds values which can change without a new build. A getter gives `fallback` when the
/// service has no value of that type under the key.
class RemoteSettings {
public:
    /// Fresh values have been fetched.
    engine::Listeners<> Updated;

    virtual ~RemoteSettings() = default;

    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual std::string GetString(std::string_view key, const std::string& fallback) const = 0;
};

}  // namespace vosk
