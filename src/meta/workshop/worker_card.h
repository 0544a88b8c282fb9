#pragma once

#include "data/tables/collectible_entities.h"
#include "shell/base_controller.h"

namespace vosk {

struct CollectibleSavegame;
class UIButtonController;

/// The face of one worker card: frame, portrait, level, parts and what it does. The workshop's cards know their id
/// from the template; the chest opening and the upgrade dialog bind theirs.
class WorkerCard : public BaseController {
public:
    int id = 0;
    Image* cardBkg = nullptr;  ///< The frame, by rarity.
    Image* icon = nullptr;     ///< The portrait.
    Image* focus = nullptr;    ///< Around the card shown in the workshop's panel.
    Text* textLevel = nullptr;
    Text* textCard = nullptr;  ///< Parts towards the next level.
    Node* goLock = nullptr;
    Image* progress = nullptr;
    Node* XValue = nullptr;  ///< The badge of the income factor.
    Text* textValue = nullptr;
    Image* check = nullptr;  ///< Worn by its station's workers.
    Text* TextSecondaryEffect = nullptr;
    Image* levelUP = nullptr;
    Text* textCount = nullptr;  ///< Parts just received.
    UIButtonController* button = nullptr;

    static void BuildView(Node& root);

    const CollectiblesEntity::Param& CardParam() const;
    ManagerArea Area() const { return CardParam().CollectibleType; }
    const CollectibleSavegame& CardSavegame() const;
    const CollectibleProductionFactorsEntity::Param& CardLevel(int level) const;
    const CollectibleProductionFactorsEntity::Param& CurrentCardLevel() const;
    bool IsLock() const;
    /// The bar's colour, by rarity.
    Color RarityColor() const;

    /// Binds the face to a card; the tick shows only when asked, even on the worn card.
    void SetId(int cardId, bool showCheck);
    /// The face of a reward: no factor, no badge, no taps, and the parts received to be shown.
    void SetSummonInfo(int cardId, int parts);
    void UpdateData();
    void UpdateWorkerIcon();
    void SetLock(bool locked);

protected:
    void Start() override {}
};

}  // namespace vosk
