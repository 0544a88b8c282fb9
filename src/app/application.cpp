#include "app/application.h"

#include <fmt/core.h>

#include <chrono>

#include "app/provided.h"
#include "app/settings.h"
#include "app/stand_ins.h"
#include "data/data_manager.h"
#include "data/save/save_json.h"
#include "engine/assets/assets.h"
#include "engine/core/forward_clock.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/engine.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "platform/curl_http.h"
#include "platform/profile.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_font.h"
#include "platform/stored_preferences.h"

namespace vosk {
namespace {

constexpr double QuitWaitSeconds = 3;

}  // namespace

/// Each part may use those above it, from its constructor to its destructor.
struct Application::Parts {
    explicit Parts(const Host& host) : host(host) {}

    Host host;

    // The machine.
    Provided<Links> links{ReadLinks(host.config)};
    engine::Provide<engine::WallClock> playerClock{host.clock};
    engine::Provide<engine::Device> device{host.device};
    Provided<engine::Random> random{host.seed};
    Provided<engine::Assets> assets{host.assetFolder};
    Provided<engine::Font, SdlFont> font{host.assetFolder};
    Provided<engine::Audio, SdlAudio> audio{*assets, host.events};
    Provided<engine::Http, CurlHttp> http{host.events, ReadHttpLimits(host.config)};
    Provided<engine::Preferences, StoredPreferences> preferences{host.profile.PreferencesFile(), host.storeWatcher};

    // What outlives a reset of the game. The stand-ins read the rest of the settings, which are all read before the
    // saved game is, so that a faulty one stops the start with one line.
    Provided<CouponCommands> couponCommands{ReadCouponCommands(host.config)};
    StandIns standIns{host.profile, host.config, host.events, host.headless};
    Provided<DataManager> data;
    /// The game's time, from here on.
    Provided<engine::WallClock, engine::ForwardClock> clock{host.clock, data->SavegameData.LatestSeenTime};

    engine::Engine engine{host.screen};

    /// Work outside the game. It runs before each frame, and a few times a second while the game is paused.
    void Background() {
        clock->Now();  // Watched, paused or not, so that a clock set back still runs on with the player's.
        http->Wait(0);
        standIns.Background();
    }
};

Application::Application(const Host& host, void (*registerGame)()) : parts_(std::make_unique<Parts>(host)) {
    if (!host.headless) parts_->audio->OpenDevice();
    registerGame();
    engine::Scenes().Load("Begin");
}

Application::~Application() {
    parts_->preferences->Close();
}

void Application::Frame(double realSeconds) {
    parts_->Background();
    if (IsPaused()) return;
    parts_->http->Poll();
    parts_->standIns.Deliver(realSeconds);
    parts_->engine.Frame(realSeconds);
}

void Application::Draw(engine::DrawList& list) {
    parts_->engine.Draw(list);
}

void Application::Pause() {
    if (IsPaused()) return;
    engine::Inputs().CancelPointer();
    parts_->engine.Pause();
    parts_->audio->SetPaused(true);
}

void Application::Resume() {
    if (!IsPaused()) return;
    parts_->audio->SetPaused(false);
    parts_->engine.Resume();
}

bool Application::IsPaused() const {
    return parts_->engine.IsPaused();
}

void Application::Quit() {
    parts_->engine.Quit();
    parts_->audio->SetPaused(true);
    parts_->http->Wait(QuitWaitSeconds);
    parts_->preferences->Retry();
}

std::string Application::UnsavedProgress() const {
    const StoredPreferences& store = *parts_->preferences;
    if (store.Unwritten().empty()) return {};
    const auto minutes = std::chrono::round<std::chrono::minutes>(store.FailingFor()).count();
    const std::string span = minutes <= 1 ? "minute" : fmt::format("{} minutes", minutes);
    // On lines of their own: a message box need not wrap.
    return fmt::format(
        "Your progress of the last {} could not be saved,\nbecause {}, and is lost.\nWhat was saved before that is "
        "kept.",
        span, store.WriteFailure());
}

CurlHttp& Application::Requests() {
    return *parts_->http;
}

std::string Application::SavegameText() {
    return ToJson(parts_->data->SavegameData);
}

}  // namespace vosk
