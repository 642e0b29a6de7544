#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Platform/Scene/Ruler.hpp"
#include "Platform/Sdl/Bitmap.hpp"
#include "Platform/Sdl/FontLibrary.hpp"

namespace quenzy {

/// Measures and rasterises single lines of text, on one thread: each typesetter opens fonts of its own.
class Typesetter final : public Ruler {
public:
    Typesetter(std::shared_ptr<FontLibrary> library, std::filesystem::path fontFolder);
    ~Typesetter() override;

    /// In proportion to `size`, so that a layout is the same in every window.
    float measureLine(const std::string& line, Font font, float size) override;
    /// In white, `size` pixels large.
    Bitmap rasterise(const std::string& line, Font font, float size);

private:
    class Face;

    std::unique_ptr<Face> open(Font font, float size);

    std::shared_ptr<FontLibrary> library_;
    std::filesystem::path fontFolder_;
    std::map<Font, std::unique_ptr<Face>> rulers_;
    std::map<std::pair<Font, float>, std::unique_ptr<Face>> faces_;
};

}  // namespace quenzy
