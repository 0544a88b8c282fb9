#pragma once

#include <map>
#include <optional>

#include "engine/input/handlers.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

class CoinController;
class SkillPoint;
class SkillPointDetail;
class UIButtonController;

/// The research laboratory: three trees of skills, one for each continent's skill points. It is bought once with Grass
/// cash; then points unlock and raise the skills, and super cash resets the trees and gives the points back. It zooms
/// by double tap, pinch or wheel.
class ResearchLaboratory : public BaseDialog, public TapHandler {
public:
    static constexpr float maxScale = 2.5F;
    static constexpr float minScale = 1;

    Node* LockGroup = nullptr;  ///< The cover while it is not bought, which keeps taps off the tree.
    UIButtonController* LockIcon = nullptr;
    CoinController* UnlockCost = nullptr;
    ScrollView* scrollRect = nullptr;
    vosk::SkillPointDetail* SkillPointDetail = nullptr;
    Node* SPMap = nullptr;  ///< The trees, which zoom.
    UIButtonController* ButtonSkillPointGroup = nullptr;
    UIButtonController* ButtonReset = nullptr;
    UIButtonController* ButtonReset2 = nullptr;
    Text* TextCash = nullptr;
    Text* TextSandCash = nullptr;
    Text* TextSakuraCash = nullptr;
    // Each one's parent is its group.
    Text* TextSkillPointGrass = nullptr;
    Text* TextSkillPointSand = nullptr;
    Text* TextSkillPointSakura = nullptr;

    bool isZoom = true;
    Vec2 currenMapLocation;
    std::map<int, SkillPoint*> SkillPoints;  ///< By skill id.
    /// The pipe from each skill to the one it needs, by skill id; it glows once the skill is unlocked.
    std::map<int, Image*> Links;
    SkillPoint* CurrentSkillPoint = nullptr;
    double lastTimeClick = -1;  ///< Of the last click on the laboratory itself; none yet.

    static void BuildView(Node& root);

    void OnShow() override;
    void ShowDetail(SkillPoint& node);
    void HideDetail();
    /// Unlocks or raises the selected skill for its points.
    void UpgradeSkill();
    /// Empties the trees and gives every spent point back.
    void ResetSkill();
    void ReloadSkillData();
    void OnClickUnlock();
    void OnClickReset();
    void OnClickSkillPointGroup();

    void OnCashChangeCallback();
    void OnSkillPointChangeCallback();

    void OnPointerClick(const PointerEvent& event) override;
    /// One step in the direction's sign, about the screen point `focus`.
    void Zoom(float direction, float step, std::optional<Vec2> focus = {});

protected:
    float OnShowScaleAmount() const override { return LargeDialogScaleAmount; }
    void Start() override;

private:
    void FixedUpdate() override;
    void CheckPinch();
    void ShowGroups();
    /// Scrolls the tree of the continent being played into view.
    void ShowCurrentTree();
    /// While the detail panel is up the tree scrolls within the room above it, and brings the chosen skill there.
    void ScrollAbovePanel(const SkillPoint& node);
    /// Gives the tree back the whole screen, gliding it to where it may rest there.
    void ScrollBackOverPanel();

    float treeRaised_ = 0;  ///< How far the tree's lower edge stands above the screen's.
    Tween treeTween_;
};

}  // namespace vosk
