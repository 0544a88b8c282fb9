#pragma once

#include <string>

#include "shell/ui/kit.h"

namespace vosk {

struct StandInSheetDef {
    std::string name;     ///< Of its node.
    std::string service;  ///< What it stands in for: "an app store".
    std::string note;     ///< What therefore does not happen: "No money moves."
};

/// A modal sheet that slides up over all of the game and outlives a reset. It is taped off like a building site, and
/// says that it is a stand-in. Its ground is dark: use `ui::Outlined` or `ui::SheetText` on it.
class StandInSheet : public Component {
public:
    /// `content` is a column, 920 wide.
    static StandInSheet& Open(const StandInSheetDef& def, ui::View content);

    /// Gone at once, and destroyed with the frame.
    void Close();
};

namespace ui {

/// A wrapped, light label.
View SheetText(std::string text, float size = Normal);
/// A grey "Cancel" (`ButtonCancel`) beside a green button (`ButtonAccept`). Either closes the sheet before it runs its
/// action, which may be empty.
View SheetAnswers(std::string accept, Callback onAccept, Callback onCancel);

}  // namespace ui
}  // namespace vosk
