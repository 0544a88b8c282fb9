#pragma once

#include <vector>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class DialogDailyRewardItem;
class UIButtonController;

/// Once a calendar day, the next reward of a cycle of days, which wraps round after its last day. A day missed is not
/// lost: the next collect takes the next day.
class DialogDailyReward : public BaseDialog {
public:
    UIButtonController* ButtonCollect = nullptr;
    UIButtonController* ButtonTest = nullptr;  ///< Hidden: makes today's reward due again.
    std::vector<DialogDailyRewardItem*> DailyRewardItems;

    static void BuildView(Node& root);

    void OnShow() override;
    void OnClickCollect();
    void OnClickTest();
    /// Draws each day's reward, once.
    void CreateData();
    /// Marks the days taken and the day due.
    void UpdateData();

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;
};

}  // namespace vosk
