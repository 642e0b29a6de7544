/*
 * Shows a whole texture at its own size, either given directly or fetched by file.
 */
#include "Platform/Scene/Image.hpp"

#include "Platform/Scene/Textures.hpp"

namespace quenzy {

Image::Image(const FileRef& file, Vec2 topLeft) : Image(Textures::getInstance().picture(file), topLeft) {
    setName(file.name);
}

Image::Image(std::shared_ptr<const Texture> texture, Vec2 topLeft) : texture_(std::move(texture)) {
    // Reads the member, because the parameter has been moved from.
    setInitialFrame(topLeft, texture_->size());
}

void Image::drawContent(DrawList& list, const DrawState& state) const {
    list.addQuad(state, texture_, localBounds());
}

}  // namespace quenzy
