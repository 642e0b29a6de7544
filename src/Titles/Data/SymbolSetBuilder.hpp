#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Fills a title's symbol set from short tables, forming each file name from its stem.
class SymbolSetBuilder {
public:
    /// An animation that runs through all frames of its sheet in order.
    struct Animation {
        std::string_view stem;
        int frames = 0;
        int duration = 0;
        std::optional<int> loop;
    };

    /// The size of a sheet's cells.
    struct Cell {
        int width = 0;
        int height = 0;
    };

    enum class Kind { Plain, Wild, Scatter, WildScatter, LeftHalf, RightHalf };

    struct Symbol {
        std::string_view key;
        std::string_view picture;
        Animation animation;
        std::string_view sound;
        Kind kind = Kind::Plain;
    };

    struct File {
        std::string_view key;
        std::string_view stem;
    };

    /// The pictures in which the five-reel titles' pages differ by name.
    struct Pages {
        std::string_view background = "back";
        std::string_view slot = "slot";
        std::string_view marker = "marker";
    };

    static constexpr std::optional<int> ENDLESS = std::nullopt;

    SymbolSetBuilder(SymbolSet& set, std::string folder, ContentDir baseDir, ReelGeometry geometry);

    /// Numbers the symbols in the order given.
    void symbols(std::initializer_list<Symbol> symbols);
    void pictures(MediaGroup& group, std::initializer_list<File> files) const;
    void sounds(MediaGroup& group, std::initializer_list<File> files) const;
    void pictureWithSound(MediaGroup& group, File picture, std::string_view sound) const;
    void animation(MediaGroup& group, std::string_view key, const Animation& animation, Cell cell,
                   std::string_view sound = {}) const;

    /// The three pages, the reel frame, the win frames and the paytable marker of a five-reel title.
    void pages(const Pages& pages);
    /// The picture that the lobby shows once the title has been downloaded.
    void lobbyTile();
    /// `extSym1` and onwards, and per reel the fillers that it runs through. Each letter names a picture.
    void fillers(std::string_view extMap, std::initializer_list<std::string_view> reels);
    /// The fillers as nearly all five-reel titles arrange them.
    void standardFillers();
    /// The five sounds of which one starts each feature spin.
    void featureSpinSounds(std::initializer_list<std::string_view> stems);

private:
    [[nodiscard]] std::string pictureName(std::string_view stem) const;
    [[nodiscard]] std::string soundName(std::string_view stem) const;
    [[nodiscard]] SpriteDescriptor describe(const Animation& animation, Cell cell) const;

    SymbolSet& set_;
};

/// The window of five reels with square cells, each reel behind its own `slot` picture.
ReelGeometry fiveReels(int top, int cellSize, std::vector<int> slotX, int slotY);

}  // namespace quenzy
