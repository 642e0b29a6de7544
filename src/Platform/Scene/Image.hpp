#pragma once

#include "Platform/Scene/Node.hpp"
#include "Platform/System/FileRef.hpp"

namespace quenzy {

/// A picture, one point to the pixel.
class Image : public Node {
public:
    /// Throws, naming the file, if it is missing or damaged.
    explicit Image(const FileRef& file, Vec2 topLeft = {});
    /// Shows a texture from `Textures`.
    explicit Image(std::shared_ptr<const Texture> texture, Vec2 topLeft = {});

private:
    void drawContent(DrawList& list, const DrawState& state) const override;

    std::shared_ptr<const Texture> texture_;
};

}  // namespace quenzy
