#pragma once

#include <string>
#include <string_view>

#include "shell/base_controller.h"

namespace vosk {

class CoinController;
class UIButtonController;

/// The reward popup. It is shown once, closes by itself or on a tap, destroys itself and then runs its callback.
class ReceiveEffect : public BaseController {
public:
    Button* bkgImage = nullptr;
    Node* labelGroup = nullptr;
    Node* groupAll = nullptr;
    Image* Light = nullptr;
    Image* ImageIcon = nullptr;
    Text* TextTitle = nullptr;
    Text* TextContent = nullptr;
    Text* TextCashIcon = nullptr;  ///< Shown in place of the picture for rewards that are inline icons.
    CoinController* Value = nullptr;
    UIButtonController* collectButton = nullptr;
    /// The cash of the continent that the reward belongs to; set it before showing.
    vosk::CoinType CoinType = vosk::CoinType::Cash;

    static void BuildView(Node& root);

    /// An item that has been granted; or, with `isShow` off, the collect form.
    void Show(std::string title, const ItemsEntity::Param& item, Callback callback, bool isShow, std::string content);
    /// The collect form: it waits for a tap, and only then pays the item's `InstantCashAmount`.
    void Display(std::string title, const ItemsEntity::Param& item, Callback callback, std::string content);
    /// Any picture, by resource path.
    void Show(std::string title, std::string_view image, std::string valueText, float scale, Callback callback);

    void OnClickCollect();
    void OnClickClose();

protected:
    void Awake() override;

private:
    void Begin(std::string title, Callback callback, std::string content);
    /// False for a kind that has no look.
    bool Fill(const ItemsEntity::Param& item);
    void ShowPicture(const Sprite* sprite);
    void ShowInlineIcon(std::string tags);
    void ShowAmount(vosk::CoinType type, std::string text);
    void Bounce(Node& node, float from, float to, float seconds);
    void SendCoins(ItemType type);
    Routine CloseSoon();
    void Hide();

    bool StartingEffect = false;  ///< Too early for a tap to close it.
    bool IsHiding = false;
    bool activeButtonCollect = false;
    double cashToCollect_ = 0;
    Callback CompleteCallback;
};

}  // namespace vosk
