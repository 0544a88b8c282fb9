#pragma once

#include "shell/widgets/sprite_button_controller.h"

namespace vosk {

class CoinController;

/// The "New shaft" button: its first text is the title, and a coin label holds the price.
class CoinButtonController : public SpriteButtonController {
public:
    vosk::CoinController& CoinController() const;

    double Cash() const;
    void SetMoney(double cash, bool minify);
    void SetBuyAble(bool buyAble);

protected:
    void Awake() override;

private:
    const Sprite* liveArt_ = nullptr;  ///< The plate it wears while it is affordable.
};

}  // namespace vosk
