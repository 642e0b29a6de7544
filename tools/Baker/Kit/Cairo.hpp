#pragma once

#include <memory>

#include <cairo.h>

#include "Baker/Kit/Image.hpp"

/// The kit's own use of cairo; descriptions never need this header.
namespace quenzy::baker {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
using Pattern = std::unique_ptr<cairo_pattern_t, Releaser<cairo_pattern_destroy>>;

/// A view of the pixels, which must outlive it.
Surface surfaceOf(std::span<const std::uint32_t> pixels, int columns, int rows);

/// Draws on the image, in stage pixels.
Context contextOf(Image& image, Blend blend = Blend::Over);

/// Reads from the image, in stage pixels.
Pattern patternOf(const Image& image);
Pattern patternOf(const Paint& paint, Box bounds);

void trace(cairo_t* context, const Path& path);

}  // namespace quenzy::baker
