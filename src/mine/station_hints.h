#pragma once

// How the stations lead the new player: tutorial pointers, and shines on their buttons.

#include "shell/tutorial/tutorial_controller.h"

namespace vosk {

/// A tutorial pointer at something in the mine.
struct Hint {
    TutorialType step{};
    float distance = 1;  ///< Of the arrow above the target, in world units.
    bool spotlight = false;
    float spotlightScale = 1;
    float spotlightLift = 0;  ///< Pixels.
    bool hand = false;

    /// Does nothing while this step, or a spotlight, is showing.
    void PointAt(Node& target) const;
    void PointAt(const Component& target) const { PointAt(target.GetNode()); }
    /// Takes the step's arrow away first.
    void MoveTo(const Component& target) const;
    /// Takes every arrow away first.
    void PointOnlyAt(Node& target) const;
};

/// Most hints are only for a player who has not yet bought a second mine.
bool OwnsOneMine();
/// On the first sprite of a button in the world.
void SetShining(const Component& button, bool shining);

}  // namespace vosk
