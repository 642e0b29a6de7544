#pragma once

#include <array>
#include <string_view>

namespace quenzy {

/// The fonts that screens ask for.
enum class Font {
    UnispaceBold,
    ChicaMono,
    Helvetica,
    HelveticaBold,
    Pellfast,
    Western,
    Dalek,
    Corvanne,
    BloodOfDracula,
    IglooLaser,
    System = Helvetica,
    SystemBold = HelveticaBold,
};

/// Every font that a screen can ask for; the app ships the file of each.
inline constexpr std::array ALL_FONTS{
    Font::UnispaceBold, Font::ChicaMono, Font::Helvetica, Font::HelveticaBold,  Font::Pellfast,
    Font::Western,      Font::Dalek,     Font::Corvanne,  Font::BloodOfDracula, Font::IglooLaser};

/// The open font that stands behind a name, and what makes it fit the plates that texts are set on.
/// Whatever the face, a line is `LINE_HEIGHT` sizes high.
struct FontFace {
    /// In the "fonts" folder of the resources.
    std::string_view file;
    /// The face's em, in sizes.
    float sizeFactor;
    /// The baseline's distance from the top of the line, in sizes: it centres digits and capitals.
    float baseline;
};

inline constexpr float LINE_HEIGHT = 1.2F;

constexpr FontFace faceOf(Font font) {
    switch (font) {
        case Font::UnispaceBold: return {"Oxanium_800ExtraBold.ttf", 1.0F, 0.95F};
        case Font::ChicaMono: return {"LilitaOne_400Regular.ttf", 1.0F, 0.95F};
        case Font::Helvetica: break;
        case Font::HelveticaBold: return {"LiberationSans-Bold.ttf", 1.0F, 0.94F};
        case Font::Pellfast: return {"TitanOne_400Regular.ttf", 0.9F, 0.92F};
        case Font::Western: return {"Rye_400Regular.ttf", 0.9F, 0.94F};
        case Font::Dalek: return {"Righteous_400Regular.ttf", 1.0F, 0.95F};
        case Font::Corvanne: return {"Cinzel_700Bold.ttf", 1.0F, 0.95F};
        case Font::BloodOfDracula: return {"Creepster_400Regular.ttf", 1.0F, 0.97F};
        case Font::IglooLaser: return {"Chewy_400Regular.ttf", 1.0F, 0.96F};
    }
    return {"LiberationSans-Regular.ttf", 1.0F, 0.94F};
}

}  // namespace quenzy
