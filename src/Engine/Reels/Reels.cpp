/*
 * Builds a column for every reel at each spin, with the new outcome on top, fillers in the middle
 * and the symbols shown so far at the bottom. Moving the column down therefore leads from the old
 * picture to the new one. The outcome is then remembered as the start of the next spin. Once the
 * reels have stopped, `cutReels` leaves only the final pictures.
 */
#include "Engine/Reels/Reels.hpp"

#include "Platform/Scene/Stage.hpp"
#include "Services/Util/VerticalScroll.hpp"

namespace quenzy {
namespace {

/// The rim that a title's background may leave open around the three rows.
constexpr float WINDOW_MARGIN = 8;

/// A spinning column is taller than the three pages. Nothing of it may show outside this band.
Rect windowOf(const ReelGeometry& geometry) {
    // `reelWindowTop` is taken as the middle of the top row, hence the half row. With a top of 150
    // and rows of 100 the band starts at 92 and is 316 high.
    const auto rowHeight = static_cast<float>(geometry.symbolHeight);
    const float top = static_cast<float>(geometry.reelWindowTop) - rowHeight / 2;
    return {0, top - WINDOW_MARGIN, Stage::WIDTH, VISIBLE_ROWS * rowHeight + 2 * WINDOW_MARGIN};
}

}  // namespace

Reels::Reels(const SymbolSet& symbols, const ReelLogic& reelLogic, VerticalScroll& scrollView,
             Anticipation anticipation)
    : symbols_(symbols), files_(symbols), anticipation_(anticipation), finals_(reelLogic.firstScreen()) {
    for (const SymbolEntry& symbol : symbols.symbols) {
        files_.keepPicture(symbol.image);
    }
    for (const MediaEntry& filler : symbols.extMap.entries()) {
        files_.keepPicture(filler.image);
    }
    reelsDG_->setClip(windowOf(symbols.geometry));
    scrollView.add(reelsDG_, Layer::reels);

    // The first screen serves as both start and outcome, and the reels are put at rest at once, so
    // it appears without a spin. The pictures must have been loaded by now.
    newGame(finals_, true);
    cutReels();
}

void Reels::tintAll(Color tint) const {
    for (const Reel& reel : reels_) {
        for (int row = 1; row <= VISIBLE_ROWS; ++row) {
            reel.picture(row).setTint(tint);
        }
    }
}

void Reels::newGame(const Finals& finals, bool turbo) {
    // Must be set before the loop, because `addFillers` reads it. Turbo has no fillers to
    // lengthen.
    reelToBurnDown_ = turbo ? std::nullopt : anticipation_.reelToBurnDown(finals);
    reels_.clear();
    for (int number = 1; number <= finals.numberOfReels(); ++number) {
        std::vector<FileRef> path;
        addSymbols(path, finals.column(number));
        if (!turbo) {
            addFillers(path, number);
        }
        // Here `finals_` is still the previous outcome; it may be replaced only after the last
        // column is built. With 10 fillers a column has 4 + 10 + 4 = 18 pictures, in turbo 8.
        addSymbols(path, finals_.column(number));
        reels_.emplace_back(*reelsDG_, symbols_.geometry, number, path);
    }
    finals_ = finals;
}

void Reels::cutReels() {
    for (Reel& reel : reels_) {
        reel.setAtRest();
        reel.cut();
    }
}

void Reels::addSymbols(std::vector<FileRef>& path, const ReelColumn& column) const {
    // The hidden symbol has to come first: `Reel` keeps the first four pictures as its final ones
    // and finds visible rows 1 to 3 behind it.
    path.push_back(files_[column.hidden->image]);
    for (const SymbolEntry* symbol : column.visible) {
        path.push_back(files_[symbol->image]);
    }
}

void Reels::addFillers(std::vector<FileRef>& path, int reel) const {
    for (const std::string& filler : numbered(symbols_.getExtensionSymbols(), reel)) {
        path.push_back(files_[filler]);
    }
    // The regular fillers name their pictures directly, while these are keys that `extMap` has to
    // resolve.
    if (reelToBurnDown_) {
        for (const std::string& key : anticipation_.extraFillers(reel, *reelToBurnDown_)) {
            path.push_back(files_[symbols_.extMap.image(key)]);
        }
    }
}

}  // namespace quenzy
