#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Baker/Kit/Path.hpp"

namespace quenzy::baker {

enum class Typeface {
    Sans,
    SansBold,
    Oxanium,
    Lilita,
    Titan,
    Rye,
    Caesar,
    Righteous,
    Cinzel,
    Creepster,
    Chewy
};

inline constexpr std::array ALL_TYPEFACES{Typeface::Sans,      Typeface::SansBold,  Typeface::Oxanium,
                                          Typeface::Lilita,    Typeface::Titan,     Typeface::Rye,
                                          Typeface::Caesar,    Typeface::Righteous, Typeface::Cinzel,
                                          Typeface::Creepster, Typeface::Chewy};

/// The full path of the font file.
std::string fileOf(Typeface face);

/// One line of text as outlines, starting at (0, 0) on its baseline.
struct TextLine {
    Path outline;
    double advance = 0;
};

/// `tracking` is added between letters. A character that the face lacks is an error.
TextLine setLine(std::string_view text, Typeface face, double size, double tracking = 0);

}  // namespace quenzy::baker
