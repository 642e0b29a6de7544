#include "Titles/Ostrevin/SymbolExpansion.hpp"

#include <algorithm>

#include "Engine/GameCore/FeatureGameMessage.hpp"
#include "Platform/Scene/Image.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Titles/Ostrevin/Data/SymbolsOstrevin.hpp"

namespace quenzy {
namespace {

constexpr Millis COPY_FADE = 500ms;
/// Between the grey reels and the first copy of the symbol.
constexpr Millis GREY_PAUSE = 1000ms;
constexpr Millis LINE_PAUSE = 350ms;
constexpr Millis LAST_LINE_PAUSE = 500ms;
constexpr Millis CLEAN_UP_FADE = 500ms;
constexpr Millis CLEAN_UP_TIME = 1000ms;

}  // namespace

SymbolExpansion::SymbolExpansion(const SymbolSet& symbols, const ExpansionStage& stage,
                                 const Expansion& expansion, const Sounds& sounds)
    : symbols_(symbols),
      stage_(stage),
      expansion_(expansion),
      sounds_(sounds),
      lines_(stage.gameUi.currentWinline()),
      linePay_(expansion.betMulti * stage.gameUi.currentLineBet()) {
    addCopies(expansion.situation.symbol);
    fadeGreyIn();
}

void SymbolExpansion::addCopies(int featureSymbol) {
    const FileRef featurePicture{symbols_.mapDef(featureSymbol).image, folderOf(symbols_)};
    for (int reel = 1; reel <= stage_.result.finals.numberOfReels(); ++reel) {
        if (std::ranges::count(expansion_.reels, reel) > 0) {
            coverReel(reel, featurePicture);
        } else {
            greyReel(reel);
        }
    }
}

/// A cell that shows the symbol already keeps it; every other one greys under a copy of the symbol.
void SymbolExpansion::coverReel(int reel, const FileRef& featurePicture) {
    const ReelColumn& column = stage_.result.finals.column(reel);
    for (int row = 1; row <= VISIBLE_ROWS; ++row) {
        const SymbolEntry& symbol = *numbered(column.visible, row);
        if (symbol.num == expansion_.situation.symbol) {
            continue;
        }
        greyCopies_.push_back(
            addCopy(reel, row, {SymbolsOstrevin::greyPicture(symbols_, symbol), folderOf(symbols_)}));
        symbolCopies_.push_back(addCopy(reel, row, featurePicture));
    }
}

/// The hidden cell too, which a bounce of the reel may have shown.
void SymbolExpansion::greyReel(int reel) {
    const ReelColumn& column = stage_.result.finals.column(reel);
    for (int row = 0; row <= VISIBLE_ROWS; ++row) {
        const SymbolEntry& symbol = row == 0 ? *column.hidden : *numbered(column.visible, row);
        greyCopies_.push_back(
            addCopy(reel, row, {SymbolsOstrevin::greyPicture(symbols_, symbol), folderOf(symbols_)}));
    }
}

/// Row 0 is the hidden cell above the window.
std::shared_ptr<Node> SymbolExpansion::addCopy(int reel, int row, const FileRef& file) const {
    const Reel& column = stage_.reels.getReels()[static_cast<std::size_t>(reel - 1)];
    const Image& under = column.picture(row);
    auto copy = column.column().make<Image>(file);
    copy->setPosition(under.position());
    copy->setAlpha(0);
    return copy;
}

void SymbolExpansion::fadeGreyIn() {
    AudioManager::play(sounds_.grey);
    for (const auto& grey : greyCopies_) {
        scope_.tween(grey, {.alpha = 1}, COPY_FADE, Easing::InOutExpo);
    }
    // Every reel that holds the symbol has a cell to cover, since no column shows a symbol twice running.
    scope_.wait(COPY_FADE).wait(GREY_PAUSE).then([this] { showCopy(0); });
}

void SymbolExpansion::showCopy(std::size_t index) {
    if (index == symbolCopies_.size()) {
        stage_.animator.loadWinlines();
        payLine(1);
        return;
    }
    AudioManager::play(sounds_.copy);
    scope_.tween(symbolCopies_[index], {.alpha = 1}, COPY_FADE, Easing::InOutExpo).then([this, index] {
        showCopy(index + 1);
    });
}

void SymbolExpansion::payLine(int line) {
    stage_.animator.showWinlinesSlider(line, true);
    stage_.gameUi.showWinlineNumber(line);
    stage_.gameUi.addCredits(linePay_);
    linesPaid_ = line;
    if (line < lines_) {
        scope_.after(LINE_PAUSE, [this, line] { payLine(line + 1); });
    } else {
        scope_.after(LAST_LINE_PAUSE, [this] {
            stage_.animator.deleteWinlines();
            cleanUp();
        });
    }
}

/// The grey copies stay, unseen, until the next spin builds the columns anew.
void SymbolExpansion::cleanUp() {
    stage_.reels.tintAll(WHITE);
    for (const auto& grey : greyCopies_) {
        scope_.tween(grey, {.alpha = 0}, CLEAN_UP_FADE);
    }
    for (const auto& copy : symbolCopies_) {
        scope_.tween(copy, {.alpha = 0}, CLEAN_UP_FADE);
    }
    scope_.after(CLEAN_UP_TIME, [this] {
        for (const auto& copy : symbolCopies_) {
            copy->removeSelf();
        }
        symbolCopies_.clear();
        FeatureGameMessage::dispatchMessage(FeatureGameMessage::Id::specialGameOver);
    });
}

}  // namespace quenzy
