/*
 * Walks the stage's tree depth first and gathers the nodes that are not groups, are visible and
 * not fully transparent, and overlap what the clipping groups above them leave of the screen. The
 * modal layer is searched after the root, so its nodes come last, on top.
 */
#include "Support/Headless/Sight.hpp"

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Text.hpp"

namespace quenzy::test {
namespace {

using Nodes = std::vector<std::shared_ptr<Node>>;

void collect(const Group& group, Rect window, Nodes& found) {
    if (group.isClipped()) {
        // The window is a copy, so clipping narrows it for this group's descendants and not for
        // its siblings.
        window = window.intersected(group.stageBounds());
    }
    for (const auto& child : group.children()) {
        // Skipping a hidden group leaves out all that is under it.
        if (!child->isVisible() || child->alpha() <= 0) {
            continue;
        }
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            collect(*inner, window, found);
        } else if (child->stageBounds().overlaps(window)) {
            found.push_back(child);
        }
    }
}

}  // namespace

Nodes nodesInSight(const Group& layer) {
    Nodes found;
    // The walk looks at children only, so the layer itself has to be checked here.
    if (layer.isShown()) {
        collect(layer, Stage::screenArea(), found);
    }
    return found;
}

Nodes nodesInSight() {
    Nodes found = nodesInSight(*Stage::root());
    std::ranges::move(nodesInSight(*Stage::modalLayer()), std::back_inserter(found));
    return found;
}

std::optional<std::string> textOf(const Node& node) {
    const auto* text = dynamic_cast<const Text*>(&node);
    return text != nullptr ? std::optional(text->text()) : std::nullopt;
}

std::optional<std::string> pictureOf(const Node& node) {
    const bool isPicture =
        dynamic_cast<const Image*>(&node) != nullptr || dynamic_cast<const Sprite*>(&node) != nullptr;
    return isPicture ? std::optional(node.name()) : std::nullopt;
}

}  // namespace quenzy::test
