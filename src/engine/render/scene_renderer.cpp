#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/letter_stock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/sorting_group.h"

namespace vosk::engine {
namespace {

/// Pages of letters that may be carried into the next frame, and into the next scene.
constexpr std::size_t GlyphPagesKept = 4;
constexpr std::size_t GlyphPagesKeptAcrossScenes = 1;

constexpr float LeastAlpha = 0.5F / 255;  ///< Anything fainter leaves no mark.
/// How far below a canvas its nodes keep their pictures, each on its own, so that a small change repaints little.
constexpr int KeptDepth = 2;

bool IsOn(const Component* component) {
    return component != nullptr && component->IsEnabled();
}

}  // namespace

/// The walk over the scenes, and the memory that it reuses from frame to frame. Every transform in it leads from a
/// node's own space to the draw list's coordinates.
class SceneRenderer::Pass {
public:
    void Draw(DrawList& list) {
        std::vector<Node*> roots = Scenes().Roots();
        std::erase_if(roots, [](const Node* root) { return !root->IsActive(); });
        for (const Node* root : roots) RefreshDrawCaches(*root);

        glyphs_.Trim(GlyphPagesKept);
        pixelScale_ = list.pixelScale;
        if (Assets* assets = Provide<Assets>::Current()) assets->FitPagesTo(pixelScale_);
        list.screenSize = ScreenSize();
        painter_.Begin(list);
        const Affine fromScreen{{1, 0}, {0, -1}, {0, list.screenSize.y}};
        if (const Camera* camera = Camera::Main()) {
            const Affine fromWorld =
                fromScreen * Affine::From(camera->WorldToScreen({}), 0, {PixelsPerUnit, PixelsPerUnit});
            items_.clear();
            for (const Node* root : roots) Gather(*root, fromWorld);
            DrawSorted(0);
        }

        reuse_ = list.reuseCanvases;
        check_ = list.checkReuse;
        checking_ = false;
        keyOfFrame_ = {.glyphEpoch = glyphs_.Epoch(), .pixelScale = list.pixelScale, .screenSize = list.screenSize};
        for (const Canvas* canvas : Canvas::InDrawingOrder()) {
            DrawKept(canvas->GetNode(), fromScreen * canvas->GetNode().ToWorld(), 0);
        }
        painter_.Finish();
        for (auto entry = kept_.begin(); entry != kept_.end();) {
            entry = std::exchange(entry->second.painted, false) ? std::next(entry) : kept_.erase(entry);
        }
    }

    void TrimGlyphs() { glyphs_.Trim(GlyphPagesKeptAcrossScenes); }

    void Prepare(LetterStock& stock, std::size_t count, double seconds) {
        if (stock.IsEmpty()) return;
        const auto began = std::chrono::steady_clock::now();
        const std::chrono::duration<double> budget(seconds);
        for (std::size_t cut = 0; cut < count && !stock.IsEmpty(); ++cut) {
            if (std::chrono::steady_clock::now() - began > budget) break;
            const LetterStock::Order order = stock.Take();
            glyphs_.Find(order.code, order.size * pixelScale_, order.outline);
        }
        glyphs_.KeepAll();
    }

private:
    /// A node under a canvas as it was last painted, with all below it, and what besides its subtree that depended on.
    struct Kept {
        struct Key {
            std::uint64_t revision = 0;  ///< Of the node.
            std::uint64_t glyphEpoch = 0;
            Affine transform;
            float pixelScale = 0;
            Vec2 screenSize;

            bool operator==(const Key&) const = default;
        };

        Key key;
        Painter::Recording recording;
        bool painted = false;  ///< In the frame being drawn.
    };

    /// A graphic of the world, or else a group, waiting for its turn.
    struct Item {
        int order;
        std::size_t sequence;
        const Graphic* graphic;
        const Node* group;
        Affine transform;
    };

    bool Shows(const Node& node, const Affine& parentTransform) const {
        const DrawCache& cache = node.GetDrawCache();
        return node.IsActive() && cache.draws && painter_.Shows(parentTransform, cache.bounds);
    }

    /// Calls `visit` with each of the node's own graphics that may leave a mark.
    template <class Visit>
    void ForEachShown(const Node& node, const Affine& transform, Visit visit) const {
        const auto& graphics = node.GetRoles().graphics;
        if (graphics.empty() || !painter_.Shows(transform, node.GetDrawCache().ownBounds)) return;
        for (const Graphic* graphic : graphics) {
            if (graphic->IsEnabled() && graphic->GetColor().a >= LeastAlpha) visit(*graphic);
        }
    }

    void Paint(const Graphic& graphic, const Affine& transform) {
        painter_.SetTransform(transform);
        graphic.Paint(painter_);
    }

    /// Paints the node's own graphics, and then runs `drawChildren` inside its mask, if it has one.
    template <class DrawChildren>
    void DrawNode(const Node& node, const Affine& transform, DrawChildren drawChildren) {
        ForEachShown(node, transform, [&](const Graphic& graphic) { Paint(graphic, transform); });
        const Mask* mask = node.GetRoles().mask;
        if (!IsOn(mask)) return drawChildren();
        painter_.SetTransform(transform);
        if (!painter_.PushMask(mask->GetSprite(), node.LocalRect(), node.IsUI() ? 1 : 1 / PixelsPerUnit)) return;
        drawChildren();
        painter_.PopMask();
    }

    // The world.

    void Gather(const Node& node, const Affine& parentTransform) {
        if (!Shows(node, parentTransform)) return;
        const Roles& roles = node.GetRoles();
        const Affine transform = parentTransform * node.GetDrawCache().toParent;
        if (IsOn(roles.group) || IsOn(roles.mask)) {
            const int order = IsOn(roles.group) ? roles.group->SortingOrder() : 0;
            items_.push_back({order, items_.size(), nullptr, &node, transform});
        } else {
            GatherContents(node, transform);
        }
    }

    void GatherContents(const Node& node, const Affine& transform) {
        ForEachShown(node, transform, [&](const Graphic& graphic) {
            items_.push_back({graphic.SortingOrder(), items_.size(), &graphic, nullptr, transform});
        });
        for (const auto& child : node.Children()) Gather(*child, transform);
    }

    /// Draws the items from `first` on, and takes them off the list.
    void DrawSorted(std::size_t first) {
        const std::size_t end = items_.size();
        std::ranges::sort(std::span(items_).subspan(first), {},
                          [](const Item& item) { return std::tuple(item.order, item.sequence); });
        for (std::size_t i = first; i < end; ++i) {
            const Item item = items_[i];  // A group adds to the list.
            if (item.graphic) {
                Paint(*item.graphic, item.transform);
            } else {
                DrawGroup(*item.group, item.transform);
            }
        }
        items_.resize(first);
    }

    void DrawGroup(const Node& node, const Affine& transform) {
        const std::size_t first = items_.size();
        if (!IsOn(node.GetRoles().mask)) {
            GatherContents(node, transform);
            return DrawSorted(first);
        }
        DrawNode(node, transform, [&] {
            for (const auto& child : node.Children()) Gather(*child, transform);
            DrawSorted(first);
        });
    }

    // The canvases.

    /// Paints a canvas's node, or a node so close below one that it is worth keeping, or gives it as it was.
    void DrawKept(const Node& node, const Affine& transform, int depth) {
        Kept::Key key = keyOfFrame_;
        key.revision = node.GetDrawCache().revision;
        key.transform = transform;
        Kept& kept = kept_[&node];
        kept.painted = true;
        if (reuse_ && !checking_ && kept.key == key && painter_.CanReplay(kept.recording)) {
            if (!check_) return painter_.Replay(kept.recording);
            // Painted again with nothing given as it was below, so that the giving itself is checked too.
            checking_ = true;
            painter_.StartRecording(checked_);
            DrawInTreeOrder(node, transform, depth);
            painter_.StopRecording();
            checking_ = false;
            if (checked_ != kept.recording) {
                throw std::logic_error(node.Path() + " or a node below it changed what it draws, and did not say so");
            }
            return;
        }
        painter_.StartRecording(kept.recording);
        DrawInTreeOrder(node, transform, depth);
        painter_.StopRecording();
        kept.key = key;
    }

    void DrawInTreeOrder(const Node& node, const Affine& transform, int depth) {
        DrawNode(node, transform, [&] {
            for (const auto& child : node.Children()) {
                if (!Shows(*child, transform)) continue;
                const Affine childTransform = transform * child->GetDrawCache().toParent;
                if (depth < KeptDepth) {
                    DrawKept(*child, childTransform, depth + 1);
                } else {
                    DrawInTreeOrder(*child, childTransform, depth + 1);
                }
            }
        });
    }

    GlyphCache glyphs_;
    float pixelScale_ = 1;  ///< Of the last drawing.
    Painter painter_{glyphs_};
    std::vector<Item> items_;  ///< A stack: the items of a group lie above those of the group around it.
    std::unordered_map<const Node*, Kept> kept_;  ///< Of the nodes painted in the last frame.
    Kept::Key keyOfFrame_;                        ///< What all of this frame's pictures depend on.
    bool reuse_ = true;
    bool check_ = false;
    bool checking_ = false;  ///< Painting a kept node again, to compare.
    Painter::Recording checked_;
};

SceneRenderer::SceneRenderer() : pass_(std::make_unique<Pass>()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(DrawList& list) {
    pass_->Draw(list);
}

void SceneRenderer::OnScenesReplaced() {
    pass_->TrimGlyphs();
}

void SceneRenderer::Prepare(LetterStock& stock, std::size_t count, double seconds) {
    pass_->Prepare(stock, count, seconds);
}

}  // namespace vosk::engine
