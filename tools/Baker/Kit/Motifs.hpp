#pragma once

#include <string>
#include <string_view>

#include "Baker/Kit/Image.hpp"

/// Vector art, rendered. A motif is trimmed, and `size` is its longer side. An unknown name is an error.
namespace quenzy::baker {

/// A full-colour motif of the Fluent Emoji set. Slow: render it once and reuse it.
Image emoji(std::string_view name, double size);

/// A one-colour motif of the Game Icons set.
Image icon(std::string_view name, double size, const Paint& paint);

/// The SVG elements of a Fluent Emoji motif, in a view box of 32 by 32, to alter before rendering.
std::string emojiElements(std::string_view name);

/// SVG elements without their `<svg>` wrapper, drawn in a view box of `view`. Not trimmed.
Image svg(std::string_view elements, Size view, double scale = 1);

}  // namespace quenzy::baker
