#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/screen.h"
#include "platform/config.h"
#include "platform/stored_preferences.h"

namespace vosk {

namespace engine {
class Device;
class WallClock;
struct DrawList;
}  // namespace engine
class CurlHttp;
class EventLog;
class Profile;

/// The whole game, wired together: the same for a player's window and for the playtest runner. One at a time.
/// Destroying it without `Quit` is like killing the process: nothing more is saved.
class Application {
public:
    /// What differs between the two. What it refers to must outlive the application.
    struct Host {
        const Profile& profile;
        Config config;
        std::string assetFolder;
        engine::WallClock& clock;
        engine::Device& device;
        EventLog& events;
        engine::Screen screen;
        std::uint64_t seed = 0;
        bool headless = false;  ///< Nothing may reach the desktop: no sound, no notice.
        StoredPreferences::Watcher storeWatcher;
    };

    /// `registerGame` registers the scenes and templates; the first frame then loads the scene "Begin". A bad set-up
    /// throws `std::runtime_error` with one line for the player.
    Application(const Host& host, void (*registerGame)());
    ~Application();

    /// Runs a frame. While paused it only does what goes on in the background.
    void Frame(double realSeconds);
    void Draw(engine::DrawList& list);

    void Pause();
    void Resume();
    bool IsPaused() const;
    /// Lets the game save, and gives its last uploads a bounded wait.
    /// Also tries a last time to write what a failed write left.
    void Quit();
    /// What the player should be told at the end, if a failed write left progress unsaved.
    std::string UnsavedProgress() const;

    CurlHttp& Requests();
    /// The live saved game as JSON.
    std::string SavegameText();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace vosk
