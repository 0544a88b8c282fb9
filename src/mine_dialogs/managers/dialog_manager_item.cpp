/*
 * Shows one manager and runs his skill through Ready, Active and Cooldown. Init binds the record
 * and its table entry, and OnLoadManagerSaveGame derives the state from the start time stored in
 * the record. From then on Update compares that time with the clock and calls SetActiveEffect at
 * each change of state. The record is shared, so a start time written here is seen by its other
 * holders, and one cleared elsewhere returns the card to Ready.
 */
#include "mine_dialogs/managers/dialog_manager_item.h"

#include "data/constants/color.h"
#include "data/data_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "mine/managers/base_manager_controller.h"
#include "mine_dialogs/managers/manager_texts.h"
#include "model/skill_bonuses.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "shell/widgets/value_group_controller.h"

namespace vosk {
namespace {

namespace IMAGE = DATA_RESOURCES::IMAGE;

constexpr Color CooldownText{1, 1, 1, 0.6F};
constexpr Color ActiveText{1, 0.922F, 0.016F, 1};

// Converted before dividing, so fractions of a second survive for the progress bar.
double SecondsSince(Ticks start) {
    return static_cast<double>(Now() - start) / TicksPerSecond;
}

}  // namespace

// The lambdas read the callbacks at the moment of the tap, so the owner may set or replace them
// after the card is made.
void DialogManagerItem::Awake() {
    BaseController::Awake();
    ButtonSkill->OnClickCallback = [this] { Run(OnClickActive); };
    ButtonAssign->OnClickCallback = [this] { Run(OnClickAssign); };
    ButtonSell->OnClickCallback = [this] { Run(OnClickSell); };
}

void DialogManagerItem::OnEnable() {
    // A card in a hidden dialog does not tick; it catches up here.
    OnLoadManagerSaveGame();
}

void DialogManagerItem::Init(std::shared_ptr<vosk::ManagerSavegame> record, vosk::ManagerArea area) {
    ManagerSavegame = std::move(record);
    ManagerArea = area;
    // A record whose ID is not in the table gives a null entry, and the card then counts as empty.
    ManagerParam = ManagerSavegame ? Data().ManagerParams.Find(ManagerSavegame->ManagerID) : nullptr;
    EffectGroup->SetActive(!IsEmpty());

    if (IsEmpty()) {
        // Update tests the record alone, so it is dropped here when just the table entry is
        // missing.
        ManagerSavegame = nullptr;
        TextName->SetText({});
        TextType->SetText(DATA_TEXT::DIALOG_MANAGER_NONE);
        TextType->SetColor(colors::White);
        Avatar->SetSprite(DataUtils::GetAvatarSprite(area, DataUtils::NoManager));
    } else {
        TextName->SetText(ManagerSavegame->ManagerName);
        TextType->SetText(ManagerTexts::Rarity(*ManagerParam));
        TextType->SetColor(ManagerTexts::RarityColor(*ManagerParam));
        SetTimeText(ActiveTime());
        Avatar->SetSprite(DataUtils::GetAvatarSprite(area, ManagerParam->RarityID));
        ButtonSkill->GetImage()->SetSprite(DataUtils::GetSpriteEffect(ManagerParam->EffectID, true));
        ButtonSkillInactive->SetSprite(DataUtils::GetSpriteEffect(ManagerParam->EffectID, false));
    }
    OnShowUpdate();
    SetAssign(false);
    // Comes last, because the state decides the colours, the time text and the skill button set
    // before it.
    OnLoadManagerSaveGame();
}

// SetAssign later reads the assign button's visibility to tell which of the two layouts is in use.
void DialogManagerItem::SetPopupType(bool isDialogManager) {
    ButtonAssign->GetNode().SetActive(isDialogManager);
    ButtonSell->GetNode().SetActive(isDialogManager && !IsAssigned);
    ValueGroupController->GetNode().SetActive(!isDialogManager);
}

void DialogManagerItem::SetPopupMineOverview() {
    SetPopupType(false);
    // Set directly and not through SetAssign, which would also light the avatar's frame.
    IsAssigned = true;
    SetSkillActive();
}

void DialogManagerItem::SetAssign(bool isAssign) {
    IsAssigned = isAssign;
    // In the mine overview the assign button is hidden, and the sell button must not come back
    // there.
    if (ButtonAssign->GetNode().IsActiveSelf()) ButtonSell->GetNode().SetActive(!isAssign);
    AvatarFrame->GetNode().SetActive(isAssign);
    SetSkillActive();
    ButtonAssign->SetText(isAssign ? DATA_TEXT::DIALOG_MANAGER_ASSIGNED : DATA_TEXT::DIALOG_MANAGER_ASSIGN);
    ButtonAssign->GetImage()->SetSprite(
        LoadSprite(isAssign ? IMAGE::MANAGER_ASSIGN_BAR_RED : IMAGE::MANAGER_ASSIGN_BAR));
}

void DialogManagerItem::OnShowUpdate() {
    if (IsEmpty()) return;
    const double boost = ManagerTexts::LabPercent(Skills().ManagerEffectBoost, ManagerParam->EffectID);
    TextEffectDesc->SetText(ManagerTexts::Effect(*ManagerParam, boost));
}

double DialogManagerItem::ActiveTime() const {
    if (IsEmpty()) return 0;
    // The laboratory's percentage lengthens the effect: 60 seconds with 20 percent become 72.
    return ManagerParam->ActiveTime *
           (1 + ManagerTexts::LabPercent(Skills().ManagerEffectDurationBoost, ManagerArea) / 100);
}

double DialogManagerItem::CooldownTime() const {
    if (IsEmpty()) return 0;
    // Here the percentage shortens the wait: 300 seconds with 10 percent become 270.
    return ManagerParam->Cooldown * (1 - ManagerTexts::LabPercent(Skills().ManagerCooldownBoost, ManagerArea) / 100);
}

bool DialogManagerItem::CanStartSkill() const {
    return ButtonSkill->GetNode().IsActive();
}

void DialogManagerItem::OnLoadManagerSaveGame() {
    if (IsEmpty()) return;
    // Kept aside because SetActiveEffect overwrites it, with zero for Ready and with the current
    // time for Active. Without the last line, reopening the dialog would restart a running effect.
    const Ticks start = ManagerSavegame->TimeActiveSkill;
    SetActiveEffect(EffectState::Ready);
    if (start != 0) {
        const double elapsed = SecondsSince(start);
        // With 60 seconds of effect and 300 of cooldown, 45 seconds after the start is Active, 200
        // is Cooldown and 400 is Ready.
        if (elapsed <= ActiveTime()) {
            SetActiveEffect(EffectState::Active);
        } else if (elapsed <= ActiveTime() + CooldownTime()) {
            SetActiveEffect(EffectState::Cooldown);
        }
    }
    ManagerSavegame->TimeActiveSkill = start;
}

// Takes at most one step per tick, so an effect that ran out long ago passes through Cooldown
// before it is Ready.
void DialogManagerItem::Update() {
    if (!ManagerSavegame) return;
    if (const Ticks start = ManagerSavegame->TimeActiveSkill; start != 0) {
        const double elapsed = SecondsSince(start);
        switch (EffectState) {
            case EffectState::Cooldown: {
                // The cooldown is counted from the same start, less the active time. With 60 and
                // 300 seconds, 150 after the start leaves 300 - 90 = 210, and the bar is filled to
                // 0.3.
                const double remaining = CooldownTime() - (elapsed - ActiveTime());
                if (remaining < 0) {
                    SetActiveEffect(EffectState::Ready);
                    break;
                }
                SetTimeText(remaining);
                ProgressFillImage->SetFillAmount(static_cast<float>(1 - remaining / CooldownTime()));
                break;
            }
            case EffectState::Active: {
                const double remaining = ActiveTime() - elapsed;
                if (remaining < 0) {
                    SetActiveEffect(EffectState::Cooldown);
                    break;
                }
                SetTimeText(remaining);
                // This bar empties while the cooldown's fills: 15 of 60 seconds left give 0.25.
                ProgressFillImage->SetFillAmount(static_cast<float>(remaining / ActiveTime()));
                break;
            }
            // A start left over in a Ready card is cleared, so setting the time alone does not
            // start the skill on this card.
            case EffectState::Ready: ManagerSavegame->TimeActiveSkill = 0; break;
        }
    }
    // Catches a start time that another holder of the record has set to zero.
    if (ManagerSavegame->TimeActiveSkill == 0 && EffectState != EffectState::Ready) SetActiveEffect(EffectState::Ready);
}

// Needs a record, which its callers check. The state is stored first, since SetSkillActive and
// SetTimeText read it.
void DialogManagerItem::SetActiveEffect(vosk::EffectState effectState) {
    EffectState = effectState;
    SetSkillActive();
    ProgressBar->SetActive(effectState != EffectState::Ready);
    switch (effectState) {
        case EffectState::Ready:
            SetTextColor(colors::White);
            ManagerSavegame->TimeActiveSkill = 0;
            SetTimeText(ActiveTime());
            break;
        // Leaves the start time alone, as Update still measures the cooldown from it.
        case EffectState::Cooldown:
            SetTextColor(CooldownText);
            SetTimeText(CooldownTime());
            ProgressFillImage->SetSprite(LoadSprite(IMAGE::MANAGER_SKILL_BAR_COOLDOWN));
            break;
        case EffectState::Active:
            SetTextColor(ActiveText);
            ManagerSavegame->TimeActiveSkill = Now();
            SetTimeText(ActiveTime());
            ProgressFillImage->SetSprite(LoadSprite(IMAGE::MANAGER_SKILL_BAR_ACTIVE));
            break;
    }
}

void DialogManagerItem::SetSkillActive() {
    // One of the two skill pictures is shown at a time, and the button needs a seated manager
    // whose skill is ready.
    const bool ready = IsAssigned && EffectState == EffectState::Ready && !IsEmpty();
    ButtonSkill->GetNode().SetActive(ready);
    ButtonSkillInactive->GetNode().SetActive(!ready);
}

void DialogManagerItem::SetTimeText(double seconds) {
    // Cuts off the fraction, so 59.9 seconds read as 59.
    const auto whole = static_cast<std::int64_t>(seconds);
    const char* pattern = EffectState == EffectState::Cooldown ? DATA_TEXT::DIALOG_MANAGER_ITEM_READY_IN
                                                               : DATA_TEXT::DIALOG_MANAGER_ITEM_EFFECT;
    TextEffectTime->SetText(Format(pattern, NumberFormatter::FormatTimeString(whole)));
}

void DialogManagerItem::SetTextColor(Color color) {
    TextEffectTime->SetColor(color);
    TextEffectDesc->SetColor(color);
}

}  // namespace vosk
