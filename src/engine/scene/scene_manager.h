#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/core/service.h"
#include "engine/scene/templates.h"

namespace vosk::engine {

/// The loaded scenes. A scene is a tree under a root of the scene's name; what is kept across loads has a root of its
/// own. Loads and unloads are carried out at the start of the next frame, in the order asked.
class SceneManager {
public:
    /// After all the scene's objects woke, and before any starts.
    Listeners<const std::string&> Loaded;
    Listeners<const std::string&> Unloaded;

    /// `builder` gets the scene's root.
    void Register(std::string name, Builder builder);

    /// Replaces every loaded scene, and freezes them at once. It cancels the loads asked for before it.
    void Load(std::string_view name);
    /// Adds a scene and leaves the active one as it is. Does nothing if it is loaded or about to be.
    void LoadAdditive(std::string_view name);
    void Unload(std::string_view name);
    bool IsLoaded(std::string_view name) const;
    /// Null unless it is loaded.
    Node* RootOf(std::string_view name) const;

    /// Empty before the first load.
    const std::string& ActiveScene() const;
    void SetActiveScene(std::string_view name);

    /// Takes `node` out of its scene, so that no load destroys or freezes it.
    void KeepAcrossLoads(Node& node);

    /// The scenes' roots in the order loaded, then the root of what is kept.
    std::vector<Node*> Roots() const;

    /// The first active node with that tag that is not doomed, looking at what is kept and then at the scenes from the
    /// last loaded: the order in which they lie over each other.
    Node* FindWithTag(std::string_view tag) const;

    /// The first `T` on an active node.
    template <class T>
    T* Find() const {
        for (Node* root : Roots()) {
            if (T* match = root->GetInChildren<T>(Search::Active)) return match;
        }
        return nullptr;
    }

    /// Where nodes without a parent go. Before the first load that is a nameless scene.
    Node& ActiveRoot();

private:
    friend class Engine;

    struct Request {
        enum class Kind { Replace, Add, Unload };

        Kind kind;
        std::string scene;
        bool due = false;
    };

    struct Scene {
        std::string name;
        Ref<Node> root;
    };

    /// Carries out what was asked before this call. True if the scenes were replaced.
    bool ApplyRequests();
    void Ask(Request::Kind kind, std::string_view name);
    bool WillBeLoaded(std::string_view name) const;
    void Open(const std::string& name);
    void Close(std::vector<Scene> scenes);

    Templates builders_;
    std::vector<Scene> scenes_;
    std::vector<Request> requests_;
    std::string active_;
};

inline SceneManager& Scenes() {
    return Use<SceneManager>();
}

}  // namespace vosk::engine
