#include "platform/standins/stand_in_sheet.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "shell/ui/layers.h"

namespace vosk {
namespace {

using namespace ui;

constexpr float SlideSeconds = 0.15F;
constexpr float SlideDistance = 160;
constexpr float RestingHeight = 48;  ///< Above the screen's lower edge.
constexpr Color Dimmed = Color::Rgb(0x140B1A, 0.7F);
constexpr Color Lilac = Color::Rgb(0xCFC2F2);

View Answer(std::string caption, Tone tone, Callback action) {
    return TextButton(std::move(caption), tone)
        .Flex()
        .Set<UIButtonController>([action = std::move(action)](UIButtonController& button) {
            // `Close` destroys the node only with the frame, so the button and this callback
            // outlive that call and `action` can still run.
            button.OnClickCallback = [&button, action] {
                button.GetNode().GetInParents<StandInSheet>()->Close();
                Run(action);
            };
        });
}

View Tape() {
    return Box({Plate({Outlined("STAND-IN").Tint(Sunny)}).Padding(40, 4)}).Backed("Images/UI/Online/tape").Height(88);
}

}  // namespace

StandInSheet& StandInSheet::Open(const StandInSheetDef& def, View content) {
    const std::string notice = "This is a local stand-in for " + def.service + ". " + def.note;
    // Set by `As` while the tree is built; null until then.
    Node* panel = nullptr;
    Node& root = Build(def.name, nullptr, [&](Node& node) {
        Box({
                Solid(Dimmed).CatchesTaps().Stretch(),
                Column({Tape(), SheetText(notice, Small).Tint(Lilac), content})
                    .Backed("panel")
                    .Spacing(32)
                    .Padding({48, 40, 48, 48})
                    .Width(1016)
                    .At(Bottom, {0, RestingHeight - SlideDistance})
                    .As(panel, "Panel"),
            })
            .Add<Canvas>(layers::StandInSheets)
            .Add<StandInSheet>()
            .Onto(node);
    });
    Scenes().KeepAcrossLoads(root);
    auto& sheet = *root.Get<StandInSheet>();
    // The panel rises from 48 - 160 = -112 to 48 in 0.15 seconds.
    sheet.Animate(*panel).AnchoredMoveY(RestingHeight, SlideSeconds);
    return sheet;
}

void StandInSheet::Close() {
    // Destruction waits for the frame to end, so the sheet is switched off first.
    GetNode().SetActive(false);
    GetNode().Destroy();
}

View ui::SheetText(std::string text, float size) {
    return Paragraph(std::move(text), size).Tint(Cream);
}

View ui::SheetAnswers(std::string accept, Callback onAccept, Callback onCancel) {
    return Row({
                   Answer("Cancel", Tone::Grey, std::move(onCancel)).Named("ButtonCancel"),
                   Answer(std::move(accept), Tone::Green, std::move(onAccept)).Named("ButtonAccept"),
               })
        .Spacing(32);
}

}  // namespace vosk
