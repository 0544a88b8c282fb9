#pragma once

#include "engine/scene/node.h"

namespace vosk::engine {

/// `component` as a `Handler`, if it is one and takes input now.
template <class Handler>
Handler* AsListening(Component& component) {
    return component.IsActiveAndEnabled() && !component.IsFrozen() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// `node`, or its nearest ancestor, that has a listening `Handler`; or null.
template <class Handler>
Node* Receiver(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (AsListening<Handler>(*component)) return node;
        }
    }
    return nullptr;
}

/// Calls `event` on each listening handler that `receiver`, which may be null, has now.
template <class Handler, class... Params, class... Args>
void Send(Node* receiver, void (Handler::*event)(Params...), const Args&... args) {
    const std::size_t count = receiver ? receiver->Components().size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (Handler* handler = AsListening<Handler>(*receiver->Components()[i])) (handler->*event)(args...);
    }
}

}  // namespace vosk::engine
