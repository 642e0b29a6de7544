/*
 * Turns short tables of keys and file stems into entries of a symbol set, written straight into
 * the set that the caller owns. The constructor stores the folder and the geometry first, because
 * the later calls form file names from the one and take the symbols' cell size from the other.
 * Symbols, filler pictures and feature spin sounds get their numbers from their place in a table,
 * so reordering a table changes which entry a number means.
 */
#include "Titles/Data/SymbolSetBuilder.hpp"

#include <numeric>

#include <fmt/core.h>

namespace quenzy {

SymbolSetBuilder::SymbolSetBuilder(SymbolSet& set, std::string folder, ContentDir baseDir,
                                   ReelGeometry geometry)
    : set_(set) {
    set_.folder = std::move(folder);
    set_.baseDir = baseDir;
    set_.geometry = std::move(geometry);
}

void SymbolSetBuilder::symbols(std::initializer_list<Symbol> symbols) {
    using enum Kind;
    const Cell cell{set_.geometry.symbolWidth, set_.geometry.symbolHeight};
    for (const auto& [key, picture, animation, sound, kind] : symbols) {
        // Numbering goes on from the symbols already in the set. Both bonus halves count as wild,
        // and WildScatter sets `wild` and `scatter` together. A symbol whose animation has no stem
        // gets no sprite at all.
        set_.symbols.push_back({
            .num = lastNumber(set_.symbols) + 1,
            .key = std::string(key),
            .image = pictureName(picture),
            .sprite = animation.stem.empty() ? std::nullopt : std::optional(describe(animation, cell)),
            .audio = soundName(sound),
            .wild = kind != Plain && kind != Scatter,
            .scatter = kind == Scatter || kind == WildScatter,
            .bonusL = kind == LeftHalf,
            .bonusR = kind == RightHalf,
        });
    }
}

void SymbolSetBuilder::pictures(MediaGroup& group, std::initializer_list<File> files) const {
    for (const auto& [key, stem] : files) {
        group.add({.key = std::string(key), .image = pictureName(stem)});
    }
}

void SymbolSetBuilder::sounds(MediaGroup& group, std::initializer_list<File> files) const {
    for (const auto& [key, stem] : files) {
        group.add({.key = std::string(key), .audio = soundName(stem)});
    }
}

void SymbolSetBuilder::pictureWithSound(MediaGroup& group, File picture, std::string_view sound) const {
    group.add(
        {.key = std::string(picture.key), .image = pictureName(picture.stem), .audio = soundName(sound)});
}

void SymbolSetBuilder::animation(MediaGroup& group, std::string_view key, const Animation& animation,
                                 Cell cell, std::string_view sound) const {
    // Unlike in `symbols`, a sprite is described here even if the stem is empty, so the caller
    // must name a sheet.
    group.add({.key = std::string(key), .sprite = describe(animation, cell), .audio = soundName(sound)});
}

void SymbolSetBuilder::pages(const Pages& pages) {
    pictures(set_.gameGraphics, {
                                    {"background", pages.background},
                                    {"winTable", "wtable"},
                                    {"gameRules", "wtable2"},
                                    {"slot", pages.slot},
                                    {"frame", "frame"},
                                    {"frameScatter", "frameRed"},
                                    {"marker", pages.marker},
                                });
}

void SymbolSetBuilder::lobbyTile() {
    // The lobby's picture has a name pattern of its own, so it does not go through `pictureName`.
    set_.gameGraphics.add({.key = "splash", .image = set_.folder + "_Splash_DL.png", .isSplash = true});
}

void SymbolSetBuilder::fillers(std::string_view extMap, std::initializer_list<std::string_view> reels) {
    const auto filler = [this](char letter) { return pictureName(fmt::format("reel{}", letter)); };
    // Keys count from 1: in "ACEBDF", `extSym1` gets the picture `reelA`, `extSym2` gets `reelC`
    // and `extSym4` gets `reelB`.
    for (int number = 1; number <= lastNumber(extMap); ++number) {
        set_.extMap.add({.key = fmt::format("extSym{}", number), .image = filler(numbered(extMap, number))});
    }
    for (const std::string_view letters : reels) {
        // Each string adds one reel's run in the order of its letters, so "DBC" gives `reelD`,
        // `reelB`, `reelC`. A second call would append further reels, not replace these.
        std::vector<std::string>& run = set_.fillers.emplace_back();
        for (const char letter : letters) {
            run.push_back(filler(letter));
        }
    }
}

void SymbolSetBuilder::standardFillers() {
    fillers("ACEBDF", {"A", "AB", "DBC", "DAFD", "BFBDE"});
}

void SymbolSetBuilder::featureSpinSounds(std::initializer_list<std::string_view> stems) {
    int number = 0;
    for (const std::string_view stem : stems) {
        set_.reelSpinAudio.add({.key = fmt::format("reel{}", ++number), .audio = soundName(stem)});
    }
}

std::string SymbolSetBuilder::pictureName(std::string_view stem) const {
    return fmt::format("{}_Media_GFX_{}.png", set_.folder, stem);
}

std::string SymbolSetBuilder::soundName(std::string_view stem) const {
    // No stem means no sound: the name stays empty instead of becoming a file name with a gap in
    // it.
    return stem.empty() ? "" : fmt::format("{}_Media_Audio_{}.mp3", set_.folder, stem);
}

SpriteDescriptor SymbolSetBuilder::describe(const Animation& animation, Cell cell) const {
    std::vector<int> sequence(animation.frames);
    // Frames count from 1, so a sheet of 4 frames plays 1, 2, 3, 4.
    std::iota(sequence.begin(), sequence.end(), 1);
    const auto [width, height] = cell;
    return {.sprite = {pictureName(animation.stem), animation.frames, width, height, width, height},
            .duration = animation.duration,
            .loop = animation.loop,
            .sequence = std::move(sequence)};
}

ReelGeometry fiveReels(int top, int cellSize, std::vector<int> slotX, int slotY) {
    return {.numberOfReels = 5,
            .reelWindowTop = top,
            .reelWindowLeft = 120,
            .reelWindowLeftOffset = 140,
            .symbolWidth = cellSize,
            .symbolHeight = cellSize,
            .slotX = std::move(slotX),
            .slotY = slotY};
}

}  // namespace quenzy
