#include "meta/laboratory/skill_point_detail.h"

#include "data/constants/data_text.h"
#include "data/text/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/laboratory/skill_point.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

/// The root of a tree does nothing by itself, so its panel tells what grows from it.
constexpr const char* RootDetail = "{0} Research starts here: spend {0} Skill Points on the nodes that grow from it!";

}  // namespace

void SkillPointDetail::SetData(SkillPoint& node) {
    baseSkillPoint = &node;
    const std::string detail = node.DetailTextWithNext();
    TextDetail->SetText(
        !detail.empty() ? detail : Format(RootDetail, DATA_TEXT::CONTINENT::LIST[Index(node.SkillParam->SkillPathID)]));

    SkillPoint& mirror = *CurrentSkillPoint;
    mirror.icon->SetSprite(node.icon->GetSprite());
    // And the disc of its continent.
    mirror.button->GetImage()->SetSprite(node.button->GetImage()->GetSprite());
    mirror.blur->GetNode().SetActive(false);
    mirror.focus->GetNode().SetActive(false);
    mirror.Level->GetNode().Parent()->SetActive(node.IsActive());
    mirror.setLevel(static_cast<float>(node.CurrentLevel()));
    mirror.GetNode().SetLocalPosition(
        (node.IsActive() ? SkillPointPosition : SkillPointPositionNoLevel)->LocalPosition());

    const bool upgradable = !node.IsMaxLevel() && (node.IsActive() || node.IsUnlockable());
    ButtonUpgrade->GetNode().SetActive(upgradable);
    CheckButtonUpgrade();
}

void SkillPointDetail::CheckButtonUpgrade() {
    if (!baseSkillPoint || !ButtonUpgrade->GetNode().IsActiveSelf()) return;
    const SkillPoint& node = *baseSkillPoint;
    const ContinentType continent = node.SkillParam->SkillPathID;
    std::string caption = node.IsActive() ? "Level Up" : "Unlock";
    // The price of a node out of reach is red and the button grey, but a tap still says why.
    const bool affordable = CheckEnoughSkillPoint(node.CurrentCost(), continent);
    ButtonUpgrade->SetButtonColorEnable(affordable);
    if (!affordable) caption += "<color=red>";
    ButtonUpgrade->SetText(caption + "\n" + std::to_string(node.CurrentCost()) + " " +
                           DATA_RESOURCES::TEXT_SPRITE::SKILL_POINT[Index(continent)]);
}

}  // namespace vosk
