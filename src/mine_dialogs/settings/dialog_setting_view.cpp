/*
 * Builds the settings dialog as a column of nine like rows inside a standard frame. Setting makes
 * each row and gives it a DialogSettingItem, and the dialog keeps a pointer to that item in the
 * field named beside the row. No click is wired here.
 */
#include "data/constants/data_text.h"
#include "engine/text/text.h"
#include "mine_dialogs/settings/dialog_setting.h"
#include "mine_dialogs/settings/dialog_setting_item.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

/// A row whose button says `action`. Its `DialogSettingItem` finds the caption and the button once they are built.
View Setting(std::string_view icon, std::string caption, std::string action, Tone tone) {
    // The names TextContent and ButtonMain are what the callback below searches for, so a name
    // must be changed in both places.
    return Strip({
                     MenuIcon(icon, 88),
                     Label(std::move(caption)).AlignLeft().Flex().Named("TextContent"),
                     TextButton(std::move(action), tone, Small).Size(232, 104).Named("ButtonMain"),
                 })
        .Spacing(24)
        .Height(136)
        .Do([](Node& row) {
            // The results of Find are used without a check, so both children must exist by the
            // time this runs. ButtonLeft and ButtonRight stay null in these rows.
            auto& item = row.Add<DialogSettingItem>();
            item.TextContent = row.Find("TextContent")->Get<Text>();
            item.ButtonMain = row.Find("ButtonMain")->Get<UIButtonController>();
        });
}

}  // namespace

void DialogSetting::BuildView(Node& root) {
    auto& dialog = root.Add<DialogSetting>();
    // The three switches start with STRING_ON whatever the player has chosen, as no setting is
    // read here. The page row starts without a caption.
    View content =
        Column(
            {
                Setting("sound", "Sound", DATA_TEXT::STRING_ON, Tone::Green).As(FIELD(dialog.ItemSound)),
                Setting("music", "Music", DATA_TEXT::STRING_ON, Tone::Green).As(FIELD(dialog.ItemMusic)),
                Setting("notification", "Notifications", DATA_TEXT::STRING_ON, Tone::Green)
                    .As(FIELD(dialog.ItemNotification)),
                Setting("language", "Language", "English", Tone::Grey).As(FIELD(dialog.ItemLanguage)),
                Setting("ranking", "Friend Ranking", "Show", Tone::Teal).As(FIELD(dialog.ItemFB)),
                Setting("like", {}, DATA_TEXT::STRING_LIKE, Tone::Gold).As(FIELD(dialog.ItemPage)),
                Setting("statistics", "Statistics", "Show", Tone::Teal).As(FIELD(dialog.ItemStat)),
                Setting("help", "Help", DATA_TEXT::STRING_OPEN, Tone::Teal).As(FIELD(dialog.ItemHelp)),
                Setting("privacy", "Privacy Policy", DATA_TEXT::STRING_OPEN, Tone::Teal).As(FIELD(dialog.ItemPrivacy)),
            })
            .Spacing(12);
    DialogFrame({.title = DATA_TEXT::DIALOG_SETTING_TITLE}, content).Onto(root);
}

}  // namespace vosk
