#pragma once

#include <string>
#include <string_view>

#include "data/enums.h"
#include "shell/prelude.h"

namespace vosk {

/// Makes the text on its node read a currency's icon and an amount. In the mine the label is also the store: `Cash` is
/// what the box, the cage or the cart holds.
class CoinController : public Component {
public:
    double Cash = 0;
    double loadableCash = 0;  ///< The part of `Cash` that no carrier has reserved.
    bool hideWhenNoCash = false;
    bool ShowMoney = true;  ///< The icon. Like the next, it takes effect when the label is next written.
    bool ShowMoneyNumber = true;
    float tweenDuration = 3;  ///< Of the fly-up, in seconds.

    explicit CoinController(CoinType coinType = CoinType::Cash) : coinType_(coinType) {}

    Text& CoinText() const;
    /// What follows the icon.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    CoinType GetCoinType() const { return coinType_; }
    void SetCoinType(CoinType coinType);

    void SetMoney(double money, bool minify = true, bool showMoney = true, std::string_view postText = {});
    void AddCash(double amount);
    void UseCash(double amount) { AddCash(-amount); }
    void UseAllCash() { UseCash(Cash); }

    /// White, or red for a price that cannot be paid.
    void SetMoneyColor(bool isWhite);
    /// Yellow for a boosted value, or white.
    void SetMoneyBonusColor(bool isBonus);

    /// Rises by `positionY` while it fades.
    void FlyUpAnimation(float positionY, bool destroyOncomplete);
    void StopAnimation();

protected:
    void Start() override;

private:
    void Redraw();
    void ApplyHideRule();

    CoinType coinType_;
    std::string text_ = "0";
    Tween flyUpTween;
    Tween alphaTween;
};

}  // namespace vosk
