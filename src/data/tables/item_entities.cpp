/*
 * Builds the text that describes an item, choosing the pattern and the fields by the item's type.
 */
#include "data/tables/item_entities.h"

#include "data/constants/data_text.h"
#include "data/text/format.h"
#include "data/text/number_formatter.h"

namespace vosk {

std::string ItemsEntity::Param::ItemDescription() const {
    using namespace NumberFormatter;
    // `ItemType` is the member here but the enum in the labels, because a name before `::` is
    // looked up among types and namespaces only.
    switch (ItemType) {
        case ItemType::AddSuperCash: return MinifyFormat(SuperCashAmount) + " Super Cash";
        case ItemType::IncomeFactor:
            return Format("x{0} Income for {1}", MinifyIncomeFactor(CompleteIncomeIncreaseFactor),
                          FormatTimeString(ActiveTimeSeconds));
        case ItemType::AddSkillPoint:
            return Format("{0} {1} Skill Point", SkillPointAmount, DATA_TEXT::CONTINENT::LIST.at(Index(SkillPathID)));
        case ItemType::AddChest:
            return Format("{0} {1} Chest", ChestNumber, DATA_TEXT::COLLECTIBLES::LIST.at(Index(ChestType)));
        default: return {};
    }
}

}  // namespace vosk
