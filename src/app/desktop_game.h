#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "engine/render/draw_list.h"
#include "platform/desktop_device.h"
#include "platform/event_log.h"
#include "platform/profile.h"
#include "platform/renderer.h"
#include "platform/system_clock.h"
#include "platform/window.h"

namespace vosk {

/// The game in a window, in real time.
class DesktopGame {
public:
    /// A bad set-up throws `std::runtime_error`.
    DesktopGame(const std::string& profileFolder, std::optional<engine::Vec2> windowSize, void (*registerGame)());

    /// Until the player quits.
    void Run();

private:
    /// Tells the game of a pause that began at `since` and that nobody announced.
    void PauseSince(engine::Ticks since);
    void Draw();
    /// Shows the frame last drawn, unless it is shown already.
    void ShowDrawn();

    // What may be amiss is looked at before a window opens.
    Profile profile_;
    Config config_;
    std::string assetFolder_;

    Window window_;
    std::unique_ptr<Renderer> renderer_;
    SystemClock clock_;
    EventLog events_;
    DesktopDevice device_;
    Application application_;
    engine::DrawList drawList_;
    bool loadingShown_ = false;
    bool drawnUnshown_ = false;
};

}  // namespace vosk
