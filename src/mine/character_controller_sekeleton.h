#pragma once

#include "mine/base_mine_controller.h"

namespace vosk {

/// Anything in the mine that is drawn as a skeleton. It plays nothing by itself.
class CharacterControllerSekeleton : public BaseMineController {
public:
    /// On its own node, or else the first one below it that is no other character's.
    SkeletonAnimation& skeletonAnimation() const;

private:
    SkeletonAnimation* InitSkeletonParams() const;

    mutable Ref<SkeletonAnimation> skeleton_;
};

}  // namespace vosk
