/*
 * Finds the skeleton that draws a character on first use and keeps it.
 */
#include "mine/character_controller_sekeleton.h"

#include "engine/render/skeleton_animation.h"

namespace vosk {

SkeletonAnimation& CharacterControllerSekeleton::skeletonAnimation() const {
    if (!skeleton_) skeleton_ = InitSkeletonParams();
    return *skeleton_;
}

SkeletonAnimation* CharacterControllerSekeleton::InitSkeletonParams() const {
    for (SkeletonAnimation* skeleton : GetNode().GetAllInChildren<SkeletonAnimation>()) {
        // A skeleton on another character's node is skipped; this character's own node passes
        // although it holds the same component.
        const Node& holder = skeleton->GetNode();
        if (&holder == &GetNode() || !holder.Get<CharacterControllerSekeleton>()) return skeleton;
    }
    return nullptr;
}

}  // namespace vosk
