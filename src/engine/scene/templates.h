#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace vosk::engine {

/// Fills a fresh node with components and children. Nothing wakes until it returns.
using Builder = std::function<void(Node& root)>;

/// The template objects, by resource path.
class Templates {
public:
    void Register(std::string path, Builder builder);
    /// Throws `std::out_of_range`, naming the path, when there is none.
    const Builder& At(std::string_view path) const;
    std::vector<std::string> Paths() const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

/// Builds a node under `parent`, or as a root of the active scene, and then wakes it if it is active.
Node& Build(std::string name, Node* parent, const Builder& builder);

/// Builds the template at `path`; the node is named after the path's last part.
Node& Instantiate(std::string_view path, Node* parent = nullptr);

/// The same, giving the copy's `T`.
template <class T>
T& Instantiate(std::string_view path, Node* parent = nullptr) {
    if (T* component = Instantiate(path, parent).template GetInChildren<T>()) return *component;
    throw std::logic_error("the template " + std::string(path) + " lacks the component asked for");
}

}  // namespace vosk::engine
