// The shell's own screens, which no single tap reaches. With VOSK_SHOTS set they are also drawn into that folder.

#include <cstdlib>

#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_confirm_purchase.h"
#include "shell/dialogs/dialog_notice.h"
#include "shell/game.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace vosk {
namespace {

// Brings up one screen after another and checks each for text that overflows and parts that
// overlap. The checks run with or without the pictures.
class Gallery : public GameTest {
protected:
    void SetUp() override { Play("include _early.play\n start\n wait 3"); }

    void Look(const std::string& name, double seconds = 1.1) {
        Play(fmt::format("wait {}\n expect-no-overflow\n expect-no-overlap", seconds));
        // The name becomes part of the file name, so confirm is drawn to shell_confirm.png in the
        // folder. Two screens with the same name would overwrite each other.
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/shell_{}.png", folder, name));
    }

    // The wait after closing keeps what is left of one screen out of the checks and the picture of
    // the next.
    void LookAndClose(const std::string& name) {
        Look(name);
        Dialogs().HideAllDialog();
        Play("wait 3");
    }
};

TEST_F(Gallery, ShellDialogs) {
    Dialogs().DialogConfirm().OnShow("Do you want to replace your game by the one in the cloud?", {});
    LookAndClose("confirm");
    // A billion is far more than the early save owns, so the call ends in the dialog for missing
    // super cash and nothing is spent.
    Game().UseSuperCash(1e9, SpendSuperCashType::None, {});
    LookAndClose("not_enough_super_cash");

    auto& purchase = Dialogs().DialogConfirmPurchase();
    // Shafts and barriers have no shop item, so the item pointer is null. The boost purchases
    // below pass the address of an entry in the loaded table.
    purchase.OnShow(12500, SpendSuperCashType::UnlockMineShaft, nullptr, nullptr);
    LookAndClose("confirm_shaft");
    purchase.OnShow(12500, SpendSuperCashType::UnlockTierRock, nullptr, nullptr);
    LookAndClose("confirm_barrier");
    const auto& shop = Data().ShopItemDictionary;
    purchase.OnShow(100, SpendSuperCashType::PurchaseBoostItem, &shop.begin()->second, nullptr);
    LookAndClose("confirm_boost");
    // The last entry of the table serves as the instant cash item. A new item sorted after it
    // would change what this screen shows.
    purchase.OnShow(100, SpendSuperCashType::PurchaseBoostItem, &std::prev(shop.end())->second, nullptr);
    LookAndClose("confirm_instant_cash");

    // The longest of the notices of a damaged save.
    Dialogs().DialogNotice().OnShow("Saved Game Damaged",
                                    "Your saved game was damaged and could not be read, so the game went back to a "
                                    "copy made on an earlier day of play. What you did since then is lost; the "
                                    "damaged save is kept in your profile.");
    LookAndClose("notice");
}

TEST_F(Gallery, ShellPopups) {
    // A huge amount, to try the width of the cash text. It is used again for the collect popup at
    // the end.
    const ItemsEntity::Param cash{.ItemType = ItemType::AddCashAmount, .InstantCashAmount = 8.88e45};
    const std::pair<const char*, ItemsEntity::Param> rewards[] = {
        {"super_cash", {.ItemType = ItemType::AddSuperCash, .SuperCashAmount = 12500}},
        {"boost", Data().ShopItemDictionary.begin()->second},
        {"instant_cash", {.ItemType = ItemType::InstantCash, .InstantCashTime = 7 * 86400}},
        {"cash", cash},
        {"skill_points", {.ItemType = ItemType::AddSkillPoint, .SkillPointAmount = 10}},
        {"chest", {.ItemType = ItemType::AddChest, .ChestType = ChestType::Legendary}},
    };
    for (const auto& [name, reward] : rewards) {
        Game().CreateReceiveEffect(DATA_TEXT::ADD_ITEM, reward);
        LookAndClose(std::string("popup_") + name);
    }
    Game().CreateReceiveEffect("You Unlocked", DATA_RESOURCES::IMAGE::WORLDMAP_RESEARCH_LAB, "Research Laboratory", 1);
    LookAndClose("popup_picture");
    Game().CreateReceiveEffect(DATA_TEXT::CONGRATULATION_TILE, cash, {}, false, DATA_TEXT::FIRST_TASK_COMPLETE);
    // Stays open, as it is the last screen of the test.
    Look("popup_collect", 2.1);
}

TEST_F(Gallery, ShellOverlays) {
    ShowToast(Format(DATA_TEXT::UNLOCK_ALL_CONTINENT_FIRST, "Sakura"));
    LookAndClose("toast");
    {
        // The full disk lasts only to the end of this block. The wait inside must be long enough
        // for an autosave to be tried, or the strip would not appear.
        const FullDisk full(1);  // the next autosave fails, and the strip says so until one goes through
        Play("wait 10.5\n expect SaveWarning/Panel");
    }
    Look("save_warning");  // the shot itself needs the disk
    Game().StartLoading();
    Look("pending_purchase");
    // The loading cover is taken down before the mine is loaded, so the last picture shows the
    // load by itself.
    Game().StopLoading();
    Game().GoToMine(0);
    // A shorter wait than usual, to look while the change of mine is still under way.
    Look("load", 0.7);
}

}  // namespace
}  // namespace vosk
