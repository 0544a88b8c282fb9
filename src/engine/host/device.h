#pragma once

#include <string>
#include <string_view>

namespace vosk::engine {

/// The small things that the game asks of the machine.
class Device {
public:
    virtual ~Device() = default;

    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake() = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    /// False when nothing could open it.
    virtual bool OpenUrl(std::string_view url) = 0;
    /// Made at random once for a profile; it outlives a wipe of the preferences.
    virtual std::string UniqueId() const = 0;
    virtual std::string PackageId() const = 0;
};

}  // namespace vosk::engine
