#include "meta/workshop/dialog_ws_info.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

ui::View Point(std::string_view icon, std::string text) {
    using namespace ui;
    return Strip({Icon(icon, 96), Paragraph(std::move(text), Small).Flex()}).Spacing(24);
}

}  // namespace

void DialogWSInfo::BuildView(Node& root) {
    using namespace ui;
    root.Add<DialogWSInfo>();
    View content = Column({
        Point("Images/UI/workshop/chest1", "Open chests to win parts of worker cards. Rarer chests hold rarer cards."),
        Point("level_arrow", "Parts level a card up. Each level raises its station's income in every mine."),
        Point("check", "Wear one card for each station: its workers dress in it at once."),
        Point("Images/UI/workshop/chest3",
              "Rare cards also raise a continent, epic and legendary cards every mine. Watch videos for free chests!"),
    });
    DialogFrame({.title = "Workshop Information", .width = 960}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
