#pragma once

#include <array>

#include "shell/prelude.h"

namespace vosk {

/// The expedition screen's endless journey: the road and the trees beside it scroll up, the woods at the horizon
/// part and sink, and two clouds drift towards the vanishing point. Only the clouds move while no expedition runs.
class BackgroundExpedition : public Component {
public:
    Image* road1 = nullptr;
    Image* road2 = nullptr;
    Image* roadLeft1 = nullptr;
    Image* roadLeft2 = nullptr;
    Image* roadRight1 = nullptr;
    Image* roadRight2 = nullptr;
    Image* treeRight1 = nullptr;
    Image* treeRight2 = nullptr;
    Image* treeLeft1 = nullptr;
    Image* treeLeft2 = nullptr;
    Image* sceneTreeLeft1 = nullptr;
    Image* sceneTreeLeft2 = nullptr;
    Image* sceneTreeRight1 = nullptr;
    Image* sceneTreeRight2 = nullptr;
    Image* cloud1 = nullptr;
    Image* cloud2 = nullptr;
    Node* center = nullptr;  ///< Where the clouds drift to.
    bool IsMoving = false;

    /// Seconds for a strip to move by one unit.
    static constexpr float SecondsPerUnit = 0.015F;

    void StartMoving();
    void StopMoving();

protected:
    void Awake() override;

private:
    void Drift(Image& cloud, float seconds);
    /// `first` covers the strip's place and `second` the place below it; they trade places each cycle.
    void Scroll(Image& first, Image& second, float baseY);
    void Part(Image& first, Image& second, Vec2 base, float width);
    std::array<Node*, 14> Moving() const;
};

}  // namespace vosk
