/*
 * Shows what one kind of chest holds and costs, and sells it for super cash. `OnShow` refills the
 * dialog from the chest and loot tables each time, and `OnClickBuyChest` relies on the kind and
 * price that it left in the dialog. A purchase adds the chest to the save and passes straight on
 * to the chest screen, which deals the contents.
 */
#include "meta/chests/dialog_chest_confirm.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/open_chest.h"
#include "shell/dialogs/dialog_not_enough_super_cash.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

/// The rows of the two lesser chests stand apart; the longer lists of the greater ones close up.
constexpr float SparseRows = 40;
constexpr float DenseRows = 10;
/// What the epic chest promises of legendary cards, in percent.
constexpr int EpicLegendaryChance = 10;

// The row's picture sits beside the text, so the parent is switched on, not only the label.
void ShowRow(Text& row, std::string text) {
    row.GetNode().Parent()->SetActive(true);
    row.SetText(std::move(text));
}

}  // namespace

void DialogChestConfirm::Start() {
    SetTitle(DATA_TEXT::DIALOG_CHEST_CONFIRM_TITLE);
    ButtonBuy->OnClickCallback = [this] { OnClickBuyChest(); };
}

void DialogChestConfirm::OnShow(vosk::ChestType chestType) {
    BaseDialog::OnShow();
    ChestType = chestType;
    const int type = Index(chestType);
    ChestNameText->SetText(std::string(DATA_TEXT::COLLECTIBLES::LIST[type]) + " Chest");
    ChestRibbon->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::WORKSHOP_RIBBON_LIST[type]));
    ContainText->SetText(chestType == ChestType::Normal ? "Chest contains:" : "Contains at least");
    TreasureIcon->SetText(DATA_RESOURCES::TEXT_SPRITE::CHEST[type]);

    const CollectiblePartsChestsEntity::Param& chest = ChestController::Chest(chestType);
    ChestCost->SetMoney(chest.SuperCashCost, false, true);
    CardNumber->SetText(std::to_string(chest.PartsInChest) + " Cards");

    // The dialog is reused, so rows from the last kind are cleared before the ones that apply are
    // shown.
    for (Text* row : ChestContainText) row->GetNode().Parent()->SetActive(false);
    ChestVerticalLayoutGroup->SetSpacing(type <= Index(ChestType::Rare) ? SparseRows : DenseRows);
    if (chestType == ChestType::Normal)
        ShowRow(*ChestContainText[0], Format(DATA_TEXT::CHEST_COMMON_TEXT, chest.PartsInChest));

    for (const auto& [rarity, row] : Data().ChestLootTableDictionary.At(chestType)) {
        if (rarity == CollectibleRarity::Common) continue;
        Text& line = *ChestContainText[Index(rarity)];
        // This fixed text takes precedence over the table's minimum, but it still needs a
        // legendary row in the table to appear.
        if (chestType == ChestType::Epic && rarity == CollectibleRarity::Legendary) {
            ShowRow(line, Format(DATA_TEXT::CHEST_LEGENDARY_CHANCE, EpicLegendaryChance));
        } else if (row.MinAmount > 0) {
            std::string text =
                Format(DATA_TEXT::CHEST_MIN_AMOUNT, row.MinAmount, DATA_TEXT::COLLECTIBLES::LIST[Index(rarity)]);
            ShowRow(line, row.MinAmount > 1 ? text + "s" : text);
        }
    }
}

void DialogChestConfirm::OnClickBuyChest() {
    if (!CheckEnoughSuperCash(ChestCost->Cash)) return Dialogs().DialogNotEnoughSuperCash().OnShow();
    UseSuperCashSuccess(ChestCost->Cash);
    // The chest must be in the save before the screen opens, because `OpenChest` hides itself when
    // it finds none; the kind is chosen afterwards, since `OnShow` only keeps the old position.
    AddChest(ChestType, 1, false, false);
    OpenChest& chests = Dialogs().OpenChest();
    chests.OnShow();
    chests.GotoChestType(ChestType, false);
}

}  // namespace vosk
