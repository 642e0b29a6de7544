/*
 * Draws on images and derives new ones, with a short-lived cairo context for each step. Methods
 * that draw change the image and return it for chaining; cropping, resizing and turning make a
 * fresh transparent image and draw the old one into it. Most of the work ends in fill, draw or a
 * mask, with paste, erase and clip as thin forms of these. Coordinates are stage pixels
 * throughout, while loops over raw pixels run on the denser grid.
 */
#include "Baker/Kit/Image.hpp"

#include <stdexcept>

#include "Baker/Kit/Cairo.hpp"
#include "Baker/Kit/Png.hpp"

namespace quenzy::baker {

namespace {

int wholePixels(double length) {
    constexpr double ROUNDING_NOISE = 1e-6;
    // Subtracting the noise first keeps 50.0000000001 at 50 instead of 51, while 50.2 still
    // becomes 51. Negative lengths give 0, and so an empty image.
    return std::max(0, static_cast<int>(std::ceil(length - ROUNDING_NOISE)));
}

// Averages two channels at once, each in its own 16-bit half. Four bytes plus the rounding 2 reach
// at most 1022, so no sum carries into its neighbour. For 1, 2, 2 and 2 the result is (7 + 2) >> 2
// = 2.
std::uint32_t meanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t PAIR = 0x00FF00FF;
    const auto pairMean = [&](int shift) {
        const std::uint32_t sum =
            (a >> shift & PAIR) + (b >> shift & PAIR) + (c >> shift & PAIR) + (d >> shift & PAIR);
        return ((sum + 0x00020002) >> 2 & PAIR) << shift;
    };
    return pairMean(0) | pairMean(8);
}

/// The mean of each two by two pixels.
void halve(const Image& image, std::span<std::uint32_t> half) {
    for (int y = 0; y < image.rows() / 2; ++y) {
        const std::uint32_t* upper = &image.pixels()[2 * y * image.columns()];
        const std::uint32_t* lower = upper + image.columns();
        for (int x = 0; x < image.columns() / 2; ++x) {
            half[y * image.columns() / 2 + x] =
                meanOf(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
        }
    }
}

// DEST_IN multiplies what is there by the mask's alpha and ignores the mask's colours. Beyond the
// edges of an image mask the alpha is zero, so those parts are wiped.
void keepWhereOpaque(Image& image, const Pattern& mask) {
    const Context context = contextOf(image);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(context.get(), mask.get());
    cairo_paint(context.get());
}

/// Bilinear sampling skips pixels below this scale.
constexpr double SMALLEST_DIRECT_SCALE = 0.5;

}  // namespace

// columns() and rows() read width_ and height_, so those must stay declared before pixels_. The
// pixels start at zero, which is transparent.
Image::Image(Size size, const Paint& paint)
    : width_(wholePixels(size.width)),
      height_(wholePixels(size.height)),
      pixels_(static_cast<std::size_t>(columns()) * rows()) {
    fill(paint);
}

Image Image::of(const Path& path, const Paint& paint) {
    Image image(path.bounds().size());
    // Matching centres shares the rounding slack: a path 10.4 wide sits in 11 pixels with 0.3 free
    // on either side.
    image.fill(path.moved(image.centre() - path.bounds().centre()), paint);
    return image;
}

Image& Image::fill(const Paint& paint, Blend blend) {
    return fill(box(), paint, blend);
}

Image& Image::fill(const Path& path, const Paint& paint, Blend blend) {
    // An empty paint leaves the image as it was, which is what the constructor's default relies
    // on.
    if (paint) {
        const Context context = contextOf(*this, blend);
        cairo_set_source(context.get(), patternOf(paint, path.bounds()).get());
        trace(context.get(), path);
        cairo_fill(context.get());
    }
    return *this;
}

Image& Image::stroke(const Path& path, const Paint& paint, double width, Blend blend) {
    const Context context = contextOf(*this, blend);
    // Half of the line lies outside the path, so the bounds grow by that much for a gradient to
    // span the whole stroke.
    cairo_set_source(context.get(), patternOf(paint, path.bounds().inset(-width / 2)).get());
    cairo_set_line_width(context.get(), width);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    trace(context.get(), path);
    cairo_stroke(context.get());
    return *this;
}

Image& Image::draw(const Image& image, Point at, const Placement& placement) {
    const Point factor = placement.stretch * placement.scale;
    const Size shown{std::abs(factor.x) * image.width_, std::abs(factor.y) * image.height_};
    // Besides saving work, this keeps out scales that can't be inverted and empty images, whose
    // zero size would be a divisor below.
    if (shown.width < 0.1 || shown.height < 0.1 || placement.alpha <= 0) {
        return *this;
    }
    const bool isTiny = std::max(std::abs(factor.x), std::abs(factor.y)) < SMALLEST_DIRECT_SCALE;
    // resized averages the pixels that bilinear sampling would skip. It gets absolute lengths, so
    // any flip is left for the transform below.
    const Image reduced = isTiny ? image.resized(shown) : Image();
    const Image& source = isTiny ? reduced : image;

    const Context context = contextOf(*this, placement.blend);
    // Cairo applies these to the source from last to first: the anchor goes to the origin, then
    // come scale, rotation and the move to `at`. Reordering them would change the point that the
    // image turns about.
    cairo_translate(context.get(), at.x, at.y);
    cairo_rotate(context.get(), radians(placement.rotation));
    // Only the scale still missing after the reduction: 100 pixels at 0.25 are reduced to 25,
    // which leaves 1. For 101 the reduced width is 26, which leaves 25.25 / 26.
    cairo_scale(context.get(), factor.x * image.width_ / source.width_,
                factor.y * image.height_ / source.height_);
    cairo_translate(context.get(), -placement.anchor.x * source.width_, -placement.anchor.y * source.height_);
    cairo_set_source(context.get(), patternOf(source).get());
    cairo_paint_with_alpha(context.get(), placement.alpha);
    return *this;
}

Image& Image::paste(const Image& image, Point topLeft, Blend blend) {
    return draw(image, topLeft, {.anchor = {0, 0}, .blend = blend});
}

Image& Image::erase(const Path& path) {
    return fill(path, 0x000000, Blend::Erase);
}

Image& Image::clip(const Path& path) {
    // Going through a mask image keeps the partial alpha of the path's smoothed edge.
    return mask(Image(size()).fill(path, 0x000000));
}

Image& Image::mask(const Paint& paint) {
    keepWhereOpaque(*this, patternOf(paint, box()));
    return *this;
}

Image& Image::mask(const Image& image) {
    keepWhereOpaque(*this, patternOf(image));
    return *this;
}

Image Image::cropped(Box box) const {
    Image image(box.size());
    // A box that reaches past the image adds transparent room: a left edge of -5 places the old
    // picture at x 5.
    image.paste(*this, box.topLeft() * -1);
    return image;
}

Image Image::padded(double margin) const {
    // Whole margins keep old and new pixels aligned, so nothing is resampled. A margin of 2.3
    // becomes 3 and turns a width of 10 into 16.
    return cropped(box().inset(-std::ceil(margin)));
}

Image Image::trimmed() const {
    constexpr std::uint32_t FAINTEST = 3;
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < rows(); ++y) {
        for (int x = 0; x < columns(); ++x) {
            // Alpha of 2 or less out of 255 counts as empty.
            if (pixels_[y * columns() + x] >> 24 >= FAINTEST) {
                left = std::min(left, x / DENSITY);
                // Right and bottom are exclusive and in stage pixels: column 7 lies in pixel 3 and
                // gives 4. If nothing is visible, right stays at 0 and the crop comes out empty.
                right = std::max(right, x / DENSITY + 1);
                top = std::min(top, y / DENSITY);
                bottom = y / DENSITY + 1;
            }
        }
    }
    return cropped({left, top, right - left, bottom - top});
}

Image Image::resized(Size size) const {
    Image image(size);
    if (empty() || image.empty()) {
        return image;
    }
    const Pattern pattern = patternOf(*this);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_GOOD);
    // Repeating the border pixels stops the filter from mixing transparency into the edges.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    const Context context = contextOf(image);
    cairo_scale(context.get(), 1.0 * image.width_ / width_, 1.0 * image.height_ / height_);
    cairo_set_source(context.get(), pattern.get());
    cairo_paint(context.get());
    return image;
}

Image Image::scaled(double factor) const {
    // Rounding here keeps the constructor from rounding up: 101 at 0.3 gives 30, not 31. A tiny
    // image can shrink to nothing.
    return resized({std::round(width_ * factor), std::round(height_ * factor)});
}

Image Image::fitted(Size size) const {
    // The smaller ratio wins: 200 by 100 fitted into 100 by 100 becomes 100 by 50. Smaller
    // pictures are enlarged.
    return scaled(std::min(size.width / width_, size.height / height_));
}

Image Image::rotated(double degrees) const {
    Image image(Path(box()).rotated(degrees).bounds().size());
    image.draw(*this, image.centre(), {.rotation = degrees});
    return image;
}

Image Image::flipped() const {
    Image image(size());
    image.draw(*this, centre(), {.stretch = {-1, 1}});
    return image;
}

std::string Image::png() const {
    // Both the quarter-sized buffer and the two by two averaging depend on this density.
    static_assert(DENSITY == 2);
    if (empty()) {
        throw std::runtime_error("the picture is empty");
    }
    std::vector<std::uint32_t> half(pixels_.size() / 4);
    halve(*this, half);
    return encodePng(half, width_, height_);
}

}  // namespace quenzy::baker
