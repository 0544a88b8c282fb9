#pragma once

#include <optional>
#include <string>

#include "shell/base_controller.h"

namespace vosk {

/// One thing that an offer grants: its picture, or inline icons in its place, what it is, and how many.
class DialogIAPContentItem : public BaseController {
public:
    Image* ItemIcon = nullptr;
    Text* ItemIconText = nullptr;  ///< Shows inline icons where there is no picture.
    Text* TextDescription = nullptr;
    Text* TextAmount = nullptr;

    static void BuildView(Node& root);

    /// Fills the row from an item of the item table, or from one made for the offer.
    void Init(const ItemsEntity::Param& param);

    /// The row with a picture, or with inline icons; no amount hides the amount.
    void SetPicture(const Sprite* picture, std::string description, std::optional<std::string> amount = {});
    void SetIconText(std::string icons, std::string description, std::optional<std::string> amount = {});

private:
    void ShowIconText(bool shown);
};

}  // namespace vosk
