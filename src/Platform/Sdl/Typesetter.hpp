#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Platform/Scene/Font.hpp"
#include "Platform/Sdl/Bitmap.hpp"

namespace quenzy {

/// Measures and rasterises single lines of text.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path fontFolder);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// In proportion to `size`, so that a layout is the same in every window.
    float measure(const std::string& line, Font font, float size);
    /// In white, `size` pixels large.
    Bitmap rasterise(const std::string& line, Font font, float size);

private:
    class Face;

    std::unique_ptr<Face> open(Font font, float size) const;

    std::filesystem::path fontFolder_;
    std::map<Font, std::unique_ptr<Face>> rulers_;
    std::map<std::pair<Font, float>, std::unique_ptr<Face>> faces_;
};

}  // namespace quenzy
