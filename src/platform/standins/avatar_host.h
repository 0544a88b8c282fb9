#pragma once

#include "engine/host/http.h"
#include "platform/standins/stand_in_context.h"

namespace vosk {

class LocalSocialNetwork;

/// The web as the game sees it: pictures on the social network's host come from the stand-in, and all else from `web`.
class AvatarHost final : public engine::Http {
public:
    AvatarHost(const StandInContext& context, const LocalSocialNetwork& network, engine::Http& web)
        : events_(context.events), queue_(context.queue), network_(network), web_(web) {}

    void Post(const engine::Object& owner, Form form, std::function<void(const Reply&)> onReply) override;
    void GetPicture(const engine::Object& owner, std::string url,
                    std::function<void(std::shared_ptr<const engine::Picture>)> onPicture) override;

private:
    EventLog& events_;
    EventQueue& queue_;
    const LocalSocialNetwork& network_;
    engine::Http& web_;
};

}  // namespace vosk
