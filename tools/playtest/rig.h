#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/application.h"
#include "platform/event_log.h"
#include "platform/files.h"
#include "platform/headless_device.h"
#include "platform/profile.h"
#include "platform/renderer.h"
#include "platform/viewport.h"
#include "platform/window.h"
#include "playtest/options.h"

namespace vosk::playtest {

/// The machine that the runner plays on: a profile, a virtual clock, and the game while it runs.
class Rig {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Rig(Options options);

    const Profile& GetProfile() const { return profile_; }
    Viewport GetViewport() const { return {options_.size, screen_}; }
    engine::Vec2 WindowSize() const { return options_.size; }
    EventLog& Events() { return events_; }

    bool IsRunning() const { return game_.has_value(); }
    void NeedRunning() const;
    /// Fails unless it runs.
    Application& Game();
    /// Boots, and returns after the first frame of `scene`.
    void Start(std::string_view scene);
    void Kill() { game_.reset(); }
    void Pause();

    static std::int64_t FramesIn(double seconds);
    void RunFrames(std::int64_t count);
    void FreezeClock(bool frozen) { clockFrozen_ = frozen; }
    void MoveClock(double seconds);
    /// The longest that one frame's update has taken since the last call, in seconds of real time.
    double TakeLongestFrame() { return std::exchange(longestFrame_, 0); }

    /// The saved game of a new player, as JSON. Not while the game runs.
    std::string FreshSavegame();
    /// Gives the file written, or nothing when the shot is skipped.
    std::optional<std::string> Shoot(std::string_view file);

private:
    Application::Host HostOn(const Profile& profile, EventLog& events);
    void WriteToPlayLog(std::string_view line);
    void LogStoreAccess(StoredPreferences::Access access, const engine::Preferences::Values& values,
                        const std::set<std::string>& keys);
    void AwaitRequests();
    /// Draws the frame, and fails if a canvas given as it was would now be drawn otherwise.
    void CheckDrawing();
    float PixelScale() const;

    Options options_;
    engine::Screen screen_;
    std::optional<TemporaryFolder> temporaryProfile_;
    Profile profile_;
    engine::ManualClock clock_;
    EventLog events_;
    HeadlessDevice device_;
    std::optional<Window> window_;  ///< Opened for the first shot.
    std::unique_ptr<Renderer> renderer_;
    std::optional<Application> game_;
    std::ofstream playLog_;

    bool clockFrozen_ = false;
    std::int64_t clockFrames_ = 0;
    int boots_ = 0;
    std::int64_t bootFrames_ = 0;  ///< Run since the last boot.
    int awaitedRequests_ = 0;
    double longestFrame_ = 0;
};

}  // namespace vosk::playtest
