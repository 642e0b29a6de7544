#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/Group.hpp"

namespace quenzy::test {

/// The display objects under `layer` that are drawn and lie at least partly on the screen, bottom to
/// top. One that is merely covered by another counts as in sight.
std::vector<std::shared_ptr<Node>> nodesInSight(const Group& layer);
/// The same for the whole stage, dialogs included.
std::vector<std::shared_ptr<Node>> nodesInSight();

/// Absent unless it is a text.
std::optional<std::string> textOf(const Node& node);
/// The file that it shows; absent unless it is an image or a sprite.
std::optional<std::string> pictureOf(const Node& node);

}  // namespace quenzy::test
