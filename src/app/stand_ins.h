#pragma once

#include "app/provided.h"
#include "platform/standins/avatar_host.h"
#include "platform/standins/local_admob.h"
#include "platform/standins/local_analytics.h"
#include "platform/standins/local_audience_network.h"
#include "platform/standins/local_notifications.h"
#include "platform/standins/local_remote_settings.h"
#include "platform/standins/local_social_network.h"
#include "platform/standins/local_store.h"
#include "platform/standins/local_vidlark.h"

namespace vosk {

/// Provides a local stand-in for each outside service. They outlive a reset of the game.
class StandIns {
public:
    StandIns(const Profile& profile, const Config& config, EventLog& events, bool headless)
        : context_{profile, config, events, queue_, headless} {}

    /// What goes on while the game is paused too.
    void Background() { notifications_->ShowDue(); }

    /// Hands the game what has happened since its last frame.
    void Deliver(double realSeconds) {
        remoteSettings_->Advance(realSeconds);
        queue_.Deliver(realSeconds);
    }

private:
    EventQueue queue_;
    StandInContext context_;

    Provided<AnalyticsService, LocalAnalytics> analytics_{context_};
    Provided<RemoteSettings, LocalRemoteSettings> remoteSettings_{context_};
    Provided<NotificationService, LocalNotifications> notifications_{context_};
    Provided<SocialNetwork, LocalSocialNetwork> social_{context_};
    Provided<engine::Http, AvatarHost> avatars_{context_, *social_, engine::Use<engine::Http>()};
    Provided<AdmobRewardedVideo, LocalAdmob> admob_{context_};
    Provided<AudienceNetwork, LocalAudienceNetwork> audienceNetwork_{context_};
    Provided<VidlarkAds, LocalVidlark> vidlark_{context_};
    Provided<Store, LocalStore> store_{context_};
};

}  // namespace vosk
