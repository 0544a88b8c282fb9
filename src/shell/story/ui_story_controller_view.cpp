#include "shell/story/ui_story_controller.h"
#include "shell/ui/frame.h"

namespace vosk {

void UIStoryController::BuildView(Node& root) {
    using namespace ui;
    auto& story = root.Add<UIStoryController>();
    // The pages stand one above the other about the screen's middle; a taller screen spreads them further apart, so
    // that they and the line under them fill it.
    const float spread = 1 + 0.12F * TallScreenShare();
    const auto page = [spread](const char* picture, float y) {
        return Picture(picture).Tint(colors::White.WithAlpha(0)).Over(Center, {0, y * spread}).Do([](Node& node) {
            node.SetScale({1, 0.8F});
        });
    };
    Box({
            Backdrop("Images/Story/backdrop").As(FIELD(story.bg)),
            page("Images/Story/page1", 624).As(FIELD(story.page1)),
            page("Images/Story/page2", 72).As(FIELD(story.page2)),
            page("Images/Story/page3", -480).As(FIELD(story.page3)),
            Box({Outlined({}, Large).Over(Center, {0, -848 * spread}).Hidden().As(FIELD(story.textContent))})
                .Add<Button>()
                .Stretch()
                .As(FIELD(story.bkgImage)),
        })
        .Stretch()
        .Hidden()
        .Onto(root);
}

}  // namespace vosk
