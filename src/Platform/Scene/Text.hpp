#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Scene/Node.hpp"

namespace quenzy {

enum class Align { Left, Centre, Right };

/// A dark edge round the letters, for a text that stands on a busy picture.
struct TextOutline {
    Color color = BLACK;
    float width = 2;
};

struct TextStyle {
    Font font = Font::System;
    float size = 16;
    Color color = WHITE;
    /// If set, the text is exactly this wide and its lines break between words.
    std::optional<float> wrapWidth;
    Align align = Align::Left;
    bool embossed = false;
    std::optional<TextOutline> outline;
};

/// One or more lines of UTF-8 text. When the text changes, its reference point stays where it is.
class Text : public Node {
public:
    /// The widest texture of one piece of a line, in points. Drawn at the largest scale that a screen
    /// gives, it stays within what every renderer takes.
    static constexpr float WIDEST_PIECE = 1024;
    /// How far along a line the pieces go; beyond, it is cut: it runs many times across any screen,
    /// and no one can read it.
    static constexpr float LONGEST_LINE = 32 * WIDEST_PIECE;

    Text(std::string text, const TextStyle& style, Vec2 topLeft = {});
    /// A line that is already cut into pieces, as `cutIntoPieces` cut it with the same type.
    Text(std::string line, const TextStyle& style, Vec2 topLeft, std::vector<std::size_t> pieceEnds);

    /// Where a line wider than `WIDEST_PIECE` is cut into pieces of at most that width, each end
    /// between characters, up to `LONGEST_LINE`; `widthOf` measures a piece of it.
    static std::vector<std::size_t> cutIntoPieces(std::string_view line,
                                                  const std::function<float(std::string_view)>& widthOf);

    /// `line` as it fits in `width`: itself if it does, else its longest start that fits with an
    /// ellipsis after it, cut between characters. For a text from outside that has a place of its own.
    static std::string fitted(std::string_view line, float width,
                              const std::function<float(std::string_view)>& widthOf);

    /// Measures a line of type at a size.
    using Measure = std::function<float(const std::string& line, Font font, float size)>;
    /// A piece of type as a text sets it: a line, or a part of one too wide for a single texture.
    struct Piece {
        std::string text;
        float size = 0;
        Vec2 topLeft;
        /// Of the whole line that it is a part of.
        float lineWidth = 0;
    };
    /// How a text of this style is set, with `pieceEnds` as the second constructor takes them.
    struct Plan {
        std::vector<Piece> pieces;
        Size box;
    };
    static Plan plan(std::string_view text, const TextStyle& style, const std::vector<std::size_t>& pieceEnds,
                     const Measure& measure, std::optional<float> maxWidth = std::nullopt);
    /// Has the type of a text that is yet to be made set beside the frame loop, so that the frame that
    /// first shows the text only uploads it.
    static void prepare(std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setColor(Color color) { style_.color = color; }

    /// From now on a text wider than `width` is set in smaller type, so that it fits its plate.
    void setMaxWidth(float width);

private:
    /// A line, or a piece of one that is too wide for a single texture.
    struct SetLine {
        std::shared_ptr<const Texture> texture;
        Vec2 topLeft;
    };

    /// Sets the lines and answers the size that they take: at once where they change in sight.
    Size layOut();
    void drawContent(DrawList& list, const DrawState& state) const override;
    void drawLines(DrawList& list, const DrawState& state, Vec2 offset, Color color) const;

    std::string text_;
    TextStyle style_;
    std::optional<float> maxWidth_;
    /// Given with a line that was cut before; dropped when the text changes.
    std::vector<std::size_t> pieceEnds_;
    std::vector<SetLine> lines_;
};

}  // namespace quenzy
