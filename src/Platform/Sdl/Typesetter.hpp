#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "Platform/Scene/Font.hpp"
#include "Platform/Sdl/Bitmap.hpp"
#include "Platform/Sdl/FontLibrary.hpp"

namespace quenzy {

/// Measures and rasterises single lines of text, on one thread: each typesetter opens fonts of its own.
class Typesetter {
public:
    Typesetter(std::shared_ptr<FontLibrary> library, std::filesystem::path fontFolder);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// In proportion to `size`, so that a layout is the same in every window.
    float measureLine(const std::string& line, Font font, float size);
    /// In white, `size` pixels large.
    Bitmap rasterise(const std::string& line, Font font, float size);

private:
    class Face;
    /// A line measured at the ruler's size.
    struct Measured {
        Font font = Font::System;
        std::string line;
        float width = 0;
    };

    std::unique_ptr<Face> open(Font font, float size);

    std::shared_ptr<FontLibrary> library_;
    std::filesystem::path fontFolder_;
    std::map<Font, std::unique_ptr<Face>> rulers_;
    /// The lines measured last: a text is measured as it is laid out, and again as it is set.
    std::array<Measured, 32> recent_{};
    std::size_t nextRecent_ = 0;
    std::map<std::pair<Font, float>, std::unique_ptr<Face>> faces_;
};

}  // namespace quenzy
