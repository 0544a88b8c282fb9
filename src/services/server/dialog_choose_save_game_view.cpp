/*
 * Lays out the choice as a paragraph above two cards of the same make. Each card adds its own
 * content component and binds its text and button to it; the outer view then binds both components
 * to the dialog, which fills them when shown.
 */
#include "services/server/dialog_choose_save_game.h"
#include "services/server/dialog_choose_save_game_content.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

void Loosen(Text& text) {
    // Works on a copy of the style and sets it back whole, so the other settings stay.
    TextStyle style = text.Style();
    style.lineSpacing = 1.45F;
    text.SetStyle(style);
}

View SavegameCard(std::string_view icon, std::string caption) {
    // `icon` is captured as a view, so its text must outlive the callback, as the literals passed
    // below do.
    return View().Flex().Height(816).Do([icon, caption = std::move(caption)](Node& node) {
        auto& card = node.Add<DialogChooseSaveGameContent>();
        Box({
                MenuIcon(icon, 128).At(Top, {0, -24}),
                Label().AlignLeft().Set<Text>(Loosen).Stretch({36, 152, 36, 168}).As(FIELD(card.ContentText)),
                TextButton(caption).Span(Bottom, 32, 28).As(FIELD(card.ButtonSave)),
            })
            .Backed("card")
            .Onto(node);
    });
}

}  // namespace

void DialogChooseSaveGame::BuildView(Node& root) {
    auto& dialog = root.Add<DialogChooseSaveGame>();
    View content = Column({
        Paragraph("Your account holds a different game. Which one do you want to go on with?"),
        Row({
                SavegameCard("phone", "Keep Local").As(FIELD(dialog.CurrentSaveGameContent)),
                SavegameCard("cloud", "Load Cloud").As(FIELD(dialog.CloudSaveGameContent)),
            })
            .Spacing(24),
    });
    DialogFrame({.title = "Choose Your Savegame", .width = 1000}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
