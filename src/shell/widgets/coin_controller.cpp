/*
 * Holds an amount and writes it, with its icon, into the node's text. Setters that change the
 * label go through `Redraw`, while direct writes to the public fields show only at the next one.
 */
#include "shell/widgets/coin_controller.h"

#include "data/constants/data_resources.h"
#include "data/my_utils.h"
#include "data/text/format.h"
#include "data/text/number_formatter.h"
#include "engine/text/text.h"

namespace vosk {

void CoinController::Start() {
    Redraw();
    ApplyHideRule();
}

Text& CoinController::CoinText() const {
    return *GetNode().Get<Text>();
}

void CoinController::SetText(std::string text) {
    text_ = std::move(text);
    Redraw();
}

void CoinController::SetCoinType(CoinType coinType) {
    coinType_ = coinType;
    Redraw();
}

// `Cash` keeps a negative amount, though the minified label shows it as zero. `ShowMoney` is
// overwritten on each call and must be set before `SetText`, which redraws.
void CoinController::SetMoney(double money, bool minify, bool showMoney, std::string_view postText) {
    Cash = money;
    ShowMoney = showMoney;
    SetText((minify ? NumberFormatter::MinifyFormat(std::max(money, 0.0)) : FormatGeneral(money)).append(postText));
    ApplyHideRule();
}

// Moves both amounts together, whereas `SetMoney` alone leaves `loadableCash` as it was.
void CoinController::AddCash(double amount) {
    loadableCash += amount;
    SetMoney(Cash + amount);
}

void CoinController::SetMoneyColor(bool isWhite) {
    MyUtils::SetColorEnable(CoinText(), isWhite);
}

void CoinController::SetMoneyBonusColor(bool isBonus) {
    MyUtils::SetColorBonus(CoinText(), isBonus);
}

void CoinController::FlyUpAnimation(float positionY, bool destroyOncomplete) {
    // Restores full opacity before the new fade. The position is not reset, so a repeated call
    // rises from the current height.
    StopAnimation();
    flyUpTween = Animate().LocalMoveY(GetNode().LocalPosition().y + positionY, tweenDuration);
    alphaTween = Animate(CoinText()).Fade(0, tweenDuration);
    if (destroyOncomplete) flyUpTween.OnComplete([this] { GetNode().Destroy(); });
}

void CoinController::StopAnimation() {
    flyUpTween.Kill();
    alphaTween.Kill();
    CoinText().SetColor(colors::White);
}

void CoinController::Redraw() {
    std::string label = ShowMoney ? DATA_RESOURCES::TEXT_SPRITE::SPRITE[Index(coinType_)] : "";
    label += ' ';
    if (ShowMoneyNumber) label += text_;
    CoinText().SetText(std::move(label));
}

void CoinController::ApplyHideRule() {
    // Zero and negative amounts hide the whole node; without the flag its active state is left
    // alone.
    if (hideWhenNoCash) GetNode().SetActive(Cash > 0);
}

}  // namespace vosk
