/*
 * Fills one row of an offer in either of two ways: Init works out icon and description from an
 * item's type, while SetPicture and SetIconText take them ready-made. All three first choose
 * between picture and inline icons, since a row is reused for other things from show to show.
 */
#include "services/shop/dialog_iap_content_item.h"

#include "data/data_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "services/duration_text.h"
#include "shell/game.h"

namespace vosk {
void DialogIAPContentItem::Init(const ItemsEntity::Param& param) {
    using namespace DATA_RESOURCES;
    const ItemType type = param.ItemType;
    // These three kinds are drawn as inline icons in a text; the others use the picture.
    ShowIconText(type == ItemType::InstantCash || type == ItemType::AddSkillPoint || type == ItemType::AddChest);
    // The super cash description already carries the sum. For the other kinds Init only makes the
    // amount visible; the caller writes its text.
    TextAmount->GetNode().SetActive(type != ItemType::AddSuperCash);

    switch (type) {
        case ItemType::AddSuperCash:
            ItemIcon->SetSprite(LoadSprite(IMAGE::CASH_ICON_LIST.back()));
            TextDescription->SetText(Format(DATA_TEXT::DIALOG_IAP_SUPER_CASH_ITEM, param.SuperCashAmount));
            break;
        case ItemType::IncomeFactor:
            ItemIcon->SetSprite(DataUtils::GetItemBoostImage(param.BoostMultiple(), param.BoostDuration()));
            // The cast drops the fraction, so a factor of 100.0 is passed on as 100.
            TextDescription->SetText(Format(DATA_TEXT::DIALOG_IAP_BOOST_FACTOR_ITEM,
                                            static_cast<int>(param.CompleteIncomeIncreaseFactor),
                                            DurationText(param.ActiveTimeSeconds)));
            break;
        case ItemType::InstantCash:
            ItemIconText->SetText(CoinStringByInstantTime(param.InstantCashTime));
            TextDescription->SetText(
                Format(DATA_TEXT::DIALOG_IAP_INSTANT_CASH_ITEM, DurationText(param.InstantCashTime)));
            break;
        case ItemType::AddSkillPoint: {
            // A negative id turns into a huge index, which `at` refuses with an exception, just
            // like one past the end.
            const auto continent = static_cast<std::size_t>(param.SkillPathID);
            ItemIconText->SetText(TEXT_SPRITE::SKILL_POINT.at(continent));
            TextDescription->SetText(
                Format(DATA_TEXT::DIALOG_IAP_SKILL_POINT_ITEM, DATA_TEXT::CONTINENT::LIST.at(continent)));
            break;
        }
        case ItemType::AddChest: {
            const auto chest = static_cast<std::size_t>(param.ChestType);
            ItemIconText->SetText(TEXT_SPRITE::CHEST.at(chest));
            TextDescription->SetText(Format(DATA_TEXT::DIALOG_IAP_CHEST_ITEM, DATA_TEXT::COLLECTIBLES::LIST.at(chest)));
            break;
        }
        default: break;
    }
}

void DialogIAPContentItem::SetPicture(const Sprite* picture, std::string description,
                                      std::optional<std::string> amount) {
    ShowIconText(false);
    ItemIcon->SetSprite(picture);
    TextDescription->SetText(std::move(description));
    // Switched both ways, since the last use of the row may have hidden the amount.
    TextAmount->GetNode().SetActive(amount.has_value());
    if (amount) TextAmount->SetText(std::move(*amount));
}

void DialogIAPContentItem::SetIconText(std::string icons, std::string description, std::optional<std::string> amount) {
    ShowIconText(true);
    ItemIconText->SetText(std::move(icons));
    TextDescription->SetText(std::move(description));
    TextAmount->GetNode().SetActive(amount.has_value());
    if (amount) TextAmount->SetText(std::move(*amount));
}

// Keeps exactly one of the two active; they share one place in the row.
void DialogIAPContentItem::ShowIconText(bool shown) {
    ItemIconText->GetNode().SetActive(shown);
    ItemIcon->GetNode().SetActive(!shown);
}

}  // namespace vosk
