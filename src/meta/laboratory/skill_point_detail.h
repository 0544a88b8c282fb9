#pragma once

#include "shell/base_controller.h"

namespace vosk {

class SkillPoint;
class UIButtonController;

/// The panel that rises from the bottom of the laboratory with the selected skill, what it does and its price.
class SkillPointDetail : public BaseController {
public:
    Node* RectTransform = nullptr;  ///< The panel.
    /// A copy of the selected node, placed at one of the two anchors.
    SkillPoint* CurrentSkillPoint = nullptr;
    Node* SkillPointPosition = nullptr;
    Node* SkillPointPositionNoLevel = nullptr;
    Text* TextDetail = nullptr;
    UIButtonController* ButtonUpgrade = nullptr;
    SkillPoint* baseSkillPoint = nullptr;  ///< The selected node of the tree.

    void SetData(SkillPoint& node);
    void CheckButtonUpgrade();
};

}  // namespace vosk
