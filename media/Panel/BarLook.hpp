#pragma once

#include "Baker/Kit.hpp"

/// What the panel's bar shares with the gamble's controls, which stand on it.
namespace quenzy::baker {

constexpr int BAR_HEIGHT = 80;
constexpr double LABEL_Y = 23;

/// A length of the bar. It is shaded from top to bottom only, so that the lengths join without a seam.
inline Image segment(int width) {
    constexpr double RAIL = 4;
    Image image(width, BAR_HEIGHT, STEEL);
    image.fill(Box{0, RAIL, width, 4}, Paint::vertical({{0, BLACK.faded(0.6)}, {1, CLEAR}}));
    return image.fill(Box{0, 0, width, RAIL}, GOLD);
}

/// A plate that stands on the bar: its lower corners lie beyond the picture.
inline Image tab(int width, const Paint& face, double gloss) {
    Image image(width, BAR_HEIGHT);
    image.paste(plate({width - 6, 100}, {.face = face, .rimWidth = 4, .radius = 24, .sunken = 0.3}), {3, 3});
    return image.fill(Path::rounded({12, 10, width - 24, 30}, 15), GLOSS.faded(gloss));
}

inline void label(Image& image, std::string_view words, double x, double tracking = 1.5) {
    write(image, words, {x, LABEL_Y},
          {.size = 15, .face = Paint::vertical({{0, 0xFFF3B0}, {1, 0xFFC53A}}), .tracking = tracking});
}

inline Lettering buttonLettering(double size, Color edge) {
    return {.size = size,
            .face = PEARL,
            .edge = edge,
            .edgeWidth = size / 16,
            .depth = size / 20,
            .shadow = Shadow{.blur = 1.5, .offset = {0, 1.5}},
            .tracking = size / 40};
}

}  // namespace quenzy::baker
