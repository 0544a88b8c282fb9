/*
 * Gives typed access to the dialogs, building one on its first request and handing back the same
 * object after that. An accessor passes its template path to Cached, or a path, a name and an area
 * to ForStation; both try Find, fall back to createDialog and cast the BaseDialog to the requested
 * type. A newly built dialog is inactive, so the caller still has to show it. The list and the map
 * hold the same pointers, so a dialog must enter both.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/constants/data_resources.h"
#include "shell/base_controller.h"

namespace vosk {

// Forward declarations are enough because the accessors are templates: the cast from BaseDialog to
// T is compiled where a caller uses one. That caller must include the header of the type it asks
// for, or the cast does not compile.
class BaseDialog;
class DialogBoostOverview;
class DialogChestConfirm;
class DialogChestShop;
class DialogChooseSaveGame;
class DialogConfirm;
class DialogConfirmPurchase;
class DialogCoupon;
class DialogDailyReward;
class DialogExpInfo;
class DialogExpeditionBoost;
class DialogFreeSuperCash;
class DialogFriend;
class DialogIAPContent;
class DialogIdleCash;
class DialogInviteFriend;
class DialogManager;
class DialogManagerSell;
class DialogNotice;
class DialogMineOverview;
class DialogNotEnoughSuperCash;
class DialogPrestige;
class DialogRanking;
class DialogRate;
class DialogResetSkill;
class DialogSetting;
class DialogSettingStatistic;
class DialogShop;
class DialogSkillShop;
class DialogSuperShop;
class DialogUpgrade;
class DialogWSInfo;
class Dialogx2AdBoost;
class Expedition;
class ExpeditionDetail;
class OpenChest;
class ResearchLaboratory;
class WorkShop;

/// Owns the dialogs. Each is built from its template when it is first asked for, and then kept until a reset.
class DialogController : public BaseController {
public:
    // clang-format off
    template <class T = vosk::DialogIdleCash> T& DialogIdleCash() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_IDLE_CASH); }
    // The default argument is written with vosk:: because the method has the same name as the
    // class and hides it in here. A plain call yields that class, while a caller may name a base
    // of it instead.
    template <class T = vosk::DialogManagerSell> T& DialogManagerSell() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_MANAGER_SELL); }
    template <class T = vosk::DialogMineOverview> T& DialogMineOverview() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_MINE_OVERVIEW); }
    template <class T = vosk::DialogSetting> T& DialogSetting() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_SETTING); }
    template <class T = vosk::DialogInviteFriend> T& DialogInviteFriend() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_INVITE_FRIEND); }
    template <class T = vosk::Dialogx2AdBoost> T& Dialogx2AdBoost() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_x2_AD_BOOST); }
    template <class T = vosk::DialogFreeSuperCash> T& DialogFreeSuperCash() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_FREE_SUPER_CASH); }
    template <class T = vosk::DialogRate> T& DialogRate() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_RATE); }
    template <class T = vosk::DialogDailyReward> T& DialogDailyReward() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_DAILY_REWARD); }
    template <class T = vosk::DialogFriend> T& DialogFriend() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_FRIEND); }
    template <class T = vosk::DialogRanking> T& DialogRanking() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_RANKING); }
    // SwitchToSuperShop asks for this as a plain BaseDialog, which is enough to hide it. Asking
    // builds the dialog if there is none yet.
    template <class T = vosk::DialogShop> T& DialogShop() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_SHOP); }
    // ShowSuperShop asks for this as SuperShop and so needs the interface, not the concrete class.
    // The built object must really derive from the named type, since the cast is not checked at
    // run time.
    template <class T = vosk::DialogSuperShop> T& DialogSuperShop() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_SUPER_SHOP); }
    template <class T = vosk::DialogNotEnoughSuperCash> T& DialogNotEnoughSuperCash() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_NOT_ENOUGH_SUPER_CASH); }
    template <class T = vosk::DialogConfirmPurchase> T& DialogConfirmPurchase() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_CONFIRM_PURCHASE); }
    template <class T = vosk::DialogBoostOverview> T& DialogBoostOverview() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_BOOST_OVERVIEW); }
    template <class T = vosk::DialogSettingStatistic> T& DialogSettingStatistic() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_SETTING_STATISTIC); }
    template <class T = vosk::DialogCoupon> T& DialogCoupon() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_COUPON); }
    template <class T = vosk::DialogPrestige> T& DialogPrestige() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_PRESTIGE); }
    template <class T = vosk::DialogIAPContent> T& DialogIAPContent() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_IAP_CONTENT); }
    template <class T = vosk::DialogResetSkill> T& DialogResetSkill() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_RESET_SKILL); }
    template <class T = vosk::DialogSkillShop> T& DialogSkillShop() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_SKILL_SHOP); }
    template <class T = vosk::DialogChestShop> T& DialogChestShop() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_CHEST_SHOP); }
    template <class T = vosk::DialogChestConfirm> T& DialogChestConfirm() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_CHEST_CONFIRM); }
    template <class T = vosk::DialogChooseSaveGame> T& DialogChooseSaveGame() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_CHOOSE_SAVE_GAME); }
    template <class T = vosk::DialogConfirm> T& DialogConfirm() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_CONFIRM); }
    template <class T = vosk::DialogNotice> T& DialogNotice() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_NOTICE); }
    template <class T = vosk::ResearchLaboratory> T& ResearchLaboratory() { return Cached<T>(DATA_RESOURCES::PREFAB::RESEARCH_LABORATORY); }
    template <class T = vosk::WorkShop> T& WorkShop() { return Cached<T>(DATA_RESOURCES::PREFAB::WORKSHOP); }
    template <class T = vosk::OpenChest> T& OpenChest() { return Cached<T>(DATA_RESOURCES::PREFAB::OPENCHEST); }
    template <class T = vosk::Expedition> T& Expedition() { return Cached<T>(DATA_RESOURCES::PREFAB::EXPEDITION); }
    template <class T = vosk::ExpeditionDetail> T& ExpeditionDetail() { return Cached<T>(DATA_RESOURCES::PREFAB::EXPEDITION_DETAIL); }
    template <class T = vosk::DialogExpeditionBoost> T& DialogExpeditionBoost() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_EXPEDITION_BOOST); }
    template <class T = vosk::DialogWSInfo> T& DialogWSInfo() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_WS_INFO); }
    template <class T = vosk::DialogExpInfo> T& DialogExpInfo() { return Cached<T>(DATA_RESOURCES::PREFAB::DIALOG_EXP_INFO); }

    // One for each kind of station.
    template <class T = vosk::DialogManager> T& DialogManagerCorridor() { return ForStation<T>(DATA_RESOURCES::PREFAB::DIALOG_MANAGER, "DialogManagerCorridor", ManagerArea::Corridor); }
    // Shares its template with the corridor and ground variants, so the name is the key. A lookup
    // by the template path finds none of the three.
    template <class T = vosk::DialogManager> T& DialogManagerElevator() { return ForStation<T>(DATA_RESOURCES::PREFAB::DIALOG_MANAGER, "DialogManagerElevator", ManagerArea::Elevator); }
    template <class T = vosk::DialogManager> T& DialogManagerGround() { return ForStation<T>(DATA_RESOURCES::PREFAB::DIALOG_MANAGER, "DialogManagerGround", ManagerArea::Ground); }
    // The same scheme with a second template. These names must differ from each other and from the
    // manager names, or one request would get the dialog built for another.
    template <class T = vosk::DialogUpgrade> T& DialogUpgradeCorridor() { return ForStation<T>(DATA_RESOURCES::PREFAB::DIALOG_UPGRADE, "UpgradeCorridor", ManagerArea::Corridor); }
    template <class T = vosk::DialogUpgrade> T& DialogUpgradeElevator() { return ForStation<T>(DATA_RESOURCES::PREFAB::DIALOG_UPGRADE, "UpgradeElevator", ManagerArea::Elevator); }
    template <class T = vosk::DialogUpgrade> T& DialogUpgradeGround() { return ForStation<T>(DATA_RESOURCES::PREFAB::DIALOG_UPGRADE, "UpgradeGround", ManagerArea::Ground); }
    // clang-format on

    /// The dialog of that template if it is showing; none is built for the question.
    BaseDialog* FindOpen(std::string_view path) const;
    /// Runs `OnHide` on those that are showing, in the order in which they were built.
    void HideAllDialog() { Hide(false); }
    /// The same, for the player's return to the game: those that await an answer stay.
    void HideAllButAwaited() { Hide(true); }
    int GetNumberActiveDialog() const;
    /// No dialog answers to the back key.
    bool HandleBackButton() { return false; }

private:
    // With keepAwaited true, a showing dialog whose AwaitsAnswer is true is passed over.
    void Hide(bool keepAwaited);

    // The path is both the template to load and the key, so a path has at most one dialog here. It
    // is copied into a std::string when a dialog is built; a hit copies nothing.
    template <class T>
    T& Cached(const char* path) {
        BaseDialog* dialog = Find(path);
        return static_cast<T&>(dialog ? *dialog : createDialog(path, path));
    }

    // Looks up by name first, so area and node name are set once, at building. The first
    // DialogManagerElevator call builds from DIALOG_MANAGER and stores the dialog under that name;
    // the second returns it at the lookup without touching ManagerArea.
    template <class T>
    T& ForStation(const char* path, const char* name, ManagerArea area) {
        if (BaseDialog* dialog = Find(name)) return static_cast<T&>(*dialog);
        T& dialog = static_cast<T&>(createDialog(path, name));
        dialog.ManagerArea = area;
        dialog.GetNode().SetName(name);
        return dialog;
    }

    BaseDialog* Find(std::string_view key) const;
    BaseDialog& createDialog(std::string_view path, std::string key);

    // Build order, which is also the order of hiding. Entries may be appended while Hide walks the
    // list, but must not be removed then.
    std::vector<BaseDialog*> ListDialogs;
    /// By template path, or by name where one template serves several.
    std::map<std::string, BaseDialog*, std::less<>> byKey_;
};

}  // namespace vosk
