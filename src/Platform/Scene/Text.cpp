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

/// Sets out the pieces of one text, from its lines down.
class Planner {
public:
    Planner(const TextStyle& style, const std::vector<std::size_t>& pieceEnds, const Text::Measure& measure)
        : style_(style), pieceEnds_(pieceEnds), measure_(measure) {}

    Text::Plan plan(std::string_view text, std::optional<float> maxWidth) {
        const float size = fittingSize(text, maxWidth);
        const auto fits = [&](const std::string& line) {
            return !style_.wrapWidth || measure_(line, style_.font, size) <= *style_.wrapWidth;
        };
        const float fullSize = boundedSize(style_.size);
        Text::Plan plan{.box = {style_.wrapWidth.value_or(0), 0}};
        for (const std::string& line : breakLines(startOf(text, MOST_BYTES), fits)) {
            if (!line.empty()) {
                // Smaller type stays in the middle of the line that the full size would have had.
                const float top = plan.box.height + (fullSize - size) * LINE_HEIGHT / 2;
                const float width = addLine(plan.pieces, line, line == text, size, top);
                plan.box.width = std::max(plan.box.width, width);
            }
            plan.box.height += fullSize * LINE_HEIGHT;
        }
        for (Text::Piece& piece : plan.pieces) {
            piece.topLeft.x += (plan.box.width - piece.lineWidth) * shareOfSlack(style_.align);
        }
        return plan;
    }

private:
    /// A line wider than one texture may be is set as pieces side by side, and one too long to read is
    /// cut. Answers the width of the line.
    float addLine(std::vector<Text::Piece>& pieces, const std::string& line, bool isWholeText, float size,
                  float top) {
        const auto widthOf = [&](std::string_view piece) {
            return measure_(std::string(piece), style_.font, size);
        };
        const bool isCut = isWholeText && !pieceEnds_.empty() && pieceEnds_.back() <= line.size();
        if (!isCut) {
            if (const float width = widthOf(line); width <= Text::WIDEST_PIECE) {
                pieces.push_back({line, size, {0, top}, width});
                return width;
            }
        }
        const std::vector<std::size_t> ends = isCut ? pieceEnds_ : Text::cutIntoPieces(line, widthOf);
        const std::size_t first = pieces.size();
        float x = 0;
        std::size_t start = 0;
        for (const std::size_t end : ends) {
            std::string piece = line.substr(start, end - start);
            const float width = widthOf(piece);
            pieces.push_back({std::move(piece), size, {x, top}});
            x += width;
            start = end;
        }
        for (auto piece = pieces.begin() + static_cast<std::ptrdiff_t>(first); piece != pieces.end();
             ++piece) {
            piece->lineWidth = x;
        }
        return x;
    }

    float fittingSize(std::string_view text, std::optional<float> maxWidth) const {
        const float size = boundedSize(style_.size);
        if (!maxWidth) {
            return size;
        }
        const float width = measure_(std::string(startOf(text, MOST_BYTES)), style_.font, size);
        return width <= *maxWidth ? size : std::max(std::floor(size * *maxWidth / width), SMALLEST_SIZE);
    }

    const TextStyle& style_;
    const std::vector<std::size_t>& pieceEnds_;
    const Text::Measure& measure_;
};

Text::Measure texturesMeasure() {
    return [&textures = Textures::getInstance()](const std::string& line, Font font, float size) {
        return textures.measureLine(line, font, size);
    };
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

Text::Plan Text::plan(std::string_view text, const TextStyle& style,
                      const std::vector<std::size_t>& pieceEnds, const Measure& measure,
                      std::optional<float> maxWidth) {
    return Planner(style, pieceEnds, measure).plan(text, maxWidth);
}

void Text::prepare(std::string_view text, const TextStyle& style) {
    Textures& textures = Textures::getInstance();
    for (const Piece& piece : plan(text, style, {}, texturesMeasure()).pieces) {
        textures.prepareLine(piece.text, style.font, piece.size);
    }
}

/// A text that is out of sight while it is set, as one is while it is made, has its type set ahead.
Size Text::layOut() {
    Textures& textures = Textures::getInstance();
    const Typesetting typesetting = isShown() ? Typesetting::AtOnce : Typesetting::Ahead;
    Plan planned = plan(text_, style_, pieceEnds_, texturesMeasure(), maxWidth_);
    lines_.clear();
    for (Piece& piece : planned.pieces) {
        lines_.push_back({textures.line(piece.text, style_.font, piece.size, typesetting), piece.topLeft});
    }
    return planned.box;
}

std::string Text::fitted(std::string_view line, float width,
                         const std::function<float(std::string_view)>& widthOf) {
    constexpr std::string_view ELLIPSIS = "\u2026";
    // No place holds more letters than this; the rest is not worth measuring.
    const std::string_view start = startOf(line, LONGEST_LINE_BYTES);
    if (start.size() == line.size() && widthOf(line) <= width) {
        return std::string(line);
    }
    const std::string_view kept = fittingStart(start, [&](std::string_view piece) {
        return widthOf(std::string(piece) + std::string(ELLIPSIS)) <= width;
    });
    return std::string(kept) + std::string(ELLIPSIS);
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
