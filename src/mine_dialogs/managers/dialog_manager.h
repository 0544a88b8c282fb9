#pragma once

#include <map>
#include <memory>
#include <vector>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class BaseManagerController;
class CoinController;
class DialogManagerItem;
class ManagerRoster;
class UIButtonController;
struct ManagerSavegame;

/// Hires, seats and sells the managers of one kind of station. Each has a card: the seated one's stands in a slot of
/// its own, the others in a list.
class DialogManager : public BaseDialog {
public:
    UIButtonController* ButtonHireManager = nullptr;
    CoinController* TextCash = nullptr;  ///< The next hire's price.
    Node* AssignManager = nullptr;       ///< The slot of the seated card.
    Node* EmptySeat = nullptr;           ///< Stands in the slot while nobody sits.
    Node* FilterPanel = nullptr;
    std::vector<UIButtonController*> ButtonFilter;  ///< At least as many as an area has effects.
    ScrollView* ScrollRect = nullptr;
    Node* ScrollViewContent = nullptr;
    Node* EmptyList = nullptr;  ///< The list's last row, shown while it lists nobody.
    UIButtonController* ButtonCloseDialog = nullptr;
    /// The frame, as tall as its list needs.
    Node* Panel = nullptr;
    /// The frame at its tallest, which a tall screen raises: a longer list is cut through a card, with or without the
    /// filter, so it plainly goes on.
    static float Height();
    static constexpr float CardSpacing = 16;

    vosk::ManagerArea ManagerArea = vosk::ManagerArea::Corridor;
    int CurrentCorridorTier = 1;  ///< The shaft whose seat is meant; set it before `OnShow`.

    static void BuildView(Node& root);

    void OnShow() override;
    void OnHide() override;
    /// Drops the cards, for another mine.
    void ResetData();

    /// The price of a hire at that buy order, after the laboratory's discount.
    double CalculateManagerCost(int buyOrder) const;
    double CalculateManagerCost() const;

protected:
    void Start() override;

private:
    ManagerRoster Roster() const;
    /// The seat in the open mine; null while no mine is open or it lacks that shaft.
    vosk::BaseManagerController* BaseManagerController() const;

    void ClickHireManager();
    void HireManager();
    /// Colours the next hire's price.
    void OnCashChangeCallback();
    void ShowPrice();
    void GrantFirstTaskReward();

    void LoadSaveManager();
    void CreateManagerItem(const std::shared_ptr<ManagerSavegame>& record);
    void DestroyManagerItem(int buyOrder);

    void OnAssignManager(int buyOrder);
    void UnAssignManagerStopEffect(int buyOrder);
    void OnClickActive();
    /// Moves the seated manager's card into the slot, and any other out of it.
    void CheckAssignManagerView();
    void SetAssignManagerView(int buyOrder);
    void RemoveOldAssignManager();
    void UpdateBaseManagerController();

    void OnClickSellManager(int buyOrder);
    /// Takes the manager away; false when it is gone, seated, or of another mine.
    bool OnSellManager(const std::shared_ptr<ManagerSavegame>& record);

    void InitFilterPanel();
    void ToggleFilterPanel();
    void SetFilter(ManagerEffect effect);
    void CheckHideManagerFilter();
    /// Fits the frame to what the list shows.
    void FitToList();

    std::map<int, DialogManagerItem*> DialogManagerItems;  ///< By buy order.
    DialogManagerItem* CurrentAssignManagerItem = nullptr;
    ManagerEffect CurrentFilter{};
};

}  // namespace vosk
