#pragma once

#include <optional>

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
    Text(std::string text, const TextStyle& style, Vec2 topLeft = {});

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
        float lineWidth = 0;
    };

    /// Sets the lines and answers the size that they take.
    Size layOut();
    void setLine(const std::string& line, float size, float top);
    float fittingSize() const;
    void drawContent(DrawList& list, const DrawState& state) const override;
    void drawLines(DrawList& list, const DrawState& state, Vec2 offset, Color color) const;

    std::string text_;
    TextStyle style_;
    std::optional<float> maxWidth_;
    std::vector<SetLine> lines_;
};

}  // namespace quenzy
