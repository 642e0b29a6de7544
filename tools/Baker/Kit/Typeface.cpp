/*
 * Turns a string into vector outlines with HarfBuzz. `setLine` loads the face's font, shapes the
 * text into positioned glyphs, then traces them one by one into a `Path` and lays each at the
 * running advance. Everything stays in font units until `setLine` scales it by `size /
 * UNITS_PER_EM`. The HarfBuzz objects belong to smart pointers and are made afresh for each line,
 * so no state is shared between calls.
 */
#include "Baker/Kit/Typeface.hpp"

#include <stdexcept>

#include <fmt/core.h>
#include <hb.h>

#include "Baker/Driver/Sources.hpp"
#include "Baker/Kit/Cairo.hpp"

namespace quenzy::baker {

namespace {

using Font = std::unique_ptr<hb_font_t, Releaser<hb_font_destroy>>;
using Buffer = std::unique_ptr<hb_buffer_t, Releaser<hb_buffer_destroy>>;
using Tracer = std::unique_ptr<hb_draw_funcs_t, Releaser<hb_draw_funcs_destroy>>;

// HarfBuzz gives advances and offsets as whole numbers, so a coarse scale would round the spacing.
// At a size of 40 a unit is 40 / 4096, and an advance of 2048 comes to 20.
constexpr int UNITS_PER_EM = 4096;

std::string packaged(std::string_view file) {
    return sourcePath(fmt::format("node_modules/@expo-google-fonts/{}.ttf", file));
}

Font load(Typeface face) {
    const std::unique_ptr<hb_blob_t, Releaser<hb_blob_destroy>> blob(
        hb_blob_create_from_file_or_fail(fileOf(face).c_str()));
    if (!blob) {
        throw std::runtime_error("cannot read " + fileOf(face));
    }
    // The face keeps its own reference to the blob, and the font one to the face, so the local
    // owners may let go when this function returns.
    const std::unique_ptr<hb_face_t, Releaser<hb_face_destroy>> glyphs(hb_face_create(blob.get(), 0));
    Font font(hb_font_create(glyphs.get()));
    hb_font_set_scale(font.get(), UNITS_PER_EM, UNITS_PER_EM);
    return font;
}

Buffer shape(hb_font_t* font, std::string_view text) {
    Buffer buffer(hb_buffer_create());
    // A `string_view` need not end in a null, hence the explicit size. The 0 and -1 take the whole
    // text as the item to shape.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    // No features are listed, so the font's defaults such as kerning and ligatures apply, and
    // there may be fewer glyphs than characters.
    hb_shape(font, buffer.get(), nullptr, 0);
    return buffer;
}

/// Appends a glyph's contours to the `Path` that it is handed.
Tracer makeTracer() {
    using Funcs = hb_draw_funcs_t*;
    using State = hb_draw_state_t*;
    // No callback is set for quadratic curves; HarfBuzz then hands them over as cubic ones.
    Tracer tracer(hb_draw_funcs_create());
    // Fonts measure y upwards and the outlines here run downwards, so each callback negates y.
    // `setLine` must do the same with the vertical offset.
    const auto move = [](Funcs, void* path, State, float x, float y, void*) {
        static_cast<Path*>(path)->moveTo({x, -y});
    };
    const auto line = [](Funcs, void* path, State, float x, float y, void*) {
        static_cast<Path*>(path)->lineTo({x, -y});
    };
    const auto curve = [](Funcs, void* path, State, float x1, float y1, float x2, float y2, float x, float y,
                          void*) {
        static_cast<Path*>(path)->curveTo({x1, -y1}, {x2, -y2}, {x, -y});
    };
    const auto close = [](Funcs, void* path, State, void*) { static_cast<Path*>(path)->close(); };
    hb_draw_funcs_set_move_to_func(tracer.get(), move, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(tracer.get(), line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(tracer.get(), curve, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(tracer.get(), close, nullptr, nullptr);
    return tracer;
}

}  // namespace

std::string fileOf(Typeface face) {
    switch (face) {
        case Typeface::Sans: return "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
        case Typeface::SansBold: return "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
        case Typeface::Oxanium: return packaged("oxanium/800ExtraBold/Oxanium_800ExtraBold");
        case Typeface::Lilita: return packaged("lilita-one/400Regular/LilitaOne_400Regular");
        case Typeface::Titan: return packaged("titan-one/400Regular/TitanOne_400Regular");
        case Typeface::Rye: return packaged("rye/400Regular/Rye_400Regular");
        case Typeface::Caesar: return packaged("caesar-dressing/CaesarDressing_400Regular");
        case Typeface::Righteous: return packaged("righteous/400Regular/Righteous_400Regular");
        case Typeface::Cinzel: return packaged("cinzel/700Bold/Cinzel_700Bold");
        case Typeface::Creepster: return packaged("creepster/400Regular/Creepster_400Regular");
        case Typeface::Chewy: return packaged("chewy/400Regular/Chewy_400Regular");
    }
    throw std::logic_error("unknown typeface");
}

TextLine setLine(std::string_view text, Typeface face, double size, double tracking) {
    const Font font = load(face);
    const Buffer buffer = shape(font.get(), text);
    const Tracer tracer = makeTracer();
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const double unit = size / UNITS_PER_EM;

    TextLine line;
    for (unsigned index = 0; index < hb_buffer_get_length(buffer.get()); ++index) {
        // After shaping, `codepoint` holds a glyph's index in the font and no longer a character.
        // Index 0 is the glyph that stands in for a missing one.
        if (glyphs[index].codepoint == 0) {
            throw std::runtime_error(fmt::format("{} lacks a character of \"{}\"", fileOf(face), text));
        }
        Path glyph;
        hb_font_get_glyph_shape(font.get(), glyphs[index].codepoint, tracer.get(), &glyph);
        const Point offset = Point{places[index].x_offset, -places[index].y_offset} * unit;
        // Tracking goes before every glyph but the first, so none trails the line: three glyphs 10
        // wide with a tracking of 2 advance by 34.
        line.advance += index > 0 ? tracking : 0;
        // The offset shifts this glyph alone; the pen position for the next one depends on
        // `x_advance` only.
        line.outline.add(glyph.scaled(unit).moved(offset + Point{line.advance, 0}));
        line.advance += places[index].x_advance * unit;
    }
    return line;
}

}  // namespace quenzy::baker
