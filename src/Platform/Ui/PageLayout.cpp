/*
 * Turns a finished layout into scene objects, and can prepare the type they will need beforehand.
 * `setTypeAhead` plans each `Words` item with the same text, style and cut points that `paint`
 * hands to `Text`, so the two must change together.
 */
#include "Platform/Ui/PageLayout.hpp"

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Text.hpp"

namespace quenzy {

namespace {

TextStyle styleOf(const PageLayout::Words& words) {
    return {.font = words.font, .size = words.size, .color = words.color};
}

}  // namespace

void PageLayout::paint(Group& canvas, const PictureOf& pictureOf) const {
    canvas.removeAll();
    for (const Item& item : items) {
        if (const auto* box = std::get_if<Box>(&item)) {
            canvas.make<Rectangle>(box->area, box->fill, box->radius);
        } else if (const auto* disc = std::get_if<Disc>(&item)) {
            canvas.make<Circle>(disc->centre, disc->radius, disc->fill);
        } else if (const auto* words = std::get_if<Words>(&item)) {
            canvas.make<Text>(words->text, styleOf(*words), words->topLeft, words->pieceEnds);
        } else if (const auto& picture = std::get<Picture>(item);
                   const auto texture = pictureOf(picture.src)) {
            // Reached only with a texture: the lookup is part of the condition above, so a null
            // one skips the item.
            const auto image = canvas.make<Image>(texture);
            image->setName(picture.src);
            // An area 300 wide and a texture 150 wide give a scale of 2. Each axis has its own, so
            // the proportions follow the area.
            image->setXScale(picture.area.width / texture->size().width);
            image->setYScale(picture.area.height / texture->size().height);
            image->place(Anchor::TOP_LEFT, picture.area.topLeft());
        }
    }
}

void PageLayout::setTypeAhead(Ruler& ruler, const std::function<bool()>& isWanted) const {
    const Text::Measure measure = [&ruler](const std::string& line, Font font, float size) {
        return ruler.measureLine(line, font, size);
    };
    for (const Item& item : items) {
        const auto* words = std::get_if<Words>(&item);
        if (words == nullptr) {
            continue;
        }
        // Asked before each `Words` item, so unwanted work stops after the item in hand.
        if (!isWanted()) {
            return;
        }
        for (const Text::Piece& piece :
             Text::plan(words->text, styleOf(*words), words->pieceEnds, measure).pieces) {
            // The size is the one planned for the piece, not `words->size`.
            ruler.setAhead(piece.text, words->font, piece.size);
        }
    }
}

}  // namespace quenzy
