#pragma once

#include <map>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class CorridorLevelController;
class DialogManagerItem;
class UIButtonController;
class ValueGroupController;

/// Every bought shaft with its manager and its share of the income; it starts their skills one by one or all at once.
class DialogMineOverview : public BaseDialog {
public:
    Node* ScrollViewContent = nullptr;
    Node* EmptyList = nullptr;
    UIButtonController* ButtonActiveAll = nullptr;
    vosk::ValueGroupController* ValueGroupController = nullptr;

    static void BuildView(Node& root);

    void OnShow() override;
    void OnHide() override;

protected:
    void Start() override;

private:
    void Update() override { UpdateData(); }

    void CreateData();
    void DestroyRows();
    void CreateManagerItem(CorridorLevelController& shaft, int tier);
    void UpdateData();
    void ShowActivateAll(bool anyReady);
    void OnClickActive(int tier);
    void OnClickActivateAll();

    std::map<int, DialogManagerItem*> DialogManagerItems;  ///< By tier; only while the dialog shows.
};

}  // namespace vosk
