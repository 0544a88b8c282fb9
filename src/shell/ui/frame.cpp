/*
 * Builds what surrounds a dialog's content: a full-size button behind it, a title and a close
 * button. DialogFrame makes a centred panel and ScreenFrame fills the screen; both leave the work
 * to a Do step that adds a BackgroundDialog to the root and fills its fields. The height helpers
 * turn the screen's height into a share by which list dialogs grow.
 */
#include "shell/ui/frame.h"

#include <algorithm>

#include "engine/ui/screen.h"

#include "shell/dialogs/background_dialog.h"
#include "shell/dialogs/content_dialog.h"

namespace vosk::ui {
namespace {

// The 56 on both sides takes 112 off the width: a dialog 960 wide leaves 848 for its content.
constexpr Insets FramePadding{56, 104, 56, 56};
constexpr float TallestScreen = 2340;

View Blur(BackgroundDialog& frame) {
    return Solid(colors::Clear).Add<Button>().Stretch().As(FIELD(frame.BackgroundBlur));
}

View Title(BackgroundDialog& frame, std::string text) {
    return Outlined(std::move(text), Large).As(FIELD(frame.Title1));
}

View CloseButton(BackgroundDialog& frame) {
    return IconButton("close", 104).As(FIELD(frame.ButtonClose));
}

}  // namespace

View DialogFrame(const FrameDef& def, View content) {
    return View().Stretch().Do([def, content](Node& root) mutable {
        auto& frame = root.Add<BackgroundDialog>();
        View close = CloseButton(frame).Over(TopRight, {-28, -12});
        // The button is hidden, not left out, so frame.ButtonClose is set either way.
        if (!def.closeButton) close.Hidden();

        // The frame and the content grow by tweens of their own, so they are siblings of the same size.
        View panel = Column({
            Box({
                    View().Backed("frame").CatchesTaps().Stretch().As(FIELD(frame.Background)),
                    Box({Title(frame, def.title).Stretch({32, 8, 32, 12})})
                        .Backed("title")
                        .CatchesTaps()
                        .Size(def.width - 240, 120)
                        .Over(Top, {0, -8})
                        .As(FIELD(frame.BackgroundTitle1)),
                    close,
                })
                .Stretch()
                .As(FIELD(frame.BackgroundGroup)),
            content.Named("ContentDialog").Add<ContentDialog>().Padding(FramePadding).Flex(def.height > 0 ? 1 : 0),
        });
        // Without a height the panel follows its content; with one, the Flex(1) above lets the
        // content take up the room that is left.
        if (def.height > 0) panel.Height(def.height);

        Box({Blur(frame), panel.Named("Panel").Width(def.width).At(Center, {0, -16})}).Onto(root);
    });
}

float TallScreenShare() {
    constexpr float DesignHeight = 1920;
    // A height of 2130 gives 210 / 420 = 0.5; the clamp holds shorter screens at 0 and taller ones
    // at 1.
    return std::clamp((engine::ScreenSize().y - DesignHeight) / (TallestScreen - DesignHeight), 0.0F, 1.0F);
}

float ListDialogHeight(float height) {
    constexpr float MostGrowth = 360;
    // At a share of 0.5 a height of 1000 becomes 1180.
    return height + MostGrowth * TallScreenShare();
}

View ScreenFrame(std::string title, std::string_view backdrop, View content) {
    // The backdrop becomes a View right away, so the lambda itself keeps no string_view whose text
    // may be gone when it runs.
    return View().Stretch().Do([title = std::move(title), picture = Backdrop(backdrop), content](Node& root) mutable {
        auto& frame = root.Add<BackgroundDialog>();
        Box({
                Blur(frame),
                picture.As(FIELD(frame.Background)),
                content.Named("ContentDialog").Add<ContentDialog>().Stretch(),
                Box({
                        Box({Title(frame, title).Stretch({32, 8, 32, 12})})
                            .Backed("title")
                            .Size(720, 112)
                            .As(FIELD(frame.BackgroundTitle1)),
                        CloseButton(frame).At(Right, {-24, 0}),
                    })
                    .Backed("hud_bar")
                    .CatchesTaps()
                    .Height(ScreenBarHeight)
                    .Span(Top, 0, -16)
                    .As(FIELD(frame.BackgroundGroup)),
            })
            .Onto(root);
    });
}

View Backdrop(std::string_view picture) {
    // On a screen 1920 high, 210 is cut off at the top and at the bottom.
    return View("Backdrop").Backed(picture).CatchesTaps().Height(TallestScreen).Span(Center);
}

}  // namespace vosk::ui
