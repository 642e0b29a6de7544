#pragma once

#include "Platform/Scene/Graphics.hpp"
#include "Platform/Sdl/PictureDecoder.hpp"
#include "Platform/Sdl/Typesetter.hpp"

namespace quenzy {

/// Makes the textures that a `Painter` on the same renderer can draw.
class SdlGraphics : public Graphics {
public:
    SdlGraphics(SharedRenderer renderer, const std::filesystem::path& resourceFolder);

    std::shared_ptr<const Texture> loadPicture(const std::filesystem::path& file) override;
    void prefetchPicture(const std::filesystem::path& file) override;
    bool isPictureReady(const std::filesystem::path& file) override;
    std::shared_ptr<const Texture> makePicture(std::span<const Color> pixels, int width) override;
    float measureLine(const std::string& line, Font font, float size) override;
    std::shared_ptr<const Texture> makeLine(const std::string& line, Font font, float size) override;
    std::unique_ptr<Ruler> makeRuler() override;

protected:
    const SharedRenderer& renderer() const { return renderer_; }

private:
    SharedRenderer renderer_;
    std::filesystem::path fontFolder_;
    std::shared_ptr<FontLibrary> fonts_;
    Typesetter typesetter_;
    PictureDecoder decoder_;
};

}  // namespace quenzy
