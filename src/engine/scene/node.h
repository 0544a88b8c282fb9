#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_cache.h"
#include "engine/scene/component.h"
#include "engine/scene/roles.h"

namespace vosk::engine {

/// Whether a search also looks at inactive nodes.
enum class Search { Active, All };

/// What a node keeps when it changes parent.
enum class Keep { Local, World };

/// An object of a scene: a name, a placement, components and children. Its parent, or its scene, owns it.
///
/// Under a `Canvas` distances are design pixels and the world position is the position on the screen, from its lower
/// left corner. Elsewhere they are world units.
class Node final : public Object {
public:
    ~Node() override;

    /// A new root of the active scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name, bool active = true);

    /// The node goes on working until the end of the frame, and is then destroyed with all below it.
    void Destroy();
    /// Destroys every child, and deactivates them at once so that layouts and searches skip them.
    void DestroyChildren();
    /// `Destroy` was called on it or on an ancestor.
    bool IsDoomed() const;
    /// For good, with all below it: no further step, routine, tween, delayed call, listener or input. It is still
    /// drawn.
    void Freeze();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// It and all its ancestors are active.
    bool IsActive() const { return active_; }

    // The tree. Later siblings are drawn over earlier ones.

    Node* Parent() const { return parent_; }
    void SetParent(Node& parent, Keep keep = Keep::Local);
    std::span<const std::unique_ptr<Node>> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, inactive ones included.
    Node* Find(std::string_view name) const;
    int SiblingIndex() const { return siblingIndex_; }
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// In tree order: scene by scene, a parent before its children.
    bool Precedes(const Node& other) const;

    // Components. A search finds subclasses too, and "in children" begins with this node, depth first.

    /// The component wakes at once if the node is active and not being built from a template.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        roles_.Note(added);
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* Get() const {
        // The kinds that the roles keep are found there without asking every component.
        if constexpr (std::is_base_of_v<Text, T>) {
            return FromRole<T>(roles_.text);
        } else if constexpr (std::is_base_of_v<Graphic, T>) {
            for (Graphic* graphic : roles_.graphics) {
                if (auto* match = dynamic_cast<T*>(graphic)) return match;
            }
            return nullptr;
        } else if constexpr (std::is_base_of_v<Layout, T>) {
            return FromRole<T>(roles_.layout);
        } else if constexpr (std::is_base_of_v<LayoutItem, T>) {
            return FromRole<T>(roles_.item);
        } else if constexpr (std::is_base_of_v<Canvas, T>) {
            return FromRole<T>(roles_.canvas);
        } else if constexpr (std::is_base_of_v<Mask, T>) {
            return FromRole<T>(roles_.mask);
        } else if constexpr (std::is_base_of_v<SortingGroup, T>) {
            return FromRole<T>(roles_.group);
        } else {
            return Scan<T>();
        }
    }

    template <class T>
    T* GetInChildren(Search search = Search::All) const {
        if (T* match = Get<T>()) return match;
        for (const auto& child : children_) {
            if (search == Search::Active && !child->activeSelf_) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::All) const {
        std::vector<T*> matches;
        Collect(search, matches);
        return matches;
    }

    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        if (T* match = Get<T>()) return match;
        return parent_ ? parent_->GetInParents<T>() : nullptr;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    const Roles& GetRoles() const { return roles_; }

    // Placement.

    /// Where the pivot lies, from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// The other coordinate stays as it is.
    void SetLocalX(float x) { SetLocalAxis(&Vec2::x, x); }
    void SetLocalY(float y) { SetLocalAxis(&Vec2::y, y); }
    /// In the world, or on the screen under a canvas.
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);
    Affine ToParent() const { return Affine::From(LocalPosition(), rotation_, scale_); }
    Affine ToWorld() const;

    // The box that images fill and texts flow in. Anchors and the pivot are shares of a box, (0, 0) at its lower left;
    // all start in the middle, with a size of 0.

    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// Where the pivot lies, from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    /// The real size. Between anchors that lie apart it follows the parent's from then on.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    /// Asks for the memory that placing it reads: for a loop that places many nodes to read it ahead. The parent's
    /// only once its own is at hand, as that names the parent.
    void PrefetchPlacement() const {
        __builtin_prefetch(&parent_);
        __builtin_prefetch(&sizeDelta_);
    }
    void PrefetchParentPlacement() const {
        if (parent_) parent_->PrefetchPlacement();
    }
    void SetSizeDelta(Vec2 delta);
    /// Anchors the box to all four sides of the parent's.
    void Stretch(Insets insets = {});
    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    /// It or an ancestor carries a `Canvas`.
    bool IsUI() const { return ui_; }

    /// Says that the size of its content, or its `LayoutItem`, changed.
    void InvalidateLayout();
    /// Says that one of its graphics now covers another area.
    void InvalidateBounds();
    /// Says that what it draws looks different, in the same area.
    void InvalidatePicture();
    DrawCache& GetDrawCache() const { return drawCache_; }

private:
    friend class LayoutQueue;
    friend class Stage;

    using Siblings = std::vector<std::unique_ptr<Node>>;

    enum class Change {
        Placement,  ///< Position, scale or rotation.
        Box,        ///< Size, pivot or anchors.
        Children,   ///< One came, went, changed places, or was switched on or off.
    };

    explicit Node(std::string name);

    void Attach(std::unique_ptr<Component> component);

    template <class T>
    T* Scan() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// A node rarely has two of a kind that a role keeps, so the first of them is nearly always the one sought.
    template <class T, class Role>
    T* FromRole(Role* role) const {
        if (!role) return nullptr;
        if (auto* match = dynamic_cast<T*>(role)) return match;
        return Scan<T>();
    }

    /// Calls `visit` on this node and all below it, in tree order. It must not change the tree.
    void Visit(const std::function<void(Node&)>& visit);
    Siblings& GetSiblings() const;
    static Node& Insert(std::unique_ptr<Node> node, Node* parent, int index);
    std::unique_ptr<Node> Detach();

    void SetHeld(bool held);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void RefreshSpace();
    void ExpireHandles();

    /// Every change that may alter the picture or a layout comes through here.
    void Changed(Change change);
    void ForgetWorld();
    /// Makes it and its ancestors stale, up to the first that is already.
    void MarkStale();
    /// Where the anchors put the pivot, from the parent's pivot.
    Vec2 AnchorPoint() const;
    /// The distance between the anchors.
    Vec2 AnchorSpan() const;
    void SetLocalAxis(float Vec2::*axis, float value);
    void SetWorldPlacement(const Affine& world);

    template <class T>
    void Collect(Search search, std::vector<T*>& matches) const {
        if (T* match = Get<T>()) matches.push_back(match);
        for (const auto& child : children_) {
            if (search == Search::All || child->activeSelf_) child->Collect(search, matches);
        }
    }

    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Roles roles_;
    int siblingIndex_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    mutable DrawCache drawCache_;
    bool held_ = false;  ///< Kept inactive while it is built or torn down.
    bool doomed_ = false;
    bool ui_ = false;
    bool layoutQueued_ = false;
    mutable bool worldKnown_ = false;  ///< Never while it is false on a node that this one's place depends on.
    mutable Affine world_;

    // Together, as finding where a node lies reads them on it and its ancestors, and tweens do so on every frame.
    Node* parent_ = nullptr;
    bool isScreen_ = false;  ///< It carries an outermost canvas.
    Vec2 anchoredPosition_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 anchorMin_{0.5F, 0.5F};
    Vec2 anchorMax_{0.5F, 0.5F};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 sizeDelta_;
};

}  // namespace vosk::engine
