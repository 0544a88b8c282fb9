#pragma once

#include <vector>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class DialogSkillShopItem;
class DialogSuperShopIAPPanel;
class UIButtonController;

/// Sells skill points of the three continents for cash or super cash, and shows the two skill-point offers.
class DialogSkillShop : public BaseDialog {
public:
    DialogSuperShopIAPPanel* SmallOfferPack = nullptr;
    DialogSuperShopIAPPanel* BigOfferPack = nullptr;
    Node* ShopBuyCashContent = nullptr;
    Node* ShopBuySuperCashContent = nullptr;
    UIButtonController* ButtonOpenSuperShop = nullptr;
    Text* CurrentSuperCash = nullptr;
    /// Made at the first showing: Grass, Sand and Sakura for one point, then for ten.
    std::vector<DialogSkillShopItem*> DialogSkillShopItemsCash;
    std::vector<DialogSkillShopItem*> DialogSkillShopItemsSuperCash;

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    void OnShow() override;
    void OnSuperCashChange();
    void UpdateData();

protected:
    void Start() override;

private:
    void Update() override;
    void CreateSkillItems();
    DialogSkillShopItem& CreateSkillShopItem(ContinentType continentType, bool isBuyx10, bool buyWithSuperCash);
};

}  // namespace vosk
