#include "Platform/Scene/Text.hpp"

#include <cmath>
#include <numbers>

#include "Platform/Scene/LineBreaks.hpp"
#include "Platform/Scene/Textures.hpp"

namespace quenzy {
namespace {

constexpr Color EMBOSS_SHADOW{0, 0, 0, 200};
constexpr Color EMBOSS_LIGHT{255, 255, 255, 70};
constexpr Vec2 EMBOSS_OFFSET{0, 1};
constexpr float SMALLEST_SIZE = 6;

float shareOfSlack(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5F : 1;
}

}  // namespace

Text::Text(std::string text, const TextStyle& style, Vec2 topLeft) : text_(std::move(text)), style_(style) {
    setInitialFrame(topLeft, layOut());
}

void Text::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        resize(layOut());
    }
}

void Text::setMaxWidth(float width) {
    maxWidth_ = width;
    resize(layOut());
}

Size Text::layOut() {
    Textures& textures = Textures::getInstance();
    const float size = fittingSize();
    const auto fits = [&](const std::string& line) {
        return !style_.wrapWidth || textures.measureLine(line, style_.font, size) <= *style_.wrapWidth;
    };

    lines_.clear();
    Size box{style_.wrapWidth.value_or(0), 0};
    for (const std::string& line : breakLines(text_, fits)) {
        if (!line.empty()) {
            // Smaller type stays in the middle of the line that the full size would have had.
            const float top = box.height + (style_.size - size) * LINE_HEIGHT / 2;
            lines_.push_back({textures.line(line, style_.font, size), {0, top}});
            box.width = std::max(box.width, lines_.back().texture->size().width);
        }
        box.height += style_.size * LINE_HEIGHT;
    }
    for (SetLine& line : lines_) {
        line.topLeft.x = (box.width - line.texture->size().width) * shareOfSlack(style_.align);
    }
    return box;
}

float Text::fittingSize() const {
    if (!maxWidth_) {
        return style_.size;
    }
    const float width = Textures::getInstance().measureLine(text_, style_.font, style_.size);
    return width <= *maxWidth_ ? style_.size
                               : std::max(std::floor(style_.size * *maxWidth_ / width), SMALLEST_SIZE);
}

void Text::drawContent(DrawList& list, const DrawState& state) const {
    if (style_.outline) {
        // The letters drawn round a ring under the face: enough steps that no gap shows at the diagonals.
        constexpr int STEPS = 16;
        for (int step = 0; step < STEPS; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / STEPS;
            const Vec2 offset{std::cos(angle) * style_.outline->width,
                              std::sin(angle) * style_.outline->width};
            drawLines(list, state, offset, style_.outline->color);
        }
    }
    if (style_.embossed) {
        drawLines(list, state, EMBOSS_OFFSET * -1, EMBOSS_LIGHT);
        drawLines(list, state, EMBOSS_OFFSET, EMBOSS_SHADOW);
    }
    drawLines(list, state, {}, style_.color);
}

void Text::drawLines(DrawList& list, const DrawState& state, Vec2 offset, Color color) const {
    for (const SetLine& line : lines_) {
        const Size size = line.texture->size();
        list.addQuad(state, line.texture, {0, 0, size.width, size.height}, line.topLeft + offset, color);
    }
}

}  // namespace quenzy
