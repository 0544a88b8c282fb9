/*
 * Mirrors the state of the preferences' writes in a panel: an empty reason hides it, another fills
 * in the text and shows it.
 */
#include "shell/widgets/save_warning.h"

#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "shell/game.h"

namespace vosk {

void SaveWarning::Awake() {
    Prefs().OnWriteFailureChanged.Add(*this, [this] { OnWriteFailureChanged(); });
    OnWriteFailureChanged();
}

void SaveWarning::OnWriteFailureChanged() {
    const std::string& why = Prefs().WriteFailure();
    // Has to come before the panel is hidden below, as only a warning that was showing earns the
    // toast.
    if (why.empty() && Panel->IsActiveSelf()) ShowToast("Your progress is being saved again.");
    if (!why.empty())
        WarningText->SetText(fmt::format("Your progress is not being saved: {}. The game keeps trying.", why));
    Panel->SetActive(!why.empty());
}

}  // namespace vosk
