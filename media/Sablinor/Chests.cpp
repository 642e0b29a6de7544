#include "Sablinor/Chests.hpp"

#include <fmt/core.h>

#include "Sablinor/Symbols.hpp"

namespace quenzy::baker::reef {

namespace {

constexpr Size CELL{125, 125};
/// The game puts each pearl 3 left of and 6.5 above the middle of its chest: there the lid opens.
constexpr double MOUTH = 56;
constexpr double CHEST_WIDTH = 94;
constexpr double LID_HEIGHT = 30;
constexpr double BODY_HEIGHT = 46;
constexpr Paint WOOD = Paint::vertical({{0, 0xB0703A}, {0.5, 0x8A4E22}, {1, 0x4E260C}});
constexpr Paint LID_INSIDE = Paint::vertical({{0, 0x3A1A08}, {1, 0x6A3A16}});
constexpr Paint BRASS = Paint::vertical({{0, 0xFFF0A0}, {0.45, 0xE8B030}, {1, 0x8A5A10}});

struct Pearl {
    std::string_view role;
    Color color;
};

constexpr std::array PEARLS{
    Pearl{"winAnimationPearlGold", 0xFFC828},  Pearl{"winAnimationPearlGreen", 0x38D870},
    Pearl{"winAnimationPearlPink", 0xFF8AC8},  Pearl{"winAnimationPearlBlue", 0x3AA0FF},
    Pearl{"winAnimationPearlBlack", 0x3A3050},
};

/// The sand that a chest sits on, in its cell of water, so that it hides the scatter under it.
Image seaFloorCell() {
    Image ground = cell(CELL);
    Path mound;
    mound.moveTo({0, 112}).quadTo({62, 96}, {125, 112}).lineTo({125, 125}).lineTo({0, 125}).close();
    ground.fill(mound, Paint::vertical({{0, SAND}, {1, SAND.darker(0.35)}}));
    return ground;
}

Path lidShape(double left, double right) {
    Path lid;
    lid.moveTo({left, MOUTH})
        .lineTo({left, MOUTH - LID_HEIGHT * 0.55})
        .curveTo({left, MOUTH - LID_HEIGHT * 1.1}, {right, MOUTH - LID_HEIGHT * 1.1},
                 {right, MOUTH - LID_HEIGHT * 0.55})
        .lineTo({right, MOUTH})
        .close();
    return lid;
}

/// The lid turns back about its hinge as `open` runs from 0 to 1: its front shrinks towards the hinge,
/// then its inside rises behind the mouth, and the light of the treasure comes out.
Image chest(double open, double glint) {
    const double left = 62.5 - CHEST_WIDTH / 2;
    const double right = 62.5 + CHEST_WIDTH / 2;
    Image art(CELL.width, CELL.height);
    const double front = std::cos(open * 1.75);
    if (front < 0) {
        const double rise = 40 * std::min(1.0, -front * 1.8);
        const Path inside = Path::rounded({left + 3, MOUTH - 4 - rise, CHEST_WIDTH - 6, rise + 6}, 6);
        art.fill(inside, LID_INSIDE).stroke(inside, BRASS, 3).stroke(inside, 0x2A1204, 1);
    }
    if (open > 0) {
        rays(art, {59.5, MOUTH}, {.color = {0xFFF0B0, 0.6 * open}, .count = 16, .radius = 80 * open});
        glow(art, {59.5, MOUTH}, 46 * open, {0xFFE890, 0.9 * open}, Blend::Screen);
        art.fill(Path::ellipse({left + 6, MOUTH - 6 * open, CHEST_WIDTH - 12, 12 * open}), 0xFFE890);
    }
    if (front > 0.04) {
        Image lid(CELL.width, CELL.height);
        const Path shape = lidShape(left, right);
        lid.fill(shape, WOOD);
        for (const double x : {left + 16, right - 16}) {
            lid.fill(Box{x - 5, MOUTH - LID_HEIGHT, 10, LID_HEIGHT}, BRASS, Blend::Atop);
        }
        lid.stroke(shape, 0x2A1204, 2.2);
        art.draw(lid.beveled({.width = 1.5}), {62.5, MOUTH - 8 * (1 - front)},
                 {.stretch = {1, front}, .anchor = {0.5, MOUTH / CELL.height}});
    }

    const Box body{left, MOUTH, CHEST_WIDTH, BODY_HEIGHT};
    Image box(CELL.width, CELL.height);
    box.fill(Path::rounded(body, 4), WOOD);
    for (double y = MOUTH + 14; y < body.bottom(); y += 14) {
        box.stroke(Path::polyline({{left + 3, y}, {right - 3, y}}), Color{0x2A1204, 0.45}, 1.2);
    }
    for (const double x : {left + 16, right - 16}) {
        box.fill(Box{x - 5, MOUTH, 10, BODY_HEIGHT}, BRASS);
    }
    box.fill(Box{left, MOUTH, CHEST_WIDTH, 6}, BRASS);
    box.fill(Path::rounded(Box::around({62.5, MOUTH + 14}, {18, 22}), 4), BRASS);
    box.fill(Path::circle({62.5, MOUTH + 12}, 3), 0x2A1204);
    box.fill(Box{61.3, MOUTH + 13, 2.4, 7}, 0x2A1204);
    box.stroke(Path::rounded(body, 4), 0x2A1204, 2.2);
    art.paste(box.beveled({.width = 1.8}));
    if (glint > 0) {
        art.paste(shined(box, glint, 0.8));
    }
    return art.shadowed({3, {0, 3}, Color{0x021830, 0.6}});
}

/// A closed chest that rocks on the sand, catches the light and breathes out bubbles.
Image waitingChest(const Beat& beat) {
    const double phase = beat.phase();
    Image frame = seaFloorCell();
    glow(frame, {62.5, 76}, 56 + 6 * wave(phase), {0xFFE070, 0.35 + 0.15 * wave(phase)}, Blend::Screen);
    frame.draw(chest(0, ramp(phase, 0.25, 0.75)), {62.5, 106.25 + 2 * wave(phase)},
               {.rotation = 3 * wave(phase), .anchor = {0.5, 0.85}});
    risingBubbles(frame, {50, 6, 26, 60}, phase, 4, 3);
    return frame;
}

/// Opens over the first half of the sheet and closes over the second.
Image openingChest(const Beat& beat) {
    const int half = beat.frames / 2;
    const bool closing = beat.frame >= half;
    const double step = closing ? beat.frame - half : beat.frame;
    double open = step / (half - 1.0);
    if (closing) {
        open = 1 - open;
    }
    Image frame = seaFloorCell();
    frame.draw(chest(open, 0), {62.5, 62.5}, {.scale = 1 + 0.04 * open});
    if (open > 0.6) {
        sparkle(frame, {92, 30}, 11 * open, PEARL_WHITE, 45 * open);
        sparkle(frame, {30, 40}, 8 * open, 0xFFF0B0);
    }
    return frame;
}

/// Grows out of the chest over frames 1 to 5, and sinks back over 5 to 9.
Image pearl(const Beat& beat, Color color) {
    const double size = std::min(beat.frame, beat.frames - 1 - beat.frame) / 4.0;
    Image frame(beat.size.width, beat.size.height);
    if (size <= 0) {
        return frame;
    }
    const Point middle = frame.centre();
    glow(frame, middle, 12 * size, {0xFFFFF0, 0.7 * size}, Blend::Screen);
    const double radius = 8 * size;
    frame.fill(
        Path::circle(middle, radius),
        Paint::radial({{0, color.lighter(0.8)}, {0.55, color}, {1, color.darker(0.5)}}, {0.38, 0.34}, 0.7));
    frame.fill(Path::ellipse(Box::around(middle + Point{-2.6, -2.8} * size, Size{4.5 * size, 3 * size})),
               WHITE.faded(0.9));
    sparkle(frame, middle + Point{5, -5} * size, 6 * size, WHITE, 30 * beat.frame);
    return frame;
}

/// Round the picked chest's cell: a gold frame that glows, and a ribbon over the open lid that says whose
/// games these are. Both stay clear of the pearl, which rises from the middle of the chest.
void crownThePick(Image& picture) {
    const Box cellBox{0, 0, CELL.width, CELL.height};
    picture.draw(border(cellBox.inset(3).size(), 10, 4, BRASS).glowing(4, 0xFFE060, 2.5), cellBox.centre());
    rays(picture, {62.5, 14}, {.color = {0xFFF4C0, 0.35}, .count = 12, .radius = 40});
    picture.draw(ribbon({116, 26}, Paint::vertical({{0, 0xFF6A5A}, {1, 0xA01A20}}), BRASS).shadowed(),
                 {cellBox.centre().x, 15});
    write(picture, "YOU WIN", {cellBox.centre().x, 14}, caption(15, 0xFFF4C0, {0x5A0010, 0.9}).within(80));
    sparkle(picture, {12, 30}, 8, 0xFFF0B0);
    sparkle(picture, {113, 32}, 10, WHITE);
}

/// A plaque pinned on the front of a chest. The picked one shines in gold under the word that it won, the
/// others are dim.
Image amountPlaque(int games, bool isPicked) {
    Image picture(CELL.width, CELL.height);
    if (isPicked) {
        crownThePick(picture);
    }
    const Box plaque{10, 84, 105, 38};
    const Plate style = isPicked
                            ? Plate{.face = Paint::vertical({{0, 0xFFF2A0}, {0.5, 0xFFC828}, {1, 0xC07A08}}),
                                    .rim = Paint::vertical({{0, 0xFF6A5A}, {1, 0xA01A20}}),
                                    .rimWidth = 3,
                                    .radius = 12}
                            : Plate{.face = Paint::vertical({{0, 0x8AA8B8}, {1, 0x3A5468}}),
                                    .rim = 0xC8D8E0,
                                    .rimWidth = 2,
                                    .radius = 12};
    Image badge = plate(plaque.size(), style).outlined(1, DEEP);
    if (isPicked) {
        badge = badge.glowing(5, 0xFFF0A0, 2);
    }
    picture.draw(badge.shadowed({2, {0, 2}, Color{0x021830, 0.7}}), plaque.centre());
    const Lettering number{.font = Typeface::Lilita,
                           .size = 28,
                           .face = isPicked ? Paint{0xC0102A} : Paint{0xF0F6FA},
                           .edge = isPicked ? Color{0x5A0010} : Color{0x1A2A38},
                           .edgeWidth = 1.2,
                           .maxWidth = 40};
    write(picture, fmt::format("{}", games), {plaque.x + 27, plaque.centre().y + 1}, number);
    write(picture, "GAMES", {plaque.x + 72, plaque.centre().y + 1},
          caption(15, isPicked ? Paint{0x7A0A14} : Paint{WHITE},
                  isPicked ? Color{0xFFF4C0, 0.6} : Color{0x1A2A38, 0.8})
              .within(56));
    return picture;
}

/// Hangs over the feature banner on two ropes while the player picks.
Image pickSign() {
    Image sign(660, 136);
    for (const double x : {120, 540}) {
        const Path rope = Path::polyline({{x, 0}, {x, 36}});
        sign.stroke(rope, 0xD8B070, 4).stroke(rope, 0x7A5A28, 1.2);
    }
    Image board = plate({620, 104}, {.face = Paint::vertical({{0, 0x3AA8D0}, {1, 0x0A3A68}}),
                                     .rim = Paint::vertical({{0, 0xFFE8A0}, {1, 0xB07A20}}),
                                     .rimWidth = 4,
                                     .radius = 26});
    rays(board, {310, 100}, {.color = WHITE.faded(0.12), .count = 18, .radius = 320, .blend = Blend::Atop});
    sign.draw(board.outlined(1.2, DEEP).shadowed({4, {0, 4}, Color{0x021830, 0.7}}), {330, 84});
    write(sign, "PICK A CHEST", {330, 68}, headline(50).within(420));
    write(sign, "Each one holds 10 to 30 feature games with all wins x2", {330, 112},
          caption(17).within(520));
    for (const double side : {-1, 1}) {
        sign.draw(emoji("spiral-shell", 46).shadowed(), {330 + side * 262, 84}, {.rotation = side * 14});
    }
    sparkle(sign, {548, 54}, 12);
    return sign;
}

/// The game writes the count under "Feature games" at (255, 45) and the win under "Feature win" at (550, 45).
/// It reaches down over the logo and the reef, which the feature games have no need of, and lies on the
/// game page's own water, so that its lower edge leaves no seam.
Image featureBanner() {
    Image banner(STAGE.width, BANNER_BOTTOM);
    banner.paste(water(STAGE));
    // It hangs from the top edge, so that no rim runs above the labels.
    Image bar = plate({784, 130}, {.face = Paint::vertical({{0, 0x1AA0C8}, {0.45, 0x0A5E90}, {1, 0x04305C}}),
                                   .rim = BRASS,
                                   .rimWidth = 3.5,
                                   .radius = 24});
    rays(bar, {392, 140}, {.color = WHITE.faded(0.1), .count = 20, .radius = 460, .blend = Blend::Atop});
    risingBubbles(bar, bar.box().inset(30, 28), 0.3, 14, 21);
    banner.draw(bar.outlined(1, DEEP).shadowed({3, {0, 3}, Color{0x021830, 0.65}}), {400, 46});
    for (const double x : {255, 550}) {
        banner.draw(plate({204, 30}, {.face = Color{0x021A30, 0.78},
                                      .rim = Color{0xFFE8A0, 0.7},
                                      .rimWidth = 1.5,
                                      .radius = 15,
                                      .sunken = 0.6}),
                    {x, 46});
    }
    Image ribbon = plate(
        {300, 28},
        {.face = Paint::vertical({{0, 0xFF8A70}, {1, 0xB02A28}}), .rim = BRASS, .rimWidth = 2, .radius = 14});
    banner.draw(ribbon.shadowed(), {400, 88});
    write(banner, "FREE GAMES \u2022 ALL WINS x2", {400, 88}, caption(17).within(270));
    // Outside the ends of the chest sign, which hangs over the middle of the banner while a chest is picked,
    // and below the autoplay badge in the top-right corner.
    banner.draw(emoji("spiral-shell", 44).shadowed(), {40, 76}, {.rotation = -12});
    banner.draw(emoji("tropical-fish", 44).shadowed(), {760, 76}, {.stretch = {-1, 1}});
    banner.draw(
        icon("oyster-pearl", 40, Paint::vertical({{0, 0xFFE6F4}, {1, 0xC05A98}})).beveled().shadowed(),
        {402, 36});
    return banner;
}

/// A reef ledge as wide as the stage, with the button in its middle: risen, it lies over the whole bar,
/// whose meters would otherwise show cut at its sides.
Image okButton() {
    Image face =
        button({150, 62}, "",
               {.face = Paint::vertical({{0, 0xFF8A70}, {0.5, CORAL}, {1, 0xB02A28}}), .rimWidth = 4});
    write(face, "OK", face.centre() - Point{0, 2}, caption(36));
    Image picture(STAGE.width, 80);
    Image ledge = plate(
        {STAGE.width + 24, 80},
        {.face = Paint::vertical({{0, 0x0A5E90}, {1, 0x021A30}}), .rim = BRASS, .rimWidth = 3, .radius = 18});
    risingBubbles(ledge, ledge.box().inset(40, 10), 0.3, 10, 7);
    picture.draw(ledge.outlined(1, DEEP), picture.centre() + Point{0, 4});
    for (const double side : {-1, 1}) {
        picture.draw(emoji("spiral-shell", 44).shadowed(), {400 + side * 150, 42}, {.rotation = side * 14});
    }
    picture.draw(face.shadowed({3, {0, 3}, Color{0x021830, 0.7}}), picture.centre());
    picture.draw(bubble(16), {284, 56}).draw(bubble(10), {296, 30}).draw(bubble(13), {516, 44});
    return picture;
}

/// The game writes the total in bold at 45 points, centred on x 255 with its top at y 160.
Image totalWin() {
    Image picture(510, 300);
    Image shell = Image::of(Path::svg("M255 10C120 10 20 90 14 180C10 240 60 292 255 292C450 292 500 240 496 "
                                      "180C490 90 390 10 255 10Z"),
                            Paint::radial({{0, 0xFFE8F0}, {0.6, 0xF0A8C0}, {1, 0xA04A78}}, {0.5, 0.2}, 0.9));
    for (int rib = -6; rib <= 6; ++rib) {
        shell.stroke(Path::polyline({{255, 292}, {255 + rib * 42, 6}}), Color{0x8A2A5A, 0.22}, 4,
                     Blend::Atop);
    }
    rays(shell, {255, 200}, {.color = {0xFFFFF0, 0.3}, .count = 22, .radius = 300, .blend = Blend::Atop});
    picture.draw(shell.outlined(2, 0x6A1A48).shadowed({5, {0, 4}, Color{0x021830, 0.7}}), picture.centre());
    write(picture, "TOTAL WIN", {255, 84}, headline(58).within(380));
    write(picture, "FROM YOUR FEATURE GAMES", {255, 128}, caption(18, 0xFFFFFF, {0x6A1A48, 0.9}));
    picture.draw(plate({330, 66}, {.face = Paint::vertical({{0, 0x0A5E90}, {1, 0x021A30}}),
                                   .rim = BRASS,
                                   .rimWidth = 3,
                                   .radius = 33,
                                   .sunken = 0.5}),
                 {255, 186});
    picture.draw(emoji("spiral-shell", 56).shadowed(), {66, 232}, {.rotation = -18});
    picture.draw(emoji("tropical-fish", 54).shadowed(), {448, 232}, {.stretch = {-1, 1}});
    for (const Point at : {Point{200, 262}, {255, 270}, {310, 262}}) {
        picture.fill(Path::circle(at, 12),
                     Paint::radial({{0, WHITE}, {0.6, PEARL_WHITE}, {1, 0xC8A8B8}}, {0.38, 0.34}, 0.7));
    }
    sparkle(picture, {402, 60}, 16);
    sparkle(picture, {112, 120}, 10);
    return picture;
}

Image wonFeatureGames() {
    Image picture = plate({300, 60}, GLASS_PANEL).outlined(1, DEEP);
    write(picture, "FEATURE GAMES WON", picture.centre(), caption(22, GOLD).within(270));
    return picture;
}

Image loosePearl() {
    Image picture(40, 40);
    picture.fill(Path::circle({20, 20}, 17),
                 Paint::radial({{0, WHITE}, {0.6, PEARL_WHITE}, {1, 0xC8A8B8}}, {0.38, 0.34}, 0.7));
    return picture.shadowed();
}

Image bubbleColumn(const Beat& beat) {
    Image frame(beat.size.width, beat.size.height);
    risingBubbles(frame, frame.box(), beat.phase(), 9, 11);
    return frame;
}

}  // namespace

Image closedChest() {
    return chest(0, 0).trimmed();
}

void orderChests(const Title& title) {
    title.animation("bonusGame.winAnimation", waitingChest);
    title.animation("bonusGame.winAnimationOpenChest", openingChest);
    for (const Pearl& kind : PEARLS) {
        title.animation(fmt::format("bonusGame.{}", kind.role),
                        [color = kind.color](const Beat& beat) { return pearl(beat, color); });
    }
    const std::array games{10, 15, 20, 25, 30};
    for (const int amount : games) {
        title.picture(fmt::format("bonusGame.bonusGame{}R", amount),
                      [=] { return amountPlaque(amount, true); });
        title.picture(fmt::format("bonusGame.bonusGame{}G", amount),
                      [=] { return amountPlaque(amount, false); });
    }
    title.picture("bonusGame.bannerBonusGame", pickSign);
    title.picture("bonusGame.okButton", okButton);
    title.picture("bonusGame.wonFeatureGames", wonFeatureGames);
    title.picture("bonusGame.perl", loosePearl);
    title.picture("featureGame.featureBanner", featureBanner);
    title.picture("featureGame.totalWin", totalWin);
    title.animation("bubbles", bubbleColumn);
}

}  // namespace quenzy::baker::reef
