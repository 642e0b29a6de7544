/*
 * Runs the game's SDL graphics on a software renderer that draws into a surface in memory, and
 * keeps count of the pictures asked for. Prefetching only notes a file, and loading it takes the
 * note away again, which is how the two ways are told apart. A frame is painted and read back only
 * when a snapshot is asked for.
 */
#include "Support/Headless/HeadlessGraphics.hpp"

#include <SDL_render.h>

#include "Platform/Scene/Stage.hpp"
#include "Platform/Sdl/Painter.hpp"
#include "Platform/Sdl/SdlTexture.hpp"
#include "Support/Headless/BuildFolders.hpp"

namespace quenzy::test {
namespace {

SharedRenderer makeSoftwareRenderer(Size window) {
    const std::shared_ptr<SDL_Surface> canvas =
        ownOrThrow(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(window.width),
                                                  static_cast<int>(window.height), 0, SDL_PIXELFORMAT_RGB888),
                   "cannot make a canvas");
    auto renderer = ownOrThrow(SDL_CreateSoftwareRenderer(canvas.get()), "cannot make a renderer");
    // The deleter holds the canvas, because the renderer draws into it without owning it: the
    // canvas has to outlive the renderer.
    return {renderer.release(), [canvas](SDL_Renderer* done) { SDL_DestroyRenderer(done); }};
}

}  // namespace

HeadlessGraphics::HeadlessGraphics(Size window)
    : SdlGraphics(makeSoftwareRenderer(window), bakedResources(), true), window_(window) {}

void HeadlessGraphics::betweenFrames() {
    // The density comes first, since the lettering is set at it.
    setPixelsPerPoint(Viewport(Stage::screenArea(), window_).pixelsPerPoint());
    settleLettering();
}

std::shared_ptr<const Texture> HeadlessGraphics::loadPicture(const std::filesystem::path& file) {
    // A prefetch is good for one load. Loading the same file again without a new prefetch counts
    // as a read on the spot.
    if (prefetched_.erase(file) == 0) {
        ++pictureLoads_;
        spotDecodes_.push_back(file);
    }
    // Only the size is read now; the decoder goes along as a callback. A file whose size cannot be
    // peeked at is loaded the base class's way.
    if (const std::optional<Size> size = peekPngSize(file)) {
        return std::make_shared<SdlTexture>(renderer(), *size, [file] { return Bitmap::decode(file); });
    }
    return SdlGraphics::loadPicture(file);
}

void HeadlessGraphics::prefetchPicture(const std::filesystem::path& file) {
    // The real decoder passes over a file that is not there (yet), as a title's download may be.
    if (std::filesystem::exists(file) && prefetched_.insert(file).second) {
        ++pictureLoads_;
    }
}

Snapshot HeadlessGraphics::render() const {
    DrawList frame;
    Stage::getInstance().draw(frame);
    paint(*renderer(), frame, Viewport(Stage::screenArea(), window_));

    auto snapshot = Snapshot::plain(static_cast<int>(window_.width), static_cast<int>(window_.height));
    SDL_RenderReadPixels(renderer().get(), nullptr, SDL_PIXELFORMAT_RGBA32, snapshot.pixels.data(),
                         snapshot.width * static_cast<int>(sizeof(Color)));
    return snapshot;
}

}  // namespace quenzy::test
