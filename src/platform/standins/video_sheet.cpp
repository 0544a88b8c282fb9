#include "platform/standins/video_sheet.h"

#include <cmath>

#include "engine/text/text.h"
#include "engine/time/frame_time.h"
#include "engine/ui/image.h"
#include "platform/standins/stand_in_sheet.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

using namespace ui;

constexpr float BobPixels = 18;
constexpr double BobHertz = 1.2;

View Screen() {
    return Box({
                   Solid(Color::Rgb(0x3A2A55)).Stretch(),
                   Icon("rays", 560).Tint(Color::Rgb(0xFFE071, 0.35F)).Over(Center),
                   Icon("Images/Icon", 240).Over(Center, {0, 24}).Named("Star"),
                   Outlined("Dig deeper. Hire a manager.", Normal).Tint(Sunny).Span(Bottom, 24, 32),
               })
        .Height(480);
}

}  // namespace

void VideoSheet::Open(Def def) {
    const std::string title = "A Video from " + def.network;
    View content = Column({
        Outlined(title, Large),
        Screen(),
        Bar({BarFill(Tone::Gold).Named("Progress"), Outlined({}, Small).Stretch({16, 0, 16, 0}).Named("Countdown")},
            56),
        TextButton("Close", Tone::Grey).Width(448).Named("ButtonClose"),
    });
    StandInSheet& sheet =
        StandInSheet::Open({"VideoSheet", "a video ad network", "It shows no real advertisement, and no one is paid."},
                           content.Spacing(32));
    sheet.GetNode().Add<VideoSheet>(std::move(def));
}

void VideoSheet::Update() {
    Node& root = GetNode();
    if (!finished_) {
        played_ += Time().realDelta;
        if (played_ >= def_.seconds) {
            // Also stops the clock above, so `onFinished` runs only once.
            finished_ = true;
            Run(def_.onFinished);
        }
    }

    const double left = std::max(def_.seconds - played_, 0.0);
    // After 3.2 of 5 seconds the bar stands at 0.64 and the text, rounded up, says "Reward in 2s".
    root.Find("Progress")->Get<Image>()->SetFillAmount(static_cast<float>(played_ / def_.seconds));
    root.Find("Countdown")
        ->Get<Text>()
        ->SetText(finished_ ? "Reward earned" : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + "s");
    // The star swings between 24 - 18 = 6 and 24 + 18 = 42, and stands still once `played_` stops.
    const float bob = BobPixels * static_cast<float>(std::sin(played_ * BobHertz * 2 * M_PI));
    root.Find("Star")->SetAnchoredPosition({0, 24 + bob});

    auto& button = *root.Find("ButtonClose")->Get<UIButtonController>();
    // Wired here because the component does not exist yet when `Open` builds the button.
    if (!button.OnClickCallback) button.OnClickCallback = [this] { Close(); };
    if (finished_ && button.GetText() != "Collect") {
        button.SetText("Collect");
        button.GetImage()->SetSprite(ButtonArt(Tone::Green));
    }
}

void VideoSheet::Close() {
    GetNode().Get<StandInSheet>()->Close();
    if (def_.onClosed) def_.onClosed(finished_);
}

}  // namespace vosk
