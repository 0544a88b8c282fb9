#pragma once

#include <cstdint>
#include <memory>

#include "mine/idle_cash_dialog.h"

namespace vosk {

class CoinController;
class UIButtonController;

/// What the mine earned while the player was away. Each showing pays once: its amount when it closes, however it
/// closes, or that amount times the laboratory's video factor once a video has paid out. Until then the amount waits
/// in the mine's banked bonus, so that a game that ends before it is paid still owes it at the next return. It also
/// hands out the daily chests that are due.
class DialogIdleCash : public IdleCashDialog {
public:
    Text* TextCash = nullptr;
    Text* TextIdleTime = nullptr;
    Text* TextContent = nullptr;
    Text* CashTypeIcon = nullptr;
    Text* ChestCollectText = nullptr;
    CoinController* TextBonusCash = nullptr;
    Image* Background = nullptr;
    Node* MoneyPositionBoost = nullptr;  ///< Where the money stands while a bonus is shown beside it.
    Node* MoneyGroup = nullptr;
    UIButtonController* ButtonCollect = nullptr;
    UIButtonController* ButtonCollect2 = nullptr;  ///< Ad-gated.
    double idleCash = 0;                           ///< Of the last showing.
    float MoneyGroupOriginalPositionX = 0;
    float TextBonusCashOriginalPositionY = 0;

    static void BuildView(Node& root);

    using IdleCashDialog::OnShow;
    void OnShow(std::int64_t seconds, double cash, double cashBonus) override;
    /// Pays the showing's amount, unless it has been paid.
    void OnHide() override;
    /// The reward of the video: the amount times the factor, unless the showing has been paid.
    void OnCollect2();

protected:
    void Start() override;

private:
    /// One showing's amount, the mine that owes it, and whether it has been paid.
    struct Payout {
        double amount = 0;
        int mine = 0;
        bool paid = false;
    };

    void Collect2(const std::shared_ptr<Payout>& payout);
    /// Marks it paid and takes it back out of its mine's banked bonus.
    static void Settle(Payout& payout);
    void GrantDailyChests();

    std::shared_ptr<Payout> payout_;
    bool positionsRecorded_ = false;
};

}  // namespace vosk
