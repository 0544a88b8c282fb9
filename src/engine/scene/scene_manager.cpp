/*
 * Keeps the list of loaded scenes and a queue of requests to change it. `Load`, `LoadAdditive` and
 * `Unload` only queue; `ApplyRequests` later carries the requests out through `Open` and `Close`,
 * which have the `Stage` build and destroy the trees. A scene counts as loaded while its `root`
 * reference is set, so lookups skip entries whose root is gone.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/stage.h"

namespace vosk::engine {
namespace {

Node* FindTagged(Node& node, std::string_view tag) {
    // An inactive node hides all below it, so the whole branch is skipped.
    if (!node.IsActive()) return nullptr;
    if (node.Tag() == tag && !node.IsDoomed()) return &node;
    for (const auto& child : node.Children()) {
        if (Node* match = FindTagged(*child, tag)) return match;
    }
    return nullptr;
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    builders_.Register(std::move(name), std::move(builder));
}

void SceneManager::Load(std::string_view name) {
    // Asked first, so that an unknown name throws before any request is dropped or any scene
    // frozen.
    Ask(Request::Kind::Replace, name);
    requests_.erase(requests_.begin(), requests_.end() - 1);
    for (const Scene& scene : scenes_) {
        if (scene.root) scene.root->Freeze();
    }
}

void SceneManager::LoadAdditive(std::string_view name) {
    if (!WillBeLoaded(name)) Ask(Request::Kind::Add, name);
}

void SceneManager::Unload(std::string_view name) {
    if (WillBeLoaded(name)) Ask(Request::Kind::Unload, name);
}

void SceneManager::Ask(Request::Kind kind, std::string_view name) {
    builders_.At(name);  // An unknown name throws here, where the caller can still be told.
    requests_.push_back({kind, std::string(name)});
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return RootOf(name) != nullptr;
}

bool SceneManager::WillBeLoaded(std::string_view name) const {
    bool loaded = IsLoaded(name);
    for (const Request& request : requests_) {
        if (request.scene == name) {
            // The last request that touches the name decides. If it is loaded and a replacement by
            // another scene and then an additive load of it are queued, this goes true, false,
            // true.
            loaded = request.kind != Request::Kind::Unload;
        } else if (request.kind == Request::Kind::Replace) {
            loaded = false;
        }
    }
    return loaded;
}

Node* SceneManager::RootOf(std::string_view name) const {
    for (const Scene& scene : scenes_) {
        if (scene.root && scene.name == name) return scene.root;
    }
    return nullptr;
}

const std::string& SceneManager::ActiveScene() const {
    return active_;
}

void SceneManager::SetActiveScene(std::string_view name) {
    if (!IsLoaded(name)) throw std::invalid_argument("the scene " + std::string(name) + " is not loaded");
    active_ = name;
}

Node& SceneManager::ActiveRoot() {
    if (Node* root = RootOf(active_)) return *root;
    // Reached before the first load, or when the active scene's root is gone. The new entry makes
    // later calls find the same root.
    return *scenes_.emplace_back(Scene{active_, Use<Stage>().AddSceneRoot(active_)}).root;
}

void SceneManager::KeepAcrossLoads(Node& node) {
    node.SetParent(Use<Stage>().KeptRoot(), Keep::World);
}

std::vector<Node*> SceneManager::Roots() const {
    std::vector<Node*> roots;
    for (const auto& root : Use<Stage>().Roots()) roots.push_back(root.get());
    return roots;
}

Node* SceneManager::FindWithTag(std::string_view tag) const {
    const std::vector<Node*> roots = Roots();
    // Backwards, because `Stage` inserts each scene's root before the kept one, which thus stays
    // last.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (Node* match = FindTagged(**root, tag)) return match;
    }
    return nullptr;
}

bool SceneManager::ApplyRequests() {
    // Requests made while these are carried out are added behind them with `due` unset, so they
    // end the loop and wait for the next call. A scene that loads itself on waking thus cannot
    // keep this running forever.
    for (Request& request : requests_) request.due = true;

    // Taken one at a time, since a scene that wakes may ask for a load that cancels the rest.
    bool replaced = false;
    while (!requests_.empty() && requests_.front().due) {
        // Taken off the queue before it is acted on, as callbacks may change `requests_`.
        const Request request = std::move(requests_.front());
        requests_.erase(requests_.begin());
        switch (request.kind) {
            case Request::Kind::Replace:
                Close(scenes_);
                active_ = request.scene;
                Open(request.scene);
                replaced = true;
                break;
            case Request::Kind::Add: Open(request.scene); break;
            case Request::Kind::Unload: Close({{request.scene, RootOf(request.scene)}}); break;
        }
    }
    return replaced;
}

void SceneManager::Open(const std::string& name) {
    Node& root = Use<Stage>().AddSceneRoot(name);
    // Listed before it is filled, so that the builder already finds it loaded and, if it is the
    // active scene, `ActiveRoot` returns this root instead of adding another.
    scenes_.push_back({name, root});
    Stage::Fill(root, builders_.At(name));
    Loaded.Invoke(name);
}

// By value: destroying a scene's root may change the list it came from.
void SceneManager::Close(std::vector<Scene> scenes) {  // NOLINT(performance-unnecessary-value-param)
    for (const Scene& scene : scenes) {
        if (scene.root) scene.root->Destroy();
    }
    // `Destroy` only dooms the roots. Destroying them now empties their references, by which the
    // next step finds the entries to drop.
    Use<Stage>().DestroyDoomed();

    std::erase_if(scenes_, [](const Scene& scene) { return !scene.root; });
    // After the erasure, so that the front entry is a scene that still has a root.
    if (!IsLoaded(active_)) active_ = scenes_.empty() ? "" : scenes_.front().name;
    for (const Scene& scene : scenes) {
        // The nameless scene made by `ActiveRoot` before the first load goes without notice.
        if (!scene.name.empty()) Unloaded.Invoke(scene.name);
    }
}

}  // namespace vosk::engine
