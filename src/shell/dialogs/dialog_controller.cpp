/*
 * Builds dialogs from their templates, keeps them in a list in build order and in a map by key,
 * and tells which are showing or hides them. A new dialog starts inactive, so showing it is left
 * to the caller.
 */
#include "shell/dialogs/dialog_controller.h"

#include <algorithm>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

BaseDialog* DialogController::Find(std::string_view key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
}

BaseDialog& DialogController::createDialog(std::string_view path, std::string key) {
    auto& dialog = InstantiateTemplate<BaseDialog>(path, &GetNode());
    dialog.GetNode().SetActive(false);
    ListDialogs.push_back(&dialog);
    // An existing key would be left as it is by emplace, so callers look it up with Find first.
    byKey_.emplace(std::move(key), &dialog);
    return dialog;
}

BaseDialog* DialogController::FindOpen(std::string_view path) const {
    BaseDialog* dialog = Find(path);
    return dialog && dialog->isShowing() ? dialog : nullptr;
}

void DialogController::Hide(bool keepAwaited) {
    // By position: hiding one dialog may build another.
    for (std::size_t i = 0; i < ListDialogs.size(); ++i) {
        BaseDialog& dialog = *ListDialogs[i];
        if (dialog.isShowing() && !(keepAwaited && dialog.AwaitsAnswer())) dialog.OnHide();
    }
}

int DialogController::GetNumberActiveDialog() const {
    return static_cast<int>(std::ranges::count_if(ListDialogs, &BaseDialog::isShowing));
}

}  // namespace vosk
