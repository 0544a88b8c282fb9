/*
 * Builds the workshop's help dialog, a column of four points that each pair a picture with a text.
 * All of its content is fixed.
 */
#include "data/constants/data_text.h"
#include "meta/info_point.h"
#include "meta/workshop/dialog_ws_info.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogWSInfo::BuildView(Node& root) {
    using namespace ui;
    // No piece needs binding, so the reference is dropped; the component must still be there for
    // its Start to set the title.
    root.Add<DialogWSInfo>();
    View content = Column({
        InfoPoint("Images/UI/workshop/chest1",
                  "Open chests to win parts of worker cards. Rarer chests hold rarer cards."),
        InfoPoint("level_arrow", "Parts level a card up. Each level raises its station's income in every mine."),
        InfoPoint("check", "Wear one card for each station: its workers dress in it at once."),
        InfoPoint(
            "Images/UI/workshop/chest3",
            "Rare cards also raise a continent, epic and legendary cards every mine. Watch videos for free chests!"),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_WS_INFO, .width = 960}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
