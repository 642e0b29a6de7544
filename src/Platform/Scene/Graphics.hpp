#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "Platform/Scene/Color.hpp"
#include "Platform/Scene/Font.hpp"
#include "Platform/Scene/Geometry.hpp"
#include "Platform/Scene/Ruler.hpp"

namespace quenzy {

/// Something a back end can draw. It never changes.
class Texture {
public:
    explicit Texture(Size size) : size_(size) {}
    virtual ~Texture() = default;

    /// In stage points.
    Size size() const { return size_; }
    std::size_t bytes() const { return static_cast<std::size_t>(size_.width * size_.height) * sizeof(Color); }

private:
    Size size_;
};

/// When the pixels of a line of type are set.
enum class Typesetting {
    /// For the frame that is being drawn, whatever that costs it: the line changes in sight.
    AtOnce,
    /// Beside the frame loop, from now on: the line shows in the first frame after its pixels are
    /// ready, and the frames that upload them share the work out.
    Ahead,
};

/// The seam between the scene graph and whatever decodes pictures and sets type.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Throws, naming the file, if it is missing or damaged.
    virtual std::shared_ptr<const Texture> loadPicture(const std::filesystem::path& file) = 0;
    /// A hint that `loadPicture` will be asked for this file. Never throws and never waits.
    virtual void prefetchPicture(const std::filesystem::path& file) = 0;
    /// Whether `loadPicture` would now find the file's pixels decoded, or at least not wait for them.
    virtual bool isPictureReady(const std::filesystem::path& file) = 0;
    /// `pixels` run row by row, `width` to a row.
    virtual std::shared_ptr<const Texture> makePicture(std::span<const Color> pixels, int width) = 0;

    virtual float measureLine(const std::string& line, Font font, float size) = 0;
    /// A ruler for another thread, which measures as `measureLine` does. It may outlive the graphics.
    virtual std::unique_ptr<Ruler> makeRuler() = 0;
    /// One line in white: as wide as `measureLine` says, `LINE_HEIGHT` sizes high, and standing on
    /// the face's baseline. Glyphs may reach beyond that box when drawn.
    virtual std::shared_ptr<const Texture> makeLine(const std::string& line, Font font, float size,
                                                    Typesetting typesetting) = 0;
};

}  // namespace quenzy
