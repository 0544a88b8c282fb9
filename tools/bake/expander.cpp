/*
 * Expands an SVG source with pieces, tables, conditions and sprites into a plain SVG tree. Load
 * reads the file and its includes depth first, and Declare registers pieces and tables by id; only
 * then does Run walk the sources and copy their content through ExpandChildren, which hands
 * special elements to their own methods. Names in text and attributes are filled from a chain of
 * Scopes, one for each row or placing. Registered pieces are nodes inside the loaded documents, so
 * sources_ must stay alive during the walk.
 */
#include "bake/expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/assets/source_text.h"

namespace vosk::bake {
namespace {

using Node = pugi::xml_node;

// Counts placings nested in each other; the 41st level is refused, which ends a piece that places
// itself.
constexpr int MaxPlacingDepth = 40;

bool Is(Node node, std::string_view name) {
    return node.name() == name;
}

/// The values that `${name}` can stand for at one point of a source.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;

    // The nearest scope wins. An empty value still counts as found; only an unknown name gives
    // null.
    const std::string* Find(std::string_view name) const {
        if (const auto found = values.find(name); found != values.end()) return &found->second;
        return outer ? outer->Find(name) : nullptr;
    }
};

class Expander {
public:
    explicit Expander(const SourceReader& read) : read_(read) {}

    pugi::xml_document Run(const std::string& file) {
        Load(file);
        pugi::xml_document result;
        Node root = result.append_child("svg");
        for (const Source& source : sources_) {
            const Node from = source.document.document_element();
            inIncluded_ = source.file != file;
            // Only the main file gives the root its attributes; an included one adds its content,
            // without its sprites.
            if (!inIncluded_) CopyAttributes(from, root, {});
            ExpandChildren(from, root, {});
        }
        return result;
    }

private:
    struct Source {
        std::string file;
        std::string text;
        pugi::xml_document document;

        std::string Where(std::ptrdiff_t offset) const {
            const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
            return fmt::format("{}:{}", file, std::count(text.begin(), end, '\n') + 1);
        }
    };

    [[noreturn]] void Fail(Node node, std::string_view complaint) const {
        // The node must come from a loaded source, not from the result. During expansion the last
        // source is the main file, so a fault inside a shared piece also names the sprite that led
        // there.
        const auto source = std::ranges::find(sources_, node.root(), [](const Source& s) { return s.document.root(); });
        const std::string sprite =
            sprite_.empty() ? "" : fmt::format(" (sprite '{}' of {})", sprite_, sources_.back().file);
        throw std::runtime_error(fmt::format("{}: {}{}", source->Where(node.offset_debug()), complaint, sprite));
    }

    /// Leaves `sources_` with each source after those it includes, so that its definitions override theirs.
    void Load(const std::string& file) {
        if (std::ranges::find(sources_, file, &Source::file) != sources_.end()) return;
        // Listed before its includes are loaded, so a circle of includes stops at the check above.
        // A list keeps this iterator valid through later insertions.
        const auto source = sources_.insert(sources_.end(), Source{file, read_(file)});
        const pugi::xml_parse_result parsed = source->document.load_string(source->text.c_str());
        if (!parsed)
            throw std::runtime_error(fmt::format("{}: {}", source->Where(parsed.offset), parsed.description()));

        const Node root = source->document.document_element();
        for (const Node include : root.children("include")) {
            try {
                Load(include.attribute("file").value());
            } catch (const std::runtime_error& error) {
                Fail(include, error.what());
            }
        }
        // If a includes b and c, the list goes from a, b, c to b, c, a.
        sources_.splice(sources_.end(), sources_, source);
        Declare(root);
    }

    void Declare(Node parent) {
        for (const Node node : parent) {
            if (Is(node, "defs")) Declare(node);
            if (!Is(node, "piece") && !Is(node, "table")) continue;
            Node& entry = (Is(node, "piece") ? pieces_ : tables_)[node.attribute("id").value()];
            // A new entry has no root, so it passes. The same root means two definitions in one
            // file; a different root means a definition from an earlier source, which is replaced.
            if (entry.root() == node.root())
                Fail(node, fmt::format("'{}' is defined twice", node.attribute("id").value()));
            entry = node;
        }
    }

    std::string Fill(Node node, std::string_view text, const Scope& scope) const {
        std::string filled;
        for (std::size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
            const std::size_t close = text.find('}', open);
            if (close == text.npos) Fail(node, "a '${' is not closed");
            const std::string_view name = text.substr(open + 2, close - open - 2);
            const std::string* value = scope.Find(name);
            if (value == nullptr) Fail(node, fmt::format("unknown name ${{{}}}", name));
            filled.append(text.substr(0, open)).append(*value);
            // Filled values are not searched again, so a '${' that came from a value stays as
            // text. For 'a${x}b' with x = 1, 'a1' is done and the search goes on in 'b'.
            text.remove_prefix(close + 1);
        }
        return filled.append(text);
    }

    std::string Attribute(Node node, const char* name, const Scope& scope) const {
        return Fill(node, node.attribute(name).value(), scope);
    }

    Node Named(const std::map<std::string, Node>& known, Node user, const char* kind, const Scope& scope) const {
        const std::string name = Attribute(user, kind, scope);
        const auto found = known.find(name);
        if (found == known.end()) Fail(user, fmt::format("unknown {} '{}'", kind, name));
        return found->second;
    }

    void CopyAttributes(Node from, Node to, const Scope& scope) const {
        for (const pugi::xml_attribute attribute : from.attributes()) {
            to.append_attribute(attribute.name()) = Fill(from, attribute.value(), scope).c_str();
        }
    }

    void ExpandChildren(Node from, Node to, const Scope& scope) {
        for (const Node node : from) {
            if (node.type() != pugi::node_element) {
                to.append_child(pugi::node_pcdata).set_value(Fill(from, node.value(), scope).c_str());
            } else if (Is(node, "place")) {
                ExpandPlace(node, to, scope);
            } else if (Is(node, "each")) {
                ExpandEach(node, to, scope);
            } else if (Is(node, "if")) {
                if (Holds(node, scope)) ExpandChildren(node, to, scope);
            } else if (Is(node, "sprite")) {
                if (!inIncluded_) ExpandSprite(node, to, scope);
            } else if (Is(node, "feDropShadow")) {
                Fail(node, "feDropShadow erases its element: use blur, offset and merge");
            } else if (!Is(node, "include") && !Is(node, "piece") && !Is(node, "table") && !Is(node, "row")) {
                ExpandElement(node, to, scope);
            }
        }
    }

    void ExpandElement(Node node, Node to, const Scope& scope) {
        const Node copy = to.append_child(node.name());
        CopyAttributes(node, copy, scope);
        ExpandChildren(node, copy, scope);
    }

    void ExpandSprite(Node node, Node to, const Scope& scope) {
        // An each or an if may surround a sprite, because both pass on the target they were given.
        if (to != to.root().first_child()) Fail(node, "a sprite cannot stand inside a drawing");
        sprite_ = Attribute(node, "name", scope);
        if (sprite_.empty()) Fail(node, "a sprite needs a name");
        // Each sprite counts its placings afresh, so that editing one leaves the text of the others as it was.
        const int placingsOutside = std::exchange(placings_, 0);
        ExpandElement(node, to, scope);
        // Placings outside sprites go on from their old count, so their "shared" ids stay
        // distinct.
        placings_ = placingsOutside;
        sprite_.clear();
    }

    bool Holds(Node node, const Scope& scope) const {
        // empty() tells whether the attribute is missing, not whether its text is empty, so is=""
        // counts as given.
        const bool wanted = !node.attribute("is").empty();
        if (wanted == !node.attribute("not").empty()) Fail(node, "an <if> takes either 'is' or 'not'");
        const std::string list = Attribute(node, wanted ? "is" : "not", scope);
        const std::string value = Attribute(node, "value", scope);
        const std::vector<std::string_view> words = engine::SplitWords(list);
        // Comparing with the whole list lets an empty list match an empty value. With not="red
        // blue" and the value blue, the match is true but wanted is false, so the content is left
        // out.
        return (value == list || std::ranges::find(words, value) != words.end()) == wanted;
    }

    void ExpandEach(Node node, Node to, const Scope& scope) {
        const Node table = node.attribute("table") ? Named(tables_, node, "table", scope) : node;
        if (!table.child("row")) Fail(node, "an <each> has no rows");
        for (const Node row : table.children("row")) {
            Scope inner{&scope};
            for (const pugi::xml_attribute column : row.attributes()) {
                // Filled in the outer scope, so one column cannot refer to another of its row.
                inner.values[column.name()] = Fill(row, column.value(), scope);
            }
            ExpandChildren(node, to, inner);
        }
    }

    void ExpandPlace(Node node, Node to, const Scope& scope) {
        const Node piece = Named(pieces_, node, "piece", scope);
        Scope inner{&scope};
        // Set before the attributes are read, so a placing may give its own id. As the name is
        // then taken, the piece's id attribute, its key in pieces_, does not become the value.
        inner.values["id"] = fmt::format("{}-{}", sprite_.empty() ? "shared" : "placed", ++placings_);
        Node group = to.append_child("g");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string name = attribute.name();
            const std::string value = Fill(node, attribute.value(), scope);
            if (name == "transform" || name == "opacity") {
                group.append_attribute(name.c_str()) = value.c_str();
            } else if (name != "piece") {
                inner.values[name] = value;
            }
        }
        for (const pugi::xml_attribute fallback : piece.attributes()) {
            if (inner.values.contains(fallback.name())) continue;
            // Defaults are filled in order against what is known so far: with w="10" h="${w}" on
            // the piece, placing it with w="4" makes h 4 as well.
            inner.values.emplace(fallback.name(), Fill(piece, fallback.value(), inner));
        }

        if (++depth_ > MaxPlacingDepth) Fail(node, "a piece places itself");
        // Without a transform or opacity the content goes straight into the target, and the group,
        // still empty, is removed below.
        ExpandChildren(piece, group.first_attribute() ? group : to, inner);
        --depth_;
        if (Is(to, "clipPath")) Ungroup(group);
        if (!group.first_child()) to.remove_child(group);
    }

    /// A clip path ignores groups, so there the shapes take the transform themselves.
    static void Ungroup(Node group) {
        for (Node shape = group.first_child(); shape; shape = group.first_child()) {
            // The group's transform comes first, as the outer one: translate(5) before scale(2)
            // takes x = 1 to 2 and then to 7.
            const std::string transform =
                fmt::format("{} {}", group.attribute("transform").value(), shape.attribute("transform").value());
            shape.remove_attribute("transform");
            shape.append_attribute("transform") = transform.c_str();
            group.parent().append_move(shape);
            // Done after the move, when the nested group's parent is already the clip path, so its
            // shapes land there too.
            if (Is(shape, "g")) Ungroup(shape);
        }
    }

    const SourceReader& read_;
    // A list, since the nodes in pieces_ and tables_ point into these documents, which must stay
    // where they are.
    std::list<Source> sources_;
    std::map<std::string, Node> pieces_;
    std::map<std::string, Node> tables_;
    bool inIncluded_ = false;
    std::string sprite_;  ///< The one being expanded, if any.
    int placings_ = 0;
    int depth_ = 0;
};

}  // namespace

pugi::xml_document Expand(const std::string& file, const SourceReader& read) {
    return Expander(read).Run(file);
}

}  // namespace vosk::bake
