#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Scene/Graphics.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Ruler.hpp"

namespace quenzy {

/// A web page laid out: what to draw, bottom to top, in the page's pixels. It holds plain values only,
/// so that it can be made on one thread and drawn on another.
struct PageLayout {
    struct Box {
        Rect area;
        Color fill;
        float radius = 0;
    };
    struct Disc {
        Vec2 centre;
        float radius = 0;
        Color fill;
    };
    /// Words of one style on one line, or a piece of a line too wide to be set whole.
    struct Words {
        std::string text;
        Font font = Font::System;
        float size = 0;
        Color color;
        Vec2 topLeft;
        /// Where a line too wide for one texture is cut, as `Text::cutIntoPieces` gives it.
        std::vector<std::size_t> pieceEnds;
    };
    /// A picture as the page names it, stretched over `area`.
    struct Picture {
        std::string src;
        Rect area;
    };
    using Item = std::variant<Box, Disc, Words, Picture>;
    using PictureOf = std::function<std::shared_ptr<const Texture>(const std::string& src)>;

    /// Empties `canvas` and draws the page into it. A picture that `pictureOf` cannot give is left out.
    void paint(Group& canvas, const PictureOf& pictureOf) const;
    /// On the thread that laid the page out: sets the type of its words ahead, as the texts that `paint`
    /// makes will ask for it, for as long as `isWanted` says.
    void setTypeAhead(Ruler& ruler, const std::function<bool()>& isWanted) const;

    std::vector<Item> items;
    int height = 0;
    /// The pictures that the page has asked for since it was last laid out, as it names them.
    std::vector<std::string> wantedPictures;
};

}  // namespace quenzy
