#include "Platform/Scene/Text.hpp"

#include <cmath>
#include <functional>
#include <numbers>

#include "Platform/Scene/LineBreaks.hpp"
#include "Platform/Scene/Textures.hpp"

namespace quenzy {
namespace {

constexpr Color EMBOSS_SHADOW{0, 0, 0, 200};
constexpr Color EMBOSS_LIGHT{255, 255, 255, 70};
constexpr Vec2 EMBOSS_OFFSET{0, 1};
constexpr float SMALLEST_SIZE = 6;
/// As tall as the stage: no text needs more, and a texture for more could outgrow what a renderer takes.
constexpr float LARGEST_SIZE = 600;
/// Enough for the longest line at the smallest size, so that a huge text is never measured whole.
constexpr std::size_t LONGEST_LINE_BYTES = 32 * 1024;
/// What a text lays out at the most: more than any screen can show.
constexpr std::size_t MOST_BYTES = 64 * 1024;

float boundedSize(float size) {
    return std::isfinite(size) ? std::clamp(size, 0.0F, LARGEST_SIZE) : SMALLEST_SIZE;
}

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The longest start of `text`, cut between characters, that is at most `bytes` long.
std::string_view startOf(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    while (bytes > 0 && continuesCharacter(text[bytes])) {
        --bytes;
    }
    return text.substr(0, bytes);
}

/// The longest start of `text`, cut between characters, that `fits`; at least one character.
std::string_view fittingStart(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    std::vector<std::size_t> ends;
    for (std::size_t at = 1; at <= text.size(); ++at) {
        if (at == text.size() || !continuesCharacter(text[at])) {
            ends.push_back(at);
        }
    }
    const auto fitting = std::partition_point(ends.begin(), ends.end(),
                                              [&](std::size_t end) { return fits(text.substr(0, end)); });
    return text.substr(0, fitting == ends.begin() ? ends.front() : *(fitting - 1));
}

float shareOfSlack(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5F : 1;
}

}  // namespace

Text::Text(std::string text, const TextStyle& style, Vec2 topLeft) : text_(std::move(text)), style_(style) {
    setInitialFrame(topLeft, layOut());
}

Text::Text(std::string line, const TextStyle& style, Vec2 topLeft, std::vector<std::size_t> pieceEnds)
    : text_(std::move(line)), style_(style), pieceEnds_(std::move(pieceEnds)) {
    setInitialFrame(topLeft, layOut());
}

void Text::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        pieceEnds_.clear();
        resize(layOut());
    }
}

void Text::setMaxWidth(float width) {
    maxWidth_ = width;
    pieceEnds_.clear();
    resize(layOut());
}

Size Text::layOut() {
    Textures& textures = Textures::getInstance();
    const float size = fittingSize();
    const auto fits = [&](const std::string& line) {
        return !style_.wrapWidth || textures.measureLine(line, style_.font, size) <= *style_.wrapWidth;
    };

    const float fullSize = boundedSize(style_.size);
    lines_.clear();
    Size box{style_.wrapWidth.value_or(0), 0};
    for (const std::string& line : breakLines(startOf(text_, MOST_BYTES), fits)) {
        if (!line.empty()) {
            // Smaller type stays in the middle of the line that the full size would have had.
            setLine(line, size, box.height + (fullSize - size) * LINE_HEIGHT / 2);
            box.width = std::max(box.width, lines_.back().lineWidth);
        }
        box.height += fullSize * LINE_HEIGHT;
    }
    for (SetLine& line : lines_) {
        line.topLeft.x += (box.width - line.lineWidth) * shareOfSlack(style_.align);
    }
    return box;
}

/// A line wider than one texture may be is set as pieces side by side, and one too long to read is cut.
void Text::setLine(const std::string& line, float size, float top) {
    Textures& textures = Textures::getInstance();
    const bool isCut = line == text_ && !pieceEnds_.empty() && pieceEnds_.back() <= line.size();
    if (!isCut) {
        auto whole = textures.line(line, style_.font, size);
        if (const float width = whole->size().width; width <= WIDEST_PIECE) {
            lines_.push_back({std::move(whole), {0, top}, width});
            return;
        }
    }
    const std::vector<std::size_t> ends =
        isCut ? pieceEnds_ : cutIntoPieces(line, [&](std::string_view piece) {
            return textures.measureLine(std::string(piece), style_.font, size);
        });
    const std::size_t first = lines_.size();
    float x = 0;
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        auto texture = textures.line(line.substr(start, end - start), style_.font, size);
        const float width = texture->size().width;
        lines_.push_back({std::move(texture), {x, top}});
        x += width;
        start = end;
    }
    for (auto piece = lines_.begin() + static_cast<std::ptrdiff_t>(first); piece != lines_.end(); ++piece) {
        piece->lineWidth = x;
    }
}

std::vector<std::size_t> Text::cutIntoPieces(std::string_view line,
                                             const std::function<float(std::string_view)>& widthOf) {
    const auto narrowerThan = [&](float width) {
        return [&widthOf, width](std::string_view piece) { return widthOf(piece) <= width; };
    };
    const std::string_view kept = fittingStart(startOf(line, LONGEST_LINE_BYTES), narrowerThan(LONGEST_LINE));
    std::vector<std::size_t> ends;
    std::size_t end = 0;
    while (end < kept.size()) {
        end += fittingStart(kept.substr(end), narrowerThan(WIDEST_PIECE)).size();
        ends.push_back(end);
    }
    return ends;
}

float Text::fittingSize() const {
    const float size = boundedSize(style_.size);
    if (!maxWidth_) {
        return size;
    }
    const float width =
        Textures::getInstance().measureLine(std::string(startOf(text_, MOST_BYTES)), style_.font, size);
    return width <= *maxWidth_ ? size : std::max(std::floor(size * *maxWidth_ / width), SMALLEST_SIZE);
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
