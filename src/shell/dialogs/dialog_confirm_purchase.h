#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class SkillPointOffer;
class UIButtonController;

/// Asks before super cash is spent.
class DialogConfirmPurchase : public BaseDialog {
public:
    StackLayout* VerticalLayoutGroup = nullptr;
    Image* PurchaseIcon = nullptr;
    Image* PurchaseLockIcon = nullptr;
    UIButtonController* ButtonConfirm = nullptr;
    Text* CashIcon = nullptr;
    Text* SkillIcon = nullptr;
    Node* Skillx10Icon = nullptr;
    Text* TextDescription = nullptr;
    Text* TextConfirm = nullptr;
    /// Set it after each showing.
    Callback OnClickConfirm;

    static void BuildView(Node& root);

    using BaseDialog::OnShow;
    /// `item` belongs to a boost purchase, `skillShopItem` to a skill-point purchase.
    void OnShow(double superCashCost, SpendSuperCashType type, const ItemsEntity::Param* item,
                const SkillPointOffer* skillShopItem);
    void OnShow(std::string title, std::string topText, std::string bottomText, std::string_view imageURL, float scale);

protected:
    void Start() override;

private:
    /// Opens the dialog with all its optional parts hidden.
    void ShowEmpty(std::string title);
    void ShowPicture(const Sprite* sprite, float scale = 1);
    void ShowItem(const ItemsEntity::Param& item, double cost);
    void ShowSkillPoints(const SkillPointOffer& offer, double cost);
};

}  // namespace vosk
