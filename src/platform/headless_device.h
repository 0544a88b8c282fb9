#pragma once

#include <string>

#include "engine/host/device.h"

namespace vosk {

class EventLog;
class Profile;

/// A device with no desktop behind it: it has an id and a clipboard of its own, and only records what it should open.
class HeadlessDevice : public engine::Device {
public:
    HeadlessDevice(const Profile& profile, EventLog& events);

    int FrameRate() const { return frameRate_; }

    void SetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake() override {}
    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(std::string_view text) override;
    bool OpenUrl(std::string_view url) override;
    std::string UniqueId() const override { return uniqueId_; }
    std::string PackageId() const override { return "org.example.voskmines"; }

private:
    EventLog& events_;
    std::string uniqueId_;
    std::string clipboard_;
    int frameRate_ = 60;
};

/// `bytes` bytes from the system's source of randomness, as hexadecimal digits. Fit for ids and secrets.
std::string RandomHex(int bytes);

}  // namespace vosk
