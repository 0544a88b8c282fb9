#include "engine/scene/stage.h"

#include <utility>

#include "engine/time/scheduler.h"

namespace vosk::engine {

Node& Stage::KeptRoot() {
    if (!kept_) {
        kept_ = Node::Insert(std::unique_ptr<Node>(new Node("Kept")), nullptr, static_cast<int>(roots_.size()));
        kept_->RefreshActive();
    }
    return *kept_;
}

Node& Stage::AddSceneRoot(std::string name) {
    const int index = KeptRoot().SiblingIndex();
    Node& root = Node::Insert(std::unique_ptr<Node>(new Node(std::move(name))), nullptr, index);
    root.RefreshActive();
    return root;
}

Node& Stage::AddNode(std::string name, Node& parent) {
    Node& node = Node::Insert(std::unique_ptr<Node>(new Node(std::move(name))), &parent, parent.ChildCount());
    node.RefreshActive();
    return node;
}

void Stage::Fill(Node& node, const std::function<void(Node&)>& builder) {
    node.SetHeld(true);
    try {
        builder(node);
    } catch (...) {
        node.Destroy();
        throw;
    }
    node.SetHeld(false);
}

void Stage::QueueStart(Component& component) {
    if (component.started_ || std::exchange(component.startQueued_, true)) return;
    starts_.emplace_back(component);
}

void Stage::RunStarts() {
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        const Ref<Component> component = std::exchange(starts_[i], nullptr);
        if (!component.Runs()) continue;
        component->startQueued_ = false;
        if (!component->live_) continue;  // It queues again when it is next enabled.

        component->started_ = true;
        for (Components* list : {&fixedUpdates_, &updates_, &lateUpdates_}) list->push_back(component);
        component->Start();
    }
    starts_.clear();
}

void Stage::RunStep(Components& components, void (Component::*step)()) {
    // Only starts add to the list, and none runs during a step. A step reads, ahead of the component that it runs,
    // the lives of the next ones and then the components themselves, which lie apart in memory: a frame runs hundreds.
    constexpr std::size_t ReadAhead = 8;
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + ReadAhead < count) components[i + ReadAhead].PrefetchLife();
        if (i + ReadAhead / 2 < count) {
            if (const Component* next = components[i + ReadAhead / 2].Get()) __builtin_prefetch(next);
        }
        Ref<Component>& component = components[i];
        if (!component.Runs() || !component->live_) continue;
        leavingStep_ = false;
        (*component.*step)();
        if (leavingStep_) component = nullptr;
    }
    std::erase_if(components, [](const Ref<Component>& component) { return !component.Runs(); });
}

void Stage::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Stage::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Stage::Broadcast(const std::function<void(Component&)>& send) {
    std::vector<Component*> audience;
    for (const auto& root : roots_) {
        root->Visit([&audience](Node& node) {
            for (const auto& component : node.components_) {
                if (component->awake_) audience.push_back(component.get());
            }
        });
    }
    for (Component* component : audience) {
        if (component->GetNode().IsActive() && !component->IsFrozen()) send(*component);
    }
}

bool Stage::TakeLeave(Node& root) {
    const bool wasActive = root.IsActive();
    root.SetHeld(true);

    std::vector<Component*> woken;
    root.Visit([&woken](Node& node) {
        for (const auto& component : node.components_) {
            if (component->awake_) woken.push_back(component.get());
        }
    });
    for (Component* component : woken) {
        if (!component->GetNode().IsDoomed()) continue;  // An earlier callback moved it to safety.
        component->awake_ = false;
        component->OnDestroy();
    }
    return wasActive || !woken.empty();
}

void Stage::DestroyDoomed() {
    while (!doomed_.empty()) {
        // The callbacks may doom more nodes, or move living ones into a tree that has already been told.
        for (bool again = true; again;) {
            again = false;
            for (std::size_t i = 0; i < doomed_.size(); ++i) again |= TakeLeave(*doomed_[i]);
        }

        std::vector<Node*> tops = std::exchange(doomed_, {});
        std::erase_if(tops, [](const Node* node) { return node->parent_ && node->parent_->IsDoomed(); });

        Node::Siblings remains;
        for (Node* top : tops) {
            top->ExpireHandles();
            remains.push_back(top->Detach());
        }
        // The locals of a routine may refer to its owner, so they go first.
        Use<Scheduler>().Sweep();
    }
}

void Stage::DestroyAll() {
    while (!roots_.empty()) {
        for (const auto& root : roots_) root->Destroy();
        DestroyDoomed();
    }
}

}  // namespace vosk::engine
