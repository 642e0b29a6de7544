#pragma once

#include <set>

#include "Platform/Sdl/LineSetter.hpp"

namespace quenzy {

/// The ruler of a thread that lays text out beside the frame loop. It sets the lines that it is asked
/// to with fonts of its own, and shelves them for the frame thread, at the density that the window draws at.
class AheadRuler final : public Ruler {
public:
    AheadRuler(std::shared_ptr<FontLibrary> library, std::filesystem::path fontFolder,
               std::shared_ptr<LineSetter::Shelf> shelf,
               std::shared_ptr<const std::atomic<float>> pixelsPerPoint,
               std::shared_ptr<LineSetter::Count> count);

    float measureLine(const std::string& line, Font font, float size) override;
    void setAhead(const std::string& line, Font font, float size) override;

private:
    Typesetter typesetter_;
    std::shared_ptr<LineSetter::Shelf> shelf_;
    std::shared_ptr<const std::atomic<float>> pixelsPerPoint_;
    std::shared_ptr<LineSetter::Count> count_;
    /// The lines set lately, which a page laid out again asks for again: the frame thread keeps the
    /// texts that it has shown.
    std::set<LineSetter::Line> set_;
};

}  // namespace quenzy
