/*
 * Translates the kit's images, paints and paths into cairo surfaces, contexts, patterns and path
 * calls. Contexts and image patterns wrap an image's own pixel memory, so that image must stay
 * alive and keep its size for as long as the handle is used. Both carry a scale of DENSITY, which
 * lets callers give coordinates in stage pixels while cairo works on the finer grid.
 */
#include "Baker/Kit/Cairo.hpp"

namespace quenzy::baker {

namespace {

// Over leaves the switch and takes the final return, which also gives every path a result.
cairo_operator_t operatorOf(Blend blend) {
    switch (blend) {
        case Blend::Over: break;
        case Blend::Under: return CAIRO_OPERATOR_DEST_OVER;
        case Blend::Atop: return CAIRO_OPERATOR_ATOP;
        case Blend::Add: return CAIRO_OPERATOR_ADD;
        case Blend::Screen: return CAIRO_OPERATOR_SCREEN;
        case Blend::Multiply: return CAIRO_OPERATOR_MULTIPLY;
        case Blend::Overlay: return CAIRO_OPERATOR_OVERLAY;
        case Blend::Erase: return CAIRO_OPERATOR_DEST_OUT;
    }
    return CAIRO_OPERATOR_OVER;
}

/// Between fractions of a unit square.
Pattern gradientOf(const Paint& paint) {
    const Point from = paint.from();
    const Point to = paint.to();
    // A radial paint keeps its radius in to.x. The gradient is built in unit coordinates, so on
    // bounds that aren't square its circle becomes an ellipse.
    Pattern pattern(paint.kind() == Paint::Kind::Linear
                        ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                        : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x));
    for (const auto& [offset, color] : paint.stops()) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), offset, color.red, color.green, color.blue,
                                          color.alpha);
    }
    return pattern;
}

}  // namespace

Surface surfaceOf(std::span<const std::uint32_t> pixels, int columns, int rows) {
    // Cairo has no read-only surfaces; only contextOf, which takes a mutable image, writes through one.
    auto* const data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    // The stride is four bytes per pixel, with no padding between rows, which matches how Image
    // lays out its vector.
    return Surface(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, columns, rows, columns * 4));
}

Context contextOf(Image& image, Blend blend) {
    // The temporary Surface is released at the end of this statement; the context lives on because
    // cairo_create takes its own reference.
    Context context(cairo_create(surfaceOf(image.pixels(), image.columns(), image.rows()).get()));
    cairo_scale(context.get(), Image::DENSITY, Image::DENSITY);
    cairo_set_operator(context.get(), operatorOf(blend));
    return context;
}

Pattern patternOf(const Image& image) {
    Pattern pattern(
        cairo_pattern_create_for_surface(surfaceOf(image.pixels(), image.columns(), image.rows()).get()));
    cairo_matrix_t matrix;
    // A pattern matrix maps from drawing space to pattern space, hence DENSITY and not its
    // inverse: stage x 10 reads pixel column 20.
    cairo_matrix_init_scale(&matrix, Image::DENSITY, Image::DENSITY);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    return pattern;
}

Pattern patternOf(const Paint& paint, Box bounds) {
    if (paint.kind() == Paint::Kind::None || paint.kind() == Paint::Kind::Solid) {
        const Color color = paint ? paint.stops().front().color : Color{};
        return Pattern(cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha));
    }
    Pattern pattern = gradientOf(paint);
    cairo_matrix_t matrix;
    // The translation, though added last, is applied first: with x 100 and width 50, a point at
    // 125 becomes 25 and then 0.5. The floor of 0.1 keeps the matrix invertible for flat bounds,
    // such as those of a horizontal line.
    cairo_matrix_init_scale(&matrix, 1 / std::max(bounds.width, 0.1), 1 / std::max(bounds.height, 0.1));
    cairo_matrix_translate(&matrix, -bounds.x, -bounds.y);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    return pattern;
}

void trace(cairo_t* context, const Path& path) {
    for (const auto& [verb, points] : path.segments()) {
        // Move and Line use just the third point; the first two are control points for Curve.
        const auto& [first, second, end] = points;
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(context, end.x, end.y); break;
            case Path::Verb::Line: cairo_line_to(context, end.x, end.y); break;
            case Path::Verb::Curve:
                cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
                break;
            case Path::Verb::Close: cairo_close_path(context); break;
        }
    }
}

}  // namespace quenzy::baker
