#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace vosk::engine {

class Camera;
class Collider;
class ScrollView;

/// Owns the trees and takes their components through life: building, starts, steps, app events and destruction. Nodes
/// are freed in `DestroyDoomed` alone, so a plain pointer is safe across any other callback. Internal to the engine.
class Stage {
public:
    // Kept by the components themselves, so that no frame has to look for them.
    std::vector<Canvas*> canvases;
    std::vector<Camera*> cameras;
    std::vector<Collider*> colliders;
    std::vector<ScrollView*> scrollViews;

    /// The scenes' roots, then the root of what is kept.
    std::span<const std::unique_ptr<Node>> Roots() const { return roots_; }
    Node& KeptRoot();
    Node& AddSceneRoot(std::string name);
    /// A last child that is not frozen, whatever `parent` is.
    static Node& AddNode(std::string name, Node& parent);
    /// Runs `builder` on a fresh node with the node held inactive, and then wakes what it made.
    static void Fill(Node& node, const std::function<void(Node&)>& builder);

    void QueueStart(Component& component);
    bool HasPendingStarts() const { return !starts_.empty(); }
    /// Until none is pending.
    void RunStarts();
    void RunFixedUpdates() { RunStep(fixedUpdates_, &Component::FixedUpdate); }
    void RunUpdates() { RunStep(updates_, &Component::Update); }
    void RunLateUpdates() { RunStep(lateUpdates_, &Component::LateUpdate); }
    /// Takes the component whose step is running off that step's list.
    void LeaveStep() { leavingStep_ = true; }

    void SendPause(bool paused);
    void SendQuit();

    /// Until none is left, those doomed on the way included.
    void DestroyDoomed();
    void DestroyAll();

private:
    friend class Node;

    using Components = std::vector<Ref<Component>>;

    void RunStep(Components& components, void (Component::*step)());
    void Broadcast(const std::function<void(Component&)>& send);
    /// Runs `OnDisable` and `OnDestroy` throughout `root`. False if there was nothing left to tell.
    static bool TakeLeave(Node& root);

    Node::Siblings roots_;
    Ref<Node> kept_;
    std::vector<Node*> doomed_;
    Components starts_;
    Components fixedUpdates_;
    Components updates_;
    Components lateUpdates_;
    bool leavingStep_ = false;
};

}  // namespace vosk::engine
