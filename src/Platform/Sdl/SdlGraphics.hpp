#pragma once

#include "Platform/Scene/Graphics.hpp"
#include "Platform/Sdl/LineSetter.hpp"
#include "Platform/Sdl/PictureDecoder.hpp"
#include "Platform/Sdl/Typesetter.hpp"

namespace quenzy {

/// Makes the textures that a `Painter` on the same renderer can draw.
class SdlGraphics : public Graphics {
public:
    /// With `holdsLettering`, the lines that a frame sets beside the frame loop are set after it has ended
    /// (`endFrame`), at `settleLettering`.
    SdlGraphics(SharedRenderer renderer, const std::filesystem::path& resourceFolder,
                bool holdsLettering = false);

    std::shared_ptr<const Texture> loadPicture(const std::filesystem::path& file) override;
    void prefetchPicture(const std::filesystem::path& file) override;
    bool isPictureReady(const std::filesystem::path& file) override;
    std::shared_ptr<const Texture> makePicture(std::span<const Color> pixels, int width) override;
    float measureLine(const std::string& line, Font font, float size) override;
    std::shared_ptr<const Texture> makeLine(const std::string& line, Font font, float size,
                                            Typesetting typesetting) override;
    std::unique_ptr<Ruler> makeRuler() override;

    /// The density that the window now draws at, in pixels to the point: lines are set ahead at it.
    void setPixelsPerPoint(float pixelsPerPoint) { lines_.setPixelsPerPoint(pixelsPerPoint); }
    const LineSetter::Count& letteringCount() const { return lines_.count(); }
    void endFrame() { lines_.endFrame(); }
    /// Has the lines that ended frames set aside set, and waits for them.
    void settleLettering() { lines_.settle(); }

protected:
    const SharedRenderer& renderer() const { return renderer_; }

private:
    SharedRenderer renderer_;
    std::filesystem::path fontFolder_;
    std::shared_ptr<FontLibrary> fonts_;
    Typesetter typesetter_;
    LineSetter lines_;
    PictureDecoder decoder_;
};

}  // namespace quenzy
