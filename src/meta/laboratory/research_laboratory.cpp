/*
 * Runs the skill tree: unlocking the laboratory, showing and upgrading skills, resetting them, and
 * moving the map. The save holds the levels; after a change to it ReloadSkillData derives the
 * state of nodes and links again and tells the skill controller. Counters follow the cash and
 * skill point callbacks. Opening the detail panel shortens the scroll area from below, and
 * treeRaised_ remembers by how much until the closing scroll has finished.
 */
#include "meta/laboratory/research_laboratory.h"

#include "data/constants/analytic_event.h"
#include "data/constants/iap_package_id.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "meta/laboratory/dialog_reset_skill.h"
#include "meta/laboratory/skill_controller.h"
#include "meta/laboratory/skill_point.h"
#include "meta/laboratory/skill_point_detail.h"
#include "meta/world_map/pinch.h"
#include "services/shop/iap_package_controller.h"
#include "shell/analytics.h"
#include "shell/dialogs/super_shop.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float PanelSeconds = 0.3F;

/// Raises the lower edge of a box that spans its parent, and keeps its upper edge.
void RaiseLowerEdge(Node& box, float by) {
    // Shrinking acts around the pivot, so the box is shifted to make up for it. With a pivot of
    // 0.5 and 400 to raise, the shrink moves both edges in by 200 and the shift moves both up by
    // 200: the lower edge rises 400, the upper one stays.
    box.SetSizeDelta(box.SizeDelta() - Vec2{0, by});
    box.SetAnchoredPosition(box.AnchoredPosition() + Vec2{0, by * (1 - box.Pivot().y)});
}
constexpr float ZoomSeconds = 0.4F;
constexpr double DoubleTapSeconds = 0.75;
// Applied once for each tick that reports a pinch, however wide the spread, whereas the wheel's
// step grows with the number of wheel steps.
constexpr float PinchStep = 0.2F * 0.4F;
constexpr float WheelStep = 0.2F;
constexpr float UnlockPictureScale = 2;

}  // namespace

void ResearchLaboratory::Start() {
    currenMapLocation = SPMap->LocalPosition();
    // Only active nodes are registered, and each needs an entry in the skill dictionary under its
    // id. A link picture is optional; a node without one simply gets no entry in Links.
    for (SkillPoint* node : SPMap->GetAllInChildren<SkillPoint>(Search::Active)) {
        node->Init(Data().SkillDictionary.At(node->id));
        SkillPoints[node->id] = node;
        node->button->OnClickCallback = [this, node] { ShowDetail(*node); };
        if (Node* link = SPMap->Find("Link" + std::to_string(node->id))) Links[node->id] = link->Get<Image>();
    }

    Node& panel = *SkillPointDetail->RectTransform;
    // Parked one panel height down and switched off, so the first ShowDetail can slide it up to 0.
    panel.SetPosition({panel.Position().x, -panel.Size().y});
    panel.SetActive(false);

    SkillPointDetail->ButtonUpgrade->OnClickCallback = [this] { UpgradeSkill(); };
    ButtonSkillPointGroup->OnClickCallback = [this] { OnClickSkillPointGroup(); };
    ButtonReset->OnClickCallback = [this] { OnClickReset(); };
    ButtonReset2->OnClickCallback = [this] { OnClickReset(); };
    LockIcon->OnClickCallback = [this] { OnClickUnlock(); };
    // The sign gives the direction and the size gives the step: -2 wheel steps zoom out by 0.4
    // around the pointer.
    scrollRect->WheelOverride = [this](const PointerEvent& event, float steps) {
        Zoom(steps, WheelStep * std::abs(steps), event.position);
    };

    Game().OnGlobalCashChangeCallback.Add(*this, [this] { OnCashChangeCallback(); });
    Game().OnSkillpointChangeCallback.Add(*this, [this] { OnSkillPointChangeCallback(); });
    // The callbacks report only later changes, so everything is filled once by hand.
    ReloadSkillData();
    OnCashChangeCallback();
    OnSkillPointChangeCallback();
    ShowCurrentTree();
}

void ResearchLaboratory::OnShow() {
    BaseDialog::OnShow();
    LockGroup->SetActive(!Save().UnlockedLaboratory);
    UnlockCost->SetCoinType(CoinType::Cash);
    // OnClickUnlock and OnCashChangeCallback take the price from this widget's Cash, so it is set
    // before either is of use.
    UnlockCost->SetMoney(MISC_PARAMS::PRICE_UNLOCK_LABORATORY, true, true);
    ShowGroups();
    // Its counters follow the wallet, which may have changed while it was closed; the first showing comes before its
    // start, which fills them.
    if (!SkillPoints.empty()) {
        OnCashChangeCallback();
        OnSkillPointChangeCallback();
        ShowCurrentTree();
    }
}

void ResearchLaboratory::ShowCurrentTree() {
    // Each tree's root is the skill of id 100 times its continent.
    constexpr int TreeIds = 100;
    constexpr float Headroom = 280;
    const auto root = SkillPoints.find(TreeIds * Index(CurrentContinent()));
    if (root == SkillPoints.end()) return;
    // Turns the root's height, measured from the middle of the map, into a scaled distance from
    // the top. A map 2000 high at scale 0.5 with its root at -600 gives (1000 + 600) * 0.5 = 800,
    // and the scroll offset becomes 520, leaving the headroom above the root.
    const float fromTop = (SPMap->Size().y / 2 - root->second->GetNode().LocalPosition().y) * SPMap->Scale().y;
    scrollRect->SetOffsetY(fromTop - Headroom);
}

// Cash counters depend on the unlocked continents alone, while a skill point counter also appears
// as soon as points are owned: 3 sand points with no further continent show the sand points but
// not the sand cash.
void ResearchLaboratory::ShowGroups() {
    const int continents = Save().CurrentContinentUnlocked;
    TextSandCash->GetNode().Parent()->SetActive(continents > 0);
    TextSakuraCash->GetNode().Parent()->SetActive(continents > 1);
    TextSkillPointSand->GetNode().Parent()->SetActive(Save().SkillPointSand > 0 || continents > 0);
    TextSkillPointSakura->GetNode().Parent()->SetActive(Save().SkillPointSakura > 0 || continents > 1);
}

void ResearchLaboratory::OnClickUnlock() {
    // A refused payment ends here, before the save or the lock is touched.
    if (!UseCash(UnlockCost->Cash, ContinentType::Grass)) return;
    Save().UnlockedLaboratory = true;
    LockGroup->SetActive(false);
    CreateReceiveEffect("You Unlocked", DATA_RESOURCES::IMAGE::WORLDMAP_RESEARCH_LAB, "Research Laboratory",
                        UnlockPictureScale);
    Game().IAPPackageController->StartSaleOffer(IAP_PACKAGE_ID::BIG_SKILL_POINT, 0);
    Analytics().LogEvent(ANALYTIC_EVENT::UNLOCK_RESEARCH_LABORATORY);
}

// Clears every node first, so skills that have left the save, as after a reset, do not stay
// unlocked. Saved ids that have no node are skipped.
void ResearchLaboratory::ReloadSkillData() {
    for (auto& [id, node] : SkillPoints) {
        node->SetUnlocked(false);
        node->SetUnlockAble(false);
    }
    for (const auto& [id, level] : Save().SkillSaveGame) {
        if (SkillPoint* node = SkillPoints.contains(id) ? SkillPoints.at(id) : nullptr) {
            node->SetUnlocked(true);
            node->setLevel(static_cast<float>(node->CurrentLevel()));
        }
    }
    // A separate pass, because a node asks about its parent, which may come later in the map. If
    // only 100 is active, its child 101 becomes unlockable, but a child of 101 does not.
    for (auto& [id, node] : SkillPoints) {
        if (node->IsActive()) continue;
        const int parent = node->SkillParam->ParentId;
        node->SetUnlockAble(parent == SkillEntity::NoParent ||
                            (SkillPoints.contains(parent) && SkillPoints.at(parent)->IsActive()));
    }
    for (auto& [id, link] : Links) {
        link->SetSprite(
            LoadSprite(SkillPoints.at(id)->IsActive() ? "Images/UI/Lab/link_on" : "Images/UI/Lab/link_off"));
    }
    Game().SkillController->OnSkillChanged();
}

void ResearchLaboratory::ShowDetail(SkillPoint& node) {
    // The old focus goes off before the new one comes on, so tapping the same node again leaves it
    // focused.
    if (CurrentSkillPoint) CurrentSkillPoint->focusButton->GetNode().SetActive(false);
    CurrentSkillPoint = &node;
    node.focusButton->GetNode().SetActive(true);
    Node& panel = *SkillPointDetail->RectTransform;
    panel.SetActive(true);
    Animate(panel).MoveY(0, PanelSeconds);
    SkillPointDetail->SetData(node);
    ScrollAbovePanel(node);
}

void ResearchLaboratory::HideDetail() {
    Node& panel = *SkillPointDetail->RectTransform;
    Animate(panel).MoveY(-panel.Size().y, PanelSeconds).OnComplete([&panel] { panel.SetActive(false); });
    ScrollBackOverPanel();
}

void ResearchLaboratory::ScrollAbovePanel(const SkillPoint& node) {
    treeTween_.Kill();
    // Raised only once: when another node is tapped while the panel is open, or before the closing
    // scroll has ended, the area is already short and a second raise would shrink it again.
    if (treeRaised_ == 0) {
        treeRaised_ = SkillPointDetail->RectTransform->Size().y;
        RaiseLowerEdge(scrollRect->GetNode(), treeRaised_);
    }
    Node& content = scrollRect->Content();
    // Reveal moves the content at once. It is used here only to find the target; the content is
    // then put back and animated there.
    const Vec2 from = content.LocalPosition();
    scrollRect->Reveal(node.GetNode());
    const Vec2 to = content.LocalPosition();
    content.SetLocalPosition(from);
    treeTween_ = Animate(content).LocalMove(to, PanelSeconds);
}

void ResearchLaboratory::ScrollBackOverPanel() {
    if (treeRaised_ == 0) return;
    treeTween_.Kill();
    Node& box = scrollRect->GetNode();
    Node& content = scrollRect->Content();
    // Where the whole screen lets the tree rest; on the way there it stays within the room above the panel, which
    // allows all that the whole screen does.
    const Vec2 from = content.LocalPosition();
    // Lowers the edge for a moment and sets the offset to its own value, so that the scroll view
    // settles the content for the full height. That resting place is noted, then edge and content
    // are restored before the animation starts.
    RaiseLowerEdge(box, -treeRaised_);
    scrollRect->SetOffsetY(scrollRect->OffsetY());
    const Vec2 to = content.LocalPosition();
    RaiseLowerEdge(box, treeRaised_);
    content.SetLocalPosition(from);
    // The edge comes down only at the end, and treeRaised_ stays non-zero until then, which tells
    // ScrollAbovePanel that the area is still raised.
    treeTween_ = Animate(content).LocalMove(to, PanelSeconds).OnComplete([this, &box] {
        RaiseLowerEdge(box, -treeRaised_);
        treeRaised_ = 0;
    });
}

// The order matters: all refusals come before the payment, the payment before the save, and the
// save before ReloadSkillData and the panel, which show its result.
void ResearchLaboratory::UpgradeSkill() {
    if (!CurrentSkillPoint || CurrentSkillPoint->IsMaxLevel()) return;
    SkillPoint& node = *CurrentSkillPoint;
    // Kept from before the save changes, since the node is active afterwards and Celebrate still
    // has to know which case it was.
    const bool unlocking = !node.IsActive();
    // A locked node whose parent is locked has nothing to sell: nothing is paid for it.
    if (unlocking && !node.IsUnlockable()) return;
    if (!UseSkillPoint(node.CurrentCost(), node.SkillParam->SkillPathID)) return;

    AnalyticsLog& analytics = Analytics();
    if (unlocking) {
        Save().SkillSaveGame.Set(node.id, 1);
        analytics.LogEvent(ANALYTIC_EVENT::UNLOCK_SKILL, "skillID", node.id);
    } else {
        // Raises the saved level and logs the new one: skill 101 going from level 2 to 3 is logged
        // as "101-3".
        const int level = ++Save().SkillSaveGame.GetOrAdd(node.id);
        analytics.LogEvent(ANALYTIC_EVENT::LEVEL_UP_SKILL, "skillLevel", fmt::format("{}-{}", node.id, level));
    }
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_LEVELUP);
    ReloadSkillData();
    node.setLevel(static_cast<float>(node.CurrentLevel()));
    SkillPointDetail->SetData(node);
    node.Celebrate(unlocking);
}

void ResearchLaboratory::OnClickReset() {
    DialogResetSkill& dialog = Dialogs().DialogResetSkill();
    dialog.OnShow();
    // Runs from the dialog's payment continuation, so the tree is not emptied merely by opening
    // the dialog.
    dialog.OnConfirm = [this] { ResetSkill(); };
}

void ResearchLaboratory::ResetSkill() {
    Save().SkillSaveGame.Clear();
    for (ContinentType continent : AllContinents) {
        // The balance is replaced by the continent's net worth, not increased by it.
        Data().SetSkillPointByContinent(Data().SkillPointNetworthByContinent(continent), continent);
    }
    ReloadSkillData();
    // The open panel would still offer what the tree no longer has.
    if (CurrentSkillPoint && SkillPointDetail->RectTransform->IsActiveSelf())
        SkillPointDetail->SetData(*CurrentSkillPoint);
    // Brings the counters and the upgrade button up to date through OnSkillPointChangeCallback.
    Game().InvokeOnSkillpointChangeCallback();
}

void ResearchLaboratory::OnClickSkillPointGroup() {
    ShowSuperShop(ScrollViewPosition::SKILLS);
}

void ResearchLaboratory::OnCashChangeCallback() {
    const bool affordable = CheckEnoughCash(UnlockCost->Cash, ContinentType::Grass);
    UnlockCost->SetMoneyColor(affordable);
    // The button looks off while the wallet would refuse; it still taps, and the wallet says why.
    LockIcon->SetButtonColorEnable(affordable);
    TextCash->SetText(NumberFormatter::MinifyFormat(Data().GrassCash()));
    TextSandCash->SetText(NumberFormatter::MinifyFormat(Data().SandCash()));
    TextSakuraCash->SetText(NumberFormatter::MinifyFormat(Data().SakuraCash()));
}

void ResearchLaboratory::OnSkillPointChangeCallback() {
    TextSkillPointGrass->SetText(std::to_string(Save().SkillPointGrass));
    TextSkillPointSand->SetText(std::to_string(Save().SkillPointSand));
    TextSkillPointSakura->SetText(std::to_string(Save().SkillPointSakura));
    // A change in points can make a hidden counter due, so the groups are checked again.
    ShowGroups();
    SkillPointDetail->CheckButtonUpgrade();
}

void ResearchLaboratory::OnPointerClick(const PointerEvent& event) {
    // A negative time stands for no earlier click. Clicks at 10.0 and 10.5 toggle the zoom; at
    // 10.0 and 10.8 they do not.
    if (lastTimeClick >= 0 && event.time - lastTimeClick < DoubleTapSeconds) {
        isZoom = !isZoom;
        Animate(*SPMap).Scale(isZoom ? maxScale : minScale, ZoomSeconds);
        // Returns the map to the place noted in Start, so either zoom level begins from the same
        // position.
        Animate(*SPMap).LocalMove(currenMapLocation, ZoomSeconds);
    }
    lastTimeClick = event.time;
    if (event.clickCount == 1 && SkillPointDetail->RectTransform->IsActiveSelf()) HideDetail();
}

void ResearchLaboratory::FixedUpdate() {
    CheckPinch();
}

void ResearchLaboratory::CheckPinch() {
    // No focus is passed, so a pinch changes the scale without correcting the map's position.
    if (const auto spread = TakePinch(*scrollRect)) Zoom(*spread, PinchStep);
}

// Only the sign of the direction counts, and 0 changes nothing. The scale stays between minScale
// and maxScale, and at a limit the position is left alone too.
void ResearchLaboratory::Zoom(float direction, float step, std::optional<Vec2> focus) {
    const float before = SPMap->Scale().x;
    float scale = before;
    if (direction > 0) scale = std::min(before + step, maxScale);
    if (direction < 0) scale = std::max(before - step, minScale);
    SPMap->SetScale(scale);
    if (focus && scale != before) {
        // The skill under the pointer stays under it.
        const Vec2 local = SPMap->Parent()->ToWorld().Inverse().Point(*focus);
        const Vec2 position = SPMap->LocalPosition();
        SPMap->SetLocalPosition(local - (local - position) * (scale / before));
    }
}

}  // namespace vosk
