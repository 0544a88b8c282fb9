/*
 * Fetches a picture from the web and swaps it into the node's image or sprite renderer, holding on
 * to it until another takes its place.
 */
#include "services/social/avatar_picture.h"

#include "engine/host/http.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"

namespace vosk {

void AvatarPicture::Load(std::string url, Callback onArrived) {
    if (!IsWebUrl(url)) return;
    const auto receive = [this, onArrived = std::move(onArrived)](std::shared_ptr<const Picture> picture) {
        // Without a picture the old one stays and onArrived is not called.
        if (!picture) return;
        Show(std::move(picture));
        Run(onArrived);
    };
    Delay(0, [this, url = std::move(url), receive] { Use<Http>().GetPicture(*this, url, receive); });
}

void AvatarPicture::Show(std::shared_ptr<const Picture> picture) {
    if (auto* image = GetNode().Get<Image>()) image->SetSprite(&picture->sprite);
    if (auto* renderer = GetNode().Get<SpriteRenderer>()) {
        // Whatever its resolution, it takes the room of the picture before it.
        renderer->SetSize(renderer->Size());
        renderer->SetSprite(&picture->sprite);
    }
    // The previous picture is let go only here, when neither component points to its sprite any
    // more.
    picture_ = std::move(picture);
}

}  // namespace vosk
