/*
 * Shows one savegame as a text summary and keeps it once the player confirms. InitSaveGame stores
 * the save together with its side, and that side decides the warning shown and what keeping means:
 * the local game is uploaded, while the cloud's replaces the local one and resets the game.
 */
#include "services/server/dialog_choose_save_game_content.h"

#include <clocale>
#include <ctime>

#include "engine/text/text.h"
#include "services/server/api_helper.h"
#include "services/server/dialog_choose_save_game.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr const char* ConfirmLocal = "Your cloud savegame will be replaced with your current savegame! Are you sure?";
constexpr const char* ConfirmCloud =
    "The game will now restart to apply your cloud savegame and your local save game will be replaced! Proceed? ";

/// The short date and the time, written the way the player's machine writes them.
std::string DateAndTime(Ticks instant) {
    if (instant == 0) return "Not saved yet";
    // Ticks already count local time, so no zone is applied.
    const std::time_t seconds = instant / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
    std::tm parts{};
    gmtime_r(&seconds, &parts);

    locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    // newlocale returns null when it cannot make the locale, and strftime_l needs a valid one,
    // hence the second try with "C".
    if (!locale) locale = newlocale(LC_TIME_MASK, "C", nullptr);
    std::array<char, 128> text{};
    const std::size_t length = strftime_l(text.data(), text.size(), "%x %X", &parts, locale);
    freelocale(locale);
    // strftime_l returns 0 if the text does not fit into the 128 bytes, and the result is then
    // empty; the buffer's content is not relied on.
    return {text.data(), length};
}

std::string Summary(const SavegameData& save, bool isLocal) {
    using namespace DATA_RESOURCES::TEXT_SPRITE;
    const int continent = save.CurrentContinentUnlocked;
    // Continent and mine are used with `at`, which throws when out of range, so the save must hold
    // valid values before it gets here.
    const int mine = save.CurrentMineUnlockedIndex();
    // A currency whose continent is not reached prints as "0", whatever amount the save holds for
    // it.
    const auto line = [](const char* icon, double amount, bool reached = true) {
        return Format("{0} {1}\n", icon, reached ? NumberFormatter::MinifyFormat(amount) : "0");
    };
    return Format("<align=center><size=50>{0} Save</size>\n<size=30>{1}</size></align>\n", isLocal ? "Local" : "Cloud",
                  DateAndTime(save.LastLoginTime)) +
           line(SUPER_CASH, save.SuperCash) + line(CASH, save.Cash) +
           line(SAND_CASH, save.SandCash, continent >= Index(ContinentType::Sand)) +
           line(SAKURA_CASH, save.SakuraCash, continent >= Index(ContinentType::Sakura)) +
           Format("{0} {1}\nMine Shaft {2}", RESOURCE.at(continent).at(mine),
                  DATA_TEXT::MINES::CONTINENT_MINES.at(continent).at(mine), save.CurrentShaftUnlocked);
}

}  // namespace

void DialogChooseSaveGameContent::Awake() {
    ButtonSave->OnClickCallback = [this] { OnClickSave(); };
}

// The parameter's type needs `vosk::` because the member of the same name hides it inside the
// class.
void DialogChooseSaveGameContent::InitSaveGame(vosk::SavegameData savegameData, bool isLocal) {
    SavegameData = std::move(savegameData);
    IsLocal = isLocal;
    ContentText->SetText(Summary(SavegameData, IsLocal));
}

void DialogChooseSaveGameContent::OnClickSave() {
    Dialogs().DialogConfirm().OnShow(IsLocal ? ConfirmLocal : ConfirmCloud, Guarded(*this, [this] { Keep(); }));
}

void DialogChooseSaveGameContent::Keep() const {
    // First, as nothing is uploaded while the choice is showing.
    Dialogs().DialogChooseSaveGame().OnHide();
    if (IsLocal) {
        // SaveGameData still applies its own checks, so nothing is sent while another load is out.
        Game().APIHelper->SaveGameData();
    } else {
        Game().ApplySavegameAndReset(SavegameData);
    }
}

}  // namespace vosk
