#pragma once

#include <vector>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class ExpeditionComponent;
class UIButtonController;

/// The offers, one card each, and the day's reroll.
class ExpeditionDetail : public BaseDialog {
public:
    UIButtonController* buttonExit = nullptr;
    Node* ExpeditionContent = nullptr;
    UIButtonController* ButtonRefresh = nullptr;
    std::vector<ExpeditionComponent*> ExpeditionComponents;  ///< Grown on demand, never shrunk.

    static void BuildView(Node& root);

    void OnShow() override;
    void UpdateData();

protected:
    void Awake() override;
    float OnShowScaleAmount() const override { return LargeDialogScaleAmount; }

private:
    void Update() override;
    void Reroll();
};

}  // namespace vosk
