#pragma once

#include "shell/dialogs/skill_point_offer.h"

namespace vosk {

class CoinController;
class UIButtonController;

/// An offer of one or ten skill points of a continent, for its cash or for super cash. The price in cash grows with
/// every point bought with cash there; no offer sells past the continent's cap. The skill shop and the super shop
/// make twelve of them each, and refresh them with `UpdateData`.
class DialogSkillShopItem : public SkillPointOffer {
public:
    /// What it shows is what a purchase charges.
    CoinController* BuyCost = nullptr;
    Node* IconX10 = nullptr;
    Node* IconLock = nullptr;  ///< While the continent is not bought.
    UIButtonController* ButtonBuy = nullptr;
    Text* UnlockText = nullptr;
    vosk::ContinentType ContinentType{};
    bool BuyWithSuperCash = false;
    /// The purchase would pass the continent's cap.
    bool IsMaxSkillPoint = false;

    static void BuildView(Node& root);

    bool IsUnlocked() const;

    void Init(vosk::ContinentType continentType, bool isBuyx10, bool buyWithSuperCash);
    void UpdateData();
    /// The cash price of the point `next` places after the next one.
    double NextSkillPointCost(int next) const;
    double Next10SkillPointCost() const;
    void OnCashChangeCallback();
    void OnClickBuy();
    void AddSkillPointSuccess();

protected:
    void Start() override;

private:
    int Amount() const { return IsBuyx10 ? 10 : 1; }
};

}  // namespace vosk
