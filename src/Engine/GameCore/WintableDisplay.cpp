/*
 * Creates one text per printed row when it is built, and afterwards only rewrites the strings: a
 * change of bet or multiplier runs through all texts and works out each amount again. Win markers
 * go into a group of their own, so they can be cleared or left standing whatever happens to the
 * values. Both are placed by the same row position, which keeps a marker beside its value.
 */
#include "Engine/GameCore/WintableDisplay.hpp"

#include <map>

#include "Platform/Scene/Image.hpp"
#include "Platform/System/Device.hpp"

namespace quenzy {
namespace {

// The name must be one of those listed, because `at` throws std::out_of_range for any other.
Font fontNamed(const std::string& name) {
    const std::map<std::string, Font> fonts{
        {"", Font::SystemBold},           {"Pellfast", Font::Pellfast},
        {"Western", Font::Western},       {"Dalek", Font::Dalek},
        {"Corvanne", Font::Corvanne},     {"Blood Of Dracula", Font::BloodOfDracula},
        {"IglooLaser", Font::IglooLaser},
    };
    return fonts.at(name);
}

TextStyle textStyleOf(const WintableStyle& style) {
    // Levels must lie within 0 to 255, as the cast keeps only the low eight bits: 256 would turn
    // into 0.
    const auto channel = [](int level) { return static_cast<std::uint8_t>(level); };
    return {.font = fontNamed(style.font),
            .size = static_cast<float>(style.fontSize),
            .color = {channel(style.color.red), channel(style.color.green), channel(style.color.blue)}};
}

Vec2 toVec(WintableStyle::Offset offset) {
    return {static_cast<float>(offset.x), static_cast<float>(offset.y)};
}

}  // namespace

WintableDisplay::WintableDisplay(Group& parent, const SymbolSet& symbols,
                                 const WintableDefinition& definition)
    : symbols_(symbols),
      definition_(definition),
      files_(symbols),
      onIPhone_(Device::getInstance().facts().isIphoneOs()),
      markers_(parent.make<Group>()),
      values_(parent.make<Group>()) {
    const WintableStyle& style = definition.style();
    for (const WintableEntry& row : definition.entry()) {
        // A row that is not printed gets no text, but `showSingleWinMarker` can still mark it.
        if (row.printed) {
            const auto text = values_->make<Text>(std::to_string(row.betMulti), textStyleOf(style));
            if (style.valueWidth) {
                text->setMaxWidth(static_cast<float>(*style.valueWidth));
            }
            text->place(style.valuesStandOnY ? Anchor::BOTTOM_RIGHT : Anchor::CENTRE_RIGHT, positionOf(row));
            // The address of the row is kept, not a copy, so the definition's rows must stay where
            // they are.
            texts_.push_back({&row, text});
        }
    }
    for (const WintableStyle::MarkerBox& box : style.markerBoxes) {
        files_.keepPicture(symbols.gameGraphics.image(box.key));
    }
    if (style.markerBoxes.empty()) {
        files_.keepPicture(symbols.gameGraphics.image("marker"));
    }
    // Until the first `updateBet` or `setFeatureMulti` the texts hold the bare multiplier, not an
    // amount.
    setInvisible();
}

void WintableDisplay::updateBet(Bet bet) {
    bet_ = bet;
    setOriginalWintableValues();
}

void WintableDisplay::setFeatureMulti(int multiplier) {
    for (const auto& [row, text] : texts_) {
        // Scatter rows pay on the total bet, the others on the line bet: a line row of 25 at a
        // line bet of 5 with multiplier 3 shows 375.
        const Credits stake = row->scatter ? bet_.total() : bet_.linebet;
        text->setText(fmt::format("{}", stake * row->betMulti * multiplier));
    }
}

void WintableDisplay::showSingleWinMarker(PayId id) {
    const WintableEntry* const row = definition_.find(id);
    if (row == nullptr) {
        return;
    }
    const WintableStyle& style = definition_.style();
    // The first box that reaches far enough wins, so boxes must be listed by rising `upToX`. With
    // boxes up to 200 and 400, a row at x 200 takes the first and one at 201 the second.
    const auto box =
        std::ranges::find_if(style.markerBoxes, [&](const auto& one) { return row->x <= one.upToX; });
    if (box != style.markerBoxes.end()) {
        markers_->make<Image>(files_[symbols_.gameGraphics.image(box->key)],
                              positionOf(*row) + toVec(box->corner));
    } else {
        const Vec2 offset = toVec(onIPhone_ ? style.iPhoneMarkerOffset : style.markerOffset);
        markers_->make<Image>(files_[symbols_.gameGraphics.image("marker")])
            ->place(Anchor::CENTRE_RIGHT, positionOf(*row) + offset);
    }
}

void WintableDisplay::showAllWinMarker(std::span<const PayId> ids) {
    for (const PayId id : ids) {
        showSingleWinMarker(id);
    }
}

Vec2 WintableDisplay::positionOf(const WintableEntry& row) const {
    // Values and markers both pass through here, so the iPhone shift moves them together: y 300
    // with a shift of -4 becomes 296.
    return toVec({row.x, row.y + (onIPhone_ ? definition_.style().iPhoneValueShift : 0)});
}

}  // namespace quenzy
