#pragma once

#include <memory>
#include <vector>

#include "data/save/savegame_data.h"
#include "data/tables/item_entities.h"
#include "shell/base_controller.h"

namespace vosk {

class ExpeditionItemComponent;
class UIButtonController;

/// One expedition's card: an offer with its Start button, or the one under way with its time, Boost and Collect.
class ExpeditionComponent : public BaseController {
public:
    Image* RibbonImage = nullptr;
    Image* TimeFillBar = nullptr;
    Text* DurationText = nullptr;
    Text* ExpeditionType = nullptr;
    Text* AnimationBoostText = nullptr;  ///< Rises and fades after a boost.
    Node* ExpeditionItemParent = nullptr;
    UIButtonController* ButtonStart = nullptr;
    UIButtonController* ButtonBoost = nullptr;
    UIButtonController* ButtonComplete = nullptr;
    /// The same record as in the save's offers or its expedition under way.
    std::shared_ptr<vosk::ExpeditionSavegame> ExpeditionSavegame;
    std::vector<ExpeditionItemComponent*> ExpeditionItemComponents;
    float AnimationBoostTextInitPositionY = 0;  ///< 0 until first measured.
    float TweenDuration = 3;                    ///< Of the boost's rising text, in seconds.

    static void BuildView(Node& root);

    const ExpeditionEntity::Param& ExpeditionParam() const;
    void SetData(std::shared_ptr<vosk::ExpeditionSavegame> record);
    void OnUpdateExpeditionState();
    void BoostAnimation(Ticks ticks);

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;

    bool measured_ = false;
};

}  // namespace vosk
