/*
 * Runs the expedition backdrop as pairs of images that take turns without end. Awake starts each
 * pair, and the end of a cycle calls Scroll or Part again with the two images swapped. StartMoving
 * and StopMoving play or pause the tweens in place, while IsMoving makes a cycle that begins
 * during a pause hold still at once.
 */
#include "meta/expedition/background_expedition.h"

#include <cmath>

#include "engine/ui/image.h"

namespace vosk {
namespace {

constexpr float CloudSeconds[] = {15, 10};
constexpr float CloudEndScale = 0.5F;
constexpr float PartSeconds = 20;
constexpr float SecondTreeWait = 13;

}  // namespace

void BackgroundExpedition::Awake() {
    Drift(*cloud1, CloudSeconds[0]);
    Drift(*cloud2, CloudSeconds[1]);
    Scroll(*road1, *road2, road1->GetNode().AnchoredPosition().y);
    Scroll(*roadLeft1, *roadLeft2, roadLeft1->GetNode().AnchoredPosition().y);
    Scroll(*roadRight1, *roadRight2, roadRight1->GetNode().AnchoredPosition().y);
    Scroll(*treeLeft1, *treeLeft2, treeLeft1->GetNode().AnchoredPosition().y);
    Scroll(*treeRight1, *treeRight2, treeRight1->GetNode().AnchoredPosition().y);
    // The base is read once, before anything moves, and handed on from cycle to cycle; reading it
    // again later would make the trees creep. The right side passes a negative width, which
    // mirrors the path.
    Part(*sceneTreeLeft1, *sceneTreeLeft2, sceneTreeLeft1->GetNode().AnchoredPosition(),
         sceneTreeLeft1->GetNode().Size().x);
    Part(*sceneTreeRight1, *sceneTreeRight2, sceneTreeRight1->GetNode().AnchoredPosition(),
         -sceneTreeRight1->GetNode().Size().x);
    if (!IsMoving) StopMoving();
}

std::array<Node*, 14> BackgroundExpedition::Moving() const {
    return {&road1->GetNode(),           &road2->GetNode(),          &roadLeft1->GetNode(),
            &roadLeft2->GetNode(),       &roadRight1->GetNode(),     &roadRight2->GetNode(),
            &treeRight1->GetNode(),      &treeRight2->GetNode(),     &treeLeft1->GetNode(),
            &treeLeft2->GetNode(),       &sceneTreeLeft1->GetNode(), &sceneTreeLeft2->GetNode(),
            &sceneTreeRight1->GetNode(), &sceneTreeRight2->GetNode()};
}

void BackgroundExpedition::StartMoving() {
    IsMoving = true;
    for (Node* node : Moving()) Animate(*node).Play();
}

void BackgroundExpedition::StopMoving() {
    IsMoving = false;
    for (Node* node : Moving()) Animate(*node).Pause();
}

void BackgroundExpedition::Drift(Image& cloud, float seconds) {
    Node& node = cloud.GetNode();
    // Equal lengths keep the move, the fade and the shrinking in step.
    Animate(node).Move(center->Position(), seconds).SetLoops(Forever);
    Animate(cloud).Fade(0, seconds).SetLoops(Forever);
    Animate(node).Scale(CloudEndScale, seconds).SetLoops(Forever);
}

// With a base of 0 and a height of 1000, the first image goes from 0 to 1000 and the second from
// -1000 to 0 in 15 seconds. The second then stands where the first began, so the swapped call
// shows no jump.
void BackgroundExpedition::Scroll(Image& first, Image& second, float baseY) {
    Node& a = first.GetNode();
    Node& b = second.GetNode();
    const float height = a.Size().y;
    a.SetAnchoredPosition({a.AnchoredPosition().x, baseY});
    b.SetAnchoredPosition({b.AnchoredPosition().x, baseY - height});
    const float seconds = height * SecondsPerUnit;
    Animate(a).AnchoredMoveY(baseY + height, seconds);
    Animate(b).AnchoredMoveY(baseY, seconds).OnComplete([this, &first, &second, baseY] {
        Scroll(second, first, baseY);
    });
    if (!IsMoving) {
        Animate(a).Pause();
        Animate(b).Pause();
    }
}

// With a base of (0, 0) and a width of 600, the first tree moves from (-100, -60) to x 200, one
// tree height below the base. The second waits at x -600 for 13 seconds, then takes 7 to reach
// (-100, -60), where the next cycle starts it as the first.
void BackgroundExpedition::Part(Image& first, Image& second, Vec2 base, float width) {
    Node& a = first.GetNode();
    Node& b = second.GetNode();
    const float sink = sceneTreeLeft1->GetNode().Size().y;
    const Vec2 near{base.x - width / 6, base.y - std::abs(width) / 10};
    a.SetAnchoredPosition(near);
    b.SetAnchoredPosition({base.x - width, base.y});
    Animate(a).AnchoredMove({base.x + width / 3, base.y - sink}, PartSeconds);
    NewSequence()
        .Wait(SecondTreeWait)
        .Append(Animate(b).AnchoredMove(near, PartSeconds - SecondTreeWait))
        .OnComplete([this, &first, &second, base, width] { Part(second, first, base, width); });
    if (!IsMoving) {
        Animate(a).Pause();
        Animate(b).Pause();
    }
}

}  // namespace vosk
