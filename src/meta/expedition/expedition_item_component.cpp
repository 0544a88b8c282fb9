/*
 * Turns an item id into what one reward cell shows. SetData looks the item up and picks a layout
 * by its type, while SetShowItemDetail separately decides whether that layout or the question mark
 * is seen, so the two can be called in either order.
 */
#include "meta/expedition/expedition_item_component.h"

#include "data/data_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/expedition/expedition_component.h"
#include "shell/game.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

void Show(Text* text, bool shown) {
    text->GetNode().SetActive(shown);
}

}  // namespace

const ItemsEntity::Param& ExpeditionItemComponent::ItemParam() const {
    return Data().ItemDictionary.At(ItemID);
}

void ExpeditionItemComponent::SetShowItemDetail(bool show) {
    QuestionMark->SetActive(!show);
    ItemDetailGroup->SetActive(show);
}

// An id that the dictionary lacks, or a type without a case, leaves the widgets as they were,
// though ItemID has already changed. Each handled case sets the visibility of all five widgets, so
// that a reused cell keeps nothing from its previous item.
void ExpeditionItemComponent::SetData(int itemId) {
    ItemID = itemId;
    const ItemsEntity::Param* item = Data().ItemDictionary.Find(itemId);
    if (!item) return;

    switch (item->ItemType) {
        case ItemType::AddSuperCash: {
            IconImage->GetNode().SetActive(true);
            IconImage->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::CASH_ICON_LIST[1]));
            // The upper bound comes from the owning card, so ExpeditionComponent has to be set
            // before this call; without it the text is built from 0.
            const double most = ExpeditionComponent ? ExpeditionComponent->ExpeditionParam().SuperCashMax : 0;
            Show(MiddleText, true);
            MiddleText->SetText("Up to " + NumberFormatter::MinifyFormat(most) + " " + TEXT_SPRITE::SUPER_CASH);
            for (Text* text : {IconText, LeftText, RightText}) Show(text, false);
            return;
        }
        case ItemType::IncomeFactor:
            IconImage->GetNode().SetActive(true);
            IconImage->SetSprite(BoostPicture(*item));
            Show(LeftText, true);
            LeftText->SetText(FormatGeneral(item->CompleteIncomeIncreaseFactor) + "x" + TEXT_SPRITE::MULTI);
            Show(RightText, true);
            RightText->SetText(std::string(TEXT_SPRITE::CLOCK) +
                               NumberFormatter::FormatTimeString(item->ActiveTimeSeconds, false));
            Show(MiddleText, false);
            Show(IconText, false);
            return;
        case ItemType::InstantCash:
            Show(MiddleText, true);
            MiddleText->SetText(NumberFormatter::FormatTimeString(item->InstantCashTime, false));
            Show(IconText, true);
            IconText->SetText(CURRENT_CASH_SPRITE());
            IconImage->GetNode().SetActive(false);
            Show(LeftText, false);
            Show(RightText, false);
            return;
        default: return;
    }
}

}  // namespace vosk
