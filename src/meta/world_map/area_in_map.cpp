/*
 * Keeps one area in one of three looks: unknown, next to buy, or bought. The look is held in the
 * active flags of the lock and the unknown label, which CommonInArea also reads to decide what a
 * tap does. SetLockActive and SetUnknown switch these flags, and Update then refreshes the text of
 * a bought area alone.
 */
#include "meta/world_map/area_in_map.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/world_map/common_in_area.h"
#include "shell/game.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

std::string MineName(const AreaInMap& area) {
    return std::string(DATA_TEXT::MINES::CONTINENT_MINES[area.ContinentId()][area.MineId()]) + " " +
           DATA_TEXT::MINES::MINE;
}

std::string OreTag(const AreaInMap& area) {
    return TEXT_SPRITE::RESOURCE[area.ContinentId()][area.MineId()];
}

}  // namespace

void AreaInMap::Awake() {
    BaseWorldmapController::Awake();
    DiffInArea = GetNode().Find("Diff");
    FocusOutline = DiffInArea->Find("Focus");
    FBFriend = DiffInArea->Find("FBFriend");
    ImageBlur = DiffInArea->Find("Blur")->Get<Image>();
    Mineral = DiffInArea->Find("mineral");
    CommonInArea = GetNode().GetInChildren<vosk::CommonInArea>(Search::All);
    // This back link gives CommonInArea its id and continent, so it must be set before SetPrice is
    // called or a tap is handled.
    CommonInArea->AreaInMap = this;
}

void AreaInMap::Update() {
    Text& name = *CommonInArea->MineName;
    if (CommonInArea->imgLock->IsActiveSelf() || CommonInArea->labelUnknow->GetNode().IsActiveSelf() ||
        !name.GetNode().IsActive()) {
        return;
    }
    std::string text = Format("<size=60>{0}</size>", OreTag(*this));
    const MineSavegame& playing = Data().CurrentMineSavegame();
    // The mine being played shows no idle cash; another bought mine gets a cash line only when the
    // amount is above 0.
    if (playing.ContinentIndex != ContinentId() || playing.MineIndex != MineId()) {
        const double idleCash = Save().Mines.at(id)->CurrentIdleCash();
        if (idleCash > 0) {
            text +=
                "\n" + std::string(TEXT_SPRITE::SPRITE[ContinentId()]) + " " + NumberFormatter::MinifyFormat(idleCash);
        }
    }
    name.SetText(text + "\n" + MineName(*this));
}

void AreaInMap::SetLockActive(bool isLock) {
    CommonInArea->imgLock->SetActive(isLock);
    ImageBlur->GetNode().SetActive(isLock);
    // For a bought area this text lasts only until Update writes its own, with a larger tag.
    CommonInArea->MineName->SetText(isLock ? MineName(*this)
                                           : Format("<size=40>{0}</size>", OreTag(*this)) + "\n" + MineName(*this));
    CommonInArea->MineName->GetNode().SetActive(true);
    Mineral->SetActive(true);
    CommonInArea->labelUnknow->GetNode().SetActive(false);
}

void AreaInMap::SetUnknown() {
    CommonInArea->imgLock->SetActive(false);
    CommonInArea->labelUnknow->GetNode().SetActive(true);
    CommonInArea->MineName->GetNode().SetActive(false);
}

void AreaInMap::MakeAreaInTop() {
    GetNode().SetAsLastSibling();
}

}  // namespace vosk
