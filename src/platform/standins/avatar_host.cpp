/*
 * A picture's URL decides its path: on the social graph host it is logged and answered with a
 * local sprite through the queue, while other pictures and posts go on to web_.
 */
#include "platform/standins/avatar_host.h"

#include "data/links.h"
#include "engine/assets/assets.h"
#include "platform/standins/local_social_network.h"

namespace vosk {

void AvatarHost::Post(const engine::Object& owner, Form form, std::function<void(const Reply&)> onReply) {
    web_.Post(owner, std::move(form), std::move(onReply));
}

void AvatarHost::GetPicture(const engine::Object& owner, std::string url,
                            std::function<void(std::shared_ptr<const engine::Picture>)> onPicture) {
    // The closing slash keeps out longer host names that merely begin the same way.
    if (!url.starts_with("https://" + Links::Current().socialGraphHost + "/")) {
        return web_.GetPicture(owner, std::move(url), std::move(onPicture));
    }
    events_.Record({"http", {{"url", url}}, "fields"});
    std::shared_ptr<engine::Picture> picture;
    if (const engine::Sprite* sprite = engine::FindSprite(network_.PictureAt(url))) {
        // Its pixels stay in their atlas.
        picture = std::make_shared<engine::Picture>(engine::Picture{.sprite = *sprite});
    }
    // Passes null when no sprite was found.
    queue_.Post(owner, [onPicture = std::move(onPicture), picture] { onPicture(picture); });
}

}  // namespace vosk
