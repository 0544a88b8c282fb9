#pragma once

#include "shell/dialogs/base_dialog.h"

namespace vosk {

class DialogSettingItem;

/// The player's switches, the social page and its reward, and the ways to the ranking, the statistics, help and the
/// privacy policy.
class DialogSetting : public BaseDialog {
public:
    DialogSettingItem* ItemFB = nullptr;
    DialogSettingItem* ItemPage = nullptr;
    DialogSettingItem* ItemSound = nullptr;
    DialogSettingItem* ItemMusic = nullptr;
    DialogSettingItem* ItemNotification = nullptr;
    DialogSettingItem* ItemLanguage = nullptr;  ///< Shown, and left alone.
    DialogSettingItem* ItemStat = nullptr;
    DialogSettingItem* ItemHelp = nullptr;
    DialogSettingItem* ItemPrivacy = nullptr;

    static void BuildView(Node& root);

    /// Follows the settings, which change here and elsewhere.
    void UpdateFromSetting();

protected:
    void Start() override;

private:
    void OnClickSound();
    void OnClickMusic();
    void OnClickNotification();
    void OnClickFBHighscore();
    void OnClickFBPage();
    void OnClickStat();
    void OnClickHelp();
    void OnclickPrivacy();
    Routine GrantPageReward();
};

}  // namespace vosk
