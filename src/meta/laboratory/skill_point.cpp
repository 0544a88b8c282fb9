/*
 * Draws one skill's node and answers questions about it. Whether it is locked, unlockable or
 * unlocked is kept in which of its marks are switched on, while the level is read from the save at
 * every call and the figures come from the skill's table row. `Init` must therefore run before a
 * cost, a value or a text is asked for.
 */
#include "meta/laboratory/skill_point.h"

#include <cmath>

#include "data/data_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/game.h"
#include "shell/ui/view.h"

namespace vosk {
namespace {

constexpr float ArrowRise = 10;
constexpr float ArrowSeconds = 0.5F;
constexpr float SwellSeconds = 0.6F;

}  // namespace

// The resting height is read once, before the bobbing starts, so the loop swings between it and 10
// above, a second for the round trip.
void SkillPoint::Start() {
    const Vec2 rest = arrow->GetNode().LocalPosition();
    Animate(arrow->GetNode()).LocalMoveY(rest.y + ArrowRise, ArrowSeconds).SetLoops(Forever, Loop::Yoyo);
}

Node& SkillPoint::LevelGroup() const {
    return *Level->GetNode().Parent();
}

// Unlocking also clears the unlockable mark, but locking leaves that mark as it was, so the caller
// has to settle it with `SetUnlockAble`.
void SkillPoint::SetUnlocked(bool unlocked) {
    blur->GetNode().SetActive(!unlocked);
    LevelGroup().SetActive(unlocked);
    if (unlocked) SetUnlockAble(false);
}

void SkillPoint::SetUnlockAble(bool unlockable) {
    focus->GetNode().SetActive(unlockable);
}

// Level 3 gives `full` 1 and `some` 2: one whole star, one half, the rest empty. An even level has
// both equal and shows no half.
void SkillPoint::setLevel(float level) {
    const auto full = static_cast<int>(std::floor(level / 2));
    const auto some = static_cast<int>(std::ceil(level / 2));
    for (int i = 0; i < std::ssize(star); ++i) {
        star[i]->SetSprite(ui::Art(i < full ? "star" : i < some ? "star_half" : "star_empty"));
    }
    Level->SetText("Level " + FormatGeneral(level));
}

// Tells what was last drawn, not what is saved, so after a change to the save it is right once the
// node is redrawn. The node's own flag is read, so a hidden laboratory does not alter the answer.
bool SkillPoint::IsActive() const {
    return !blur->GetNode().IsActiveSelf();
}

bool SkillPoint::IsUnlockable() const {
    return focus->GetNode().IsActiveSelf();
}

int SkillPoint::CurrentLevel() const {
    // A plain read: a node that is not saved must stay unsaved.
    return Save().SkillSaveGame.Get(id, 0);
}

int SkillPoint::CurrentCost() const {
    const int level = CurrentLevel();
    // The list is indexed by the level already reached: entry 0 is the price of unlocking, entry 3
    // that of going from level 3 to 4.
    return level < std::ssize(SkillParam->SkillPoint) ? SkillParam->SkillPoint[level] : 0;
}

double SkillPoint::CurrentValue() const {
    // Level 3 reads entry 2. A locked skill reads entry 0, the same as level 1, so its text shows
    // what unlocking would bring.
    return SkillParam->ParamX.at(std::max(0, CurrentLevel() - 1));
}

std::string SkillPoint::DetailText() const {
    namespace SKILL = DATA_TEXT::SKILL;
    const std::string value = NumberFormatter::MinifyIncomeFactor(CurrentValue());
    const auto managers = [](ManagerArea area) { return std::string(DataUtils::ManagerAreaText(area)) + " Managers "; };
    switch (SkillParam->EffectId) {
        case SkillType::SingleMineSkillNode: {
            // `ParamY` counts the mines from 0 across the continents: the quotient picks the
            // continent and the remainder the mine within it.
            const int order = SkillParam->ParamY;
            const std::string mine =
                std::string(DATA_TEXT::MINES::CONTINENT_MINES[order / MinesPerContinent][order % MinesPerContinent]) +
                " " + DATA_TEXT::MINES::MINE;
            return Format(SKILL::BOOST_SINGLE_MINE, mine, value);
        }
        case SkillType::AllMinesSkillNode: return Format(SKILL::BOOST_ALL_MINE, value);
        case SkillType::RegionUnlockCost: return Format(SKILL::UNLOCK_ROCK_COST_REDUCE, value);
        case SkillType::RegionUnlockDuration: return Format(SKILL::UNLOCK_ROCK_FASTER, value);
        case SkillType::PrestigeUpgradeCost: return Format(SKILL::PRESTIGE_PRICE_REDUCE, value);
        case SkillType::AdIdleCashFactor: return Format(SKILL::AD_BOOST_IDLE_CASH, value);
        case SkillType::AdBoostFactor: return Format(SKILL::AD_BOOST_INCOME, value);
        case SkillType::AdSingleBoostDuration: return Format(SKILL::AD_BOOST_LONGER, value);
        case SkillType::AdMaxBoostDuration: return Format(SKILL::MAX_AD_BOOST_DURATION, value);
        case SkillType::ManagerEffect: {
            // Here `ParamY` stands for an effect and an area together, which `DataUtils` takes
            // apart; the two cases below read it as the area alone.
            const auto effect = ManagerEffect{SkillParam->ParamY};
            const std::string description =
                DATA_TEXT::MANAGER_EFFECT_DESCRIPTION[Index(DataUtils::GetManagerEffect(effect))];
            // Drops the description's first word. Without a space `find` gives `npos`, which wraps
            // to 0 when 1 is added, and the whole text is kept.
            const std::string name = description.substr(description.find(' ') + 1);
            return Format(SKILL::MANAGER_BOOST_EFFECT, name, managers(ManagerArea{DataUtils::GetManagerArea(effect)}),
                          value);
        }
        case SkillType::ManagerEffectDuration:
            return Format(SKILL::MANAGER_EFFECT_DURATION, managers(ManagerArea{SkillParam->ParamY}), value);
        case SkillType::ManagerCooldown:
            return Format(SKILL::MANAGER_COOLDOWN, managers(ManagerArea{SkillParam->ParamY}), value);
        case SkillType::ManagerCost: return Format(SKILL::MANAGER_COST_REDUCE, value);
        default: return {};
    }
}

std::string SkillPoint::DetailTextWithNext() const {
    // The top level has no next value to read. A locked skill is left out too, as its text already
    // shows the first level's value.
    if (!IsActive() || IsMaxLevel()) return DetailText();
    return DetailText() + "\n<color=green>Next level</color> " + FormatGeneral(SkillParam->ParamX.at(CurrentLevel())) +
           "%";
}

void SkillPoint::Celebrate(bool unlocked) {
    Node& node = GetNode();
    node.SetScale(unlocked ? 1.35F : 1.2F);
    Animate(node).Scale(1, SwellSeconds).SetEase(Ease::OutBounce);
    Node& burst = *node.Find("Burst");
    burst.SetActive(true);
    // The last burst ended large, turned and faded out, so size, angle and alpha are set back
    // before it plays again.
    burst.SetScale(0.4F);
    burst.SetRotation(0);
    Image& light = *burst.Get<Image>();
    light.SetAlpha(1);
    Animate(burst).Scale(unlocked ? 2.4F : 1.6F, 0.9F);
    Animate(burst).Rotate(-90, 0.9F);
    Animate(light).Fade(0, 0.9F).OnComplete([&burst] { burst.SetActive(false); });
    for (int i = 0; i < std::ssize(star); ++i) {
        Node& shine = star[i]->GetNode();
        // The stars flash in turn, 0.08 s apart: the third starts at 0.16 s and is done at 0.48 s,
        // within the node's own swell of 0.6 s.
        NewSequence()
            .Wait(0.08F * static_cast<float>(i))
            .Append(Animate(shine).Scale(1.5F, 0.12F))
            .Append(Animate(shine).Scale(1, 0.2F));
    }
}

}  // namespace vosk
