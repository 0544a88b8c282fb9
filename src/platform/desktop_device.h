#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/headless_device.h"

namespace vosk {

/// The device of a player at a desktop, with its clipboard, its screen saver and its browser. It needs a `Window`.
class DesktopDevice final : public HeadlessDevice {
public:
    using HeadlessDevice::HeadlessDevice;

    void KeepScreenAwake() override;
    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    bool OpenUrl(std::string_view url) override;

private:
    std::vector<pid_t> openers_;  ///< Programs that were started and not yet seen to end.
};

}  // namespace vosk
