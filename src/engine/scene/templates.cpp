/*
 * Keeps builders by path and runs them on fresh nodes. `Instantiate` finds the builder and the
 * name, and `Build` makes the node and leaves the builder to `Stage::Fill`.
 */
#include "engine/scene/templates.h"

#include <stdexcept>

#include "engine/scene/stage.h"

namespace vosk::engine {

void Templates::Register(std::string path, Builder builder) {
    // A path registered again gets the new builder.
    builders_.insert_or_assign(std::move(path), std::move(builder));
}

const Builder& Templates::At(std::string_view path) const {
    const auto found = builders_.find(path);
    if (found == builders_.end()) throw std::out_of_range("nothing is registered as " + std::string(path));
    return found->second;
}

std::vector<std::string> Templates::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(builders_.size());
    for (const auto& [path, builder] : builders_) paths.push_back(path);
    return paths;
}

Node& Build(std::string name, Node* parent, const Builder& builder) {
    Node& node = parent ? parent->AddChild(std::move(name)) : Node::Create(std::move(name));
    Stage::Fill(node, builder);
    return node;
}

Node& Instantiate(std::string_view path, Node* parent) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // An unknown path throws before any node is made.
    return Build(std::string(name), parent, Use<Templates>().At(path));
}

}  // namespace vosk::engine
