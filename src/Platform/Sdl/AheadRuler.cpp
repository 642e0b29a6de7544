/*
 * Measures lines with its own typesetter, and rasterises those asked for ahead onto a shared
 * shelf, skipping the ones that it remembers.
 */
#include "Platform/Sdl/AheadRuler.hpp"

namespace quenzy {
namespace {

/// More lines than a page has.
constexpr std::size_t MOST_REMEMBERED = 4096;

}  // namespace

AheadRuler::AheadRuler(std::shared_ptr<FontLibrary> library, std::filesystem::path fontFolder,
                       std::shared_ptr<LineSetter::Shelf> shelf,
                       std::shared_ptr<const std::atomic<float>> pixelsPerPoint,
                       std::shared_ptr<LineSetter::Count> count)
    : typesetter_(std::move(library), std::move(fontFolder)),
      shelf_(std::move(shelf)),
      pixelsPerPoint_(std::move(pixelsPerPoint)),
      count_(std::move(count)) {}

float AheadRuler::measureLine(const std::string& line, Font font, float size) {
    return typesetter_.measureLine(line, font, size);
}

void AheadRuler::setAhead(const std::string& line, Font font, float size) {
    // The key holds pixels, not points: size 16 at density 2 is remembered as 32, so a new density
    // has the line set again.
    LineSetter::Line wanted{line, font, size * pixelsPerPoint_->load()};
    if (set_.contains(wanted)) {
        return;
    }
    if (set_.size() >= MOST_REMEMBERED) {
        set_.clear();
    }
    // Remembered only after it is shelved, so that a line whose rasterising throws is tried again
    // when next asked for.
    shelf_->put(wanted, typesetter_.rasterise(wanted.text, wanted.font, wanted.pixels));
    ++count_->setBeside;
    set_.insert(std::move(wanted));
}

}  // namespace quenzy
