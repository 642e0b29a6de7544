#include "Platform/Sdl/Typesetter.hpp"

#include <algorithm>

#include <SDL_ttf.h>

namespace quenzy {
namespace {

/// Large enough that whole pixels measure finely.
constexpr float RULER_SIZE = 256;
constexpr std::size_t MAX_OPEN_FACES = 32;

// Fonts come in whole points. At this resolution a point is an eighth of a pixel.
constexpr unsigned DOTS_PER_INCH = 9;
constexpr float POINTS_PER_PIXEL = 72.0F / DOTS_PER_INCH;

}  // namespace

/// One font file at one size.
class Typesetter::Face {
public:
    Face(FontLibrary& library, const std::filesystem::path& file, float em)
        : font_(library.open(file, static_cast<int>(std::lround(em * POINTS_PER_PIXEL)), DOTS_PER_INCH)) {}

    TTF_Font* get() const { return font_.get(); }

private:
    FontLibrary::OpenFont font_;
};

Typesetter::Typesetter(std::shared_ptr<FontLibrary> library, std::filesystem::path fontFolder)
    : library_(std::move(library)), fontFolder_(std::move(fontFolder)) {}

Typesetter::~Typesetter() = default;

float Typesetter::measureLine(const std::string& line, Font font, float size) {
    const auto known = std::ranges::find_if(
        recent_, [&](const Measured& measured) { return measured.font == font && measured.line == line; });
    if (known != recent_.end()) {
        return known->width * size / RULER_SIZE;
    }
    auto& ruler = rulers_[font];
    if (!ruler) {
        ruler = open(font, RULER_SIZE);
        TTF_SetFontHinting(ruler->get(), TTF_HINTING_NONE);
    }
    int width = 0;
    TTF_SizeUTF8(ruler->get(), line.c_str(), &width, nullptr);
    recent_.at(nextRecent_) = {font, line, static_cast<float>(width)};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    return static_cast<float>(width) * size / RULER_SIZE;
}

Bitmap Typesetter::rasterise(const std::string& line, Font font, float size) {
    if (faces_.size() >= MAX_OPEN_FACES && !faces_.contains({font, size})) {
        faces_.clear();
    }
    auto& face = faces_[{font, size}];
    if (!face) {
        face = open(font, size);
        // Glyphs on whole pixels would make the line wider or narrower than it was measured.
        TTF_SetFontHinting(face->get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    SdlHandle<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(face->get(), line.c_str(), {255, 255, 255, 255}));
    if (!glyphs) {
        // The line has no ink.
        return Bitmap::copyOf(std::array{TRANSPARENT}, 1);
    }
    const float top = faceOf(font).baseline * size - static_cast<float>(TTF_FontAscent(face->get()));
    return {.surface = std::move(glyphs), .offset = {0, top}};
}

std::unique_ptr<Typesetter::Face> Typesetter::open(Font font, float size) {
    const FontFace face = faceOf(font);
    return std::make_unique<Face>(*library_, fontFolder_ / face.file, std::max(size * face.sizeFactor, 1.0F));
}

}  // namespace quenzy
