/*
 * Draws the gods, beasts and objects of the temple as inlaid jewellery. Each figure lays its parts
 * on an `Inlay` from back to front and returns the finished picture, so the order of the calls
 * decides what covers what. The paths keep to one grid, about 100 units wide with its middle at x
 * 50, whatever `size` is asked for. A second argument, where there is one, sets the pose: 0 is one
 * end of the movement and 1 the other, or it is the phase of a loop, so one function can draw the
 * frames of an animation.
 */
#include "Tarnekh/Figures.hpp"

#include "Baker/Title/Sheet.hpp"

namespace quenzy::baker::temple {

namespace {

constexpr Color KOHL = 0x0C1038;
constexpr Paint OBSIDIAN = Paint::linear({0.3, 0}, {0.6, 1}, {{0, 0x5A5C86}, {0.4, 0x22223E}, {1, 0x0A0A18}});
constexpr Paint GOLD_SKIN =
    Paint::radial({{0, 0xFFF2B0}, {0.55, 0xF7C23E}, {1, 0xC07410}}, {0.42, 0.4}, 0.68);
constexpr Paint SKIN = Paint::radial({{0, 0xFFD9A8}, {0.6, 0xEBA868}, {1, 0xB86C34}}, {0.42, 0.4}, 0.7);
constexpr Paint LINEN = Paint::horizontal({{0, 0xE0C898}, {0.45, 0xFFFBEA}, {1, 0xEBD8AC}});

/// The left one of a face that is centred on x 50; `side` -1 gives the right one.
void eye(Inlay& inlay, double side, double closed) {
    const auto sided = [&](const Path& path) { return side < 0 ? path.mirrored(50) : path; };
    // Closes the eye by drawing its points towards y 41.5: with `closed` at 0.5 a point at y 34.6
    // comes down to 38.05, and at 1 the almond is a flat line. Above 1 it would turn upside down.
    const auto lidded = [&](const Path& path) {
        return sided(path.mapped([&](Point at) { return Point{at.x, std::lerp(at.y, 41.5, closed)}; }));
    };
    const Path almond = lidded(Path::svg("M35.5 39.6Q41 34.6 46.6 40.4Q41 43 35.5 39.6Z"));
    // The paint round the eye and the brow are only mirrored, not lidded, so they keep still while
    // the eye closes.
    inlay.flat(sided(Path::svg("M33.5 38.6Q40 32 47 39.5Q41 43 33.5 38.6Z")), Color{0x12B5A6, 0.75});
    inlay.flat(almond, WHITE).flat(lidded(Path::circle({41.4, 39.3}, 2.2)), KOHL);
    inlay.flat(lidded(Path::circle({40.7, 38.7}, 0.6)), WHITE).line(almond, KOHL, 1.2);
    inlay.line(sided(Path::svg("M36 39.8L32 39.2")), KOHL, 1.4);
    inlay.line(sided(Path::svg("M32.6 35.2Q40 30.6 46.4 34.4")), KOHL, 1.5);
}

void face(Inlay& inlay, const Paint& skin, Color lips, double wink) {
    constexpr Color SHADE = 0x7A3A08;
    inlay.part(symmetric("M50 22L32 25C30 42 33 54 41 61Q46 65.5 50 65.5"), skin, 2.4);
    eye(inlay, 1, 0);
    eye(inlay, -1, wink);
    // The shade lies right of the nose and the light left of it, to agree with the skins, whose
    // gradients are brightest up on the left.
    inlay.flat(Path::svg("M51.5 38Q52 45 54.6 49.5L51 51Z"), SHADE.faded(0.3));
    inlay.line(Path::svg("M49.4 39V47.5"), WHITE.faded(0.5), 1.2);
    inlay.line(Path::svg("M46 49.4Q47.5 50.8 48.4 50.4Q50 51.8 51.6 50.4Q52.5 50.8 54 49.4"), SHADE, 0.9);
    inlay.flat(symmetric("M50 54.4Q48 53 43.6 55.8Q46.5 59.6 50 59.6"), lips);
    inlay.line(Path::svg("M43.6 55.8Q47 56.2 50 56.6Q53 56.2 56.4 55.8"), lips.darker(0.55), 0.7);
    inlay.line(Path::svg("M48.4 58H51"), WHITE.faded(0.5), 0.7);
}

void cobra(Inlay& inlay) {
    inlay.stone(symmetric("M50 11C44 11 44.5 19 48.4 24L50 29"), CARNELIAN, 1.1);
    inlay.rod(Path::svg("M50 14V27"), 1.3).part(Path::ellipse({47.4, 8.5, 5.2, 5.6}), TURQUOISE, 1);
}

// Seen from the side with the beak to the right, so it is drawn whole and not as a mirrored half.
// `falcon` sets the scale and the place before it calls this.
void falconHead(Inlay& inlay) {
    inlay.part(Path::svg("M40 42C39 34 39 22 49 21C56 20.5 60 24 61 28L59 35Q58 39 60 43Q50 48 40 42Z"),
               LINEN);
    inlay.flat(Path::svg("M40 42C39 34 39 22 49 21C55 20.5 59 23 60.4 26.6Q52 23.6 47.6 27Q44 33 46 44.6Z"),
               LAPIS_STONE);
    inlay.flat(Path::svg("M51 30H56Q55.6 36 52.6 40Q50 36 51 30Z"), KOHL);
    inlay.part(Path::svg("M59.4 26C65 26 68.4 30 66 36Q64 32.6 58.4 33.4Z"), SOFT_GOLD, 1);
    inlay.flat(Path::circle({53.6, 28.6}, 3.1), KOHL).line(Path::circle({53.6, 28.6}, 2.2), WIRE, 0.9);
}

void oars(Inlay& inlay, double phase) {
    for (int oar = 0; oar < 5; ++oar) {
        const Point lock{33 + 9.5 * oar, 73};
        // The oar is drawn from (0, 0), turned there and only then moved, so that it swings on its
        // lock; the other order would swing it round a far point. The oars share one phase and
        // pull together: 42 degrees where `wave` is 1, 2 degrees where it is -1.
        const auto pulled = [&](const Path& path) { return path.rotated(22 + 20 * wave(phase)).moved(lock); };
        inlay.rod(pulled(Path::svg("M0 0V13")), 1.2).rod(pulled(Path::svg("M0 13V19")), 3);
    }
}

/// Lines of masonry between the heights, on the face between the two edges that run down from the apex.
Path courses(Point apex, Point left, Point right, double from, int count) {
    Path lines;
    for (int course = 0; course < count; ++course) {
        const auto at = [&](double across, int row) {
            // Finds the point on the foot, then draws it towards the apex. With `from` 0.36 and
            // six courses, row 0 lies at 0.36 of the way down, row 3 at 0.68 and row 6 on the
            // foot. The factor 1.0 keeps the division from being a whole one.
            return apex + (left + (right - left) * across - apex) * std::lerp(from, 1, 1.0 * row / count);
        };
        lines.add(Path::polyline({at(0, course), at(1, course)}));
        for (int joint = 0; joint <= course / 2 + 1; ++joint) {
            // Odd courses are shifted by 0.4 of a stone, so that joints do not run on from one
            // course to the next: course 0 has them at 0.15 and 0.65, course 1 at 0.35 and 0.85.
            // Every second course gains a stone.
            const double across = (joint + 0.3 + 0.4 * (course % 2)) / (course / 2 + 2);
            lines.add(Path::polyline({at(across, course), at(across, course + 1)}));
        }
    }
    return lines;
}

}  // namespace

Image pharaoh(double size) {
    Inlay mask(size);
    const Path slants = repeated(Path::svg("M0 14L34 6H66L100 14"), {0, 7.4}, 9);
    mask.striped(symmetric("M50 6Q30 6 23 16C15 30 8 48 5 62Q6 68 26 70L50 70"), slants, 3.5);
    mask.collar(symmetric("M50 60L28 64L14 70C18 88 34 98 50 98"), {50, 58}, 41, 5.4);
    mask.part(Box{41, 56, 18, 14}, Paint::vertical({{0, 0x8A4A08}, {1, 0xE8A82A}}));
    mask.striped(paired("M27 44L36 54L39 90Q32 94 26 89Z"), repeated(Path::svg("M0 52H100"), {0, 5}, 9), 2.3);
    mask.part(paired("M33 36C26 31 25 44 33 51Z"), GOLD_SKIN, 1.2);
    // The beard begins at y 62 and must come before the face, whose chin reaches down to 65.5 and
    // covers its top.
    mask.stone(symmetric("M50 62H46L44.6 82Q47 86 50 86"), LAPIS_STONE, 1);
    mask.line(repeated(Path::svg("M46 68L50 70.4L54 68"), {0, 3.6}, 4), WIRE, 0.8);
    face(mask, GOLD_SKIN, 0xC8641C, 0);
    const Path fan = paired("M45 28L43 0M38 28L31 2M32 30L21 12");
    // The crown of the cloth and its gold band follow the face, because they cover the top of the
    // forehead.
    mask.striped(symmetric("M50 2C36 2 27 11 29 30Q38 25 50 25"), fan, 3.4);
    mask.part(symmetric("M50 23.6Q38 23.6 29.4 27.6L30.4 32Q38 28.4 50 28.4"), SOFT_GOLD, 1);
    cobra(mask);
    return mask.finished();
}

Image hathor(double size, double wink) {
    Inlay bust(size);
    bust.part(Path::circle({50, 15}, 13.5), SUN_DISC, 2.4);
    bust.part(paired("M50 35C32 35 25 22 31 9Q33 3 28 -2C38 1 37 8 36 14C35 25 42 29 50 29Z"));
    // Shrinks and lowers what follows, while the sun and the horns above keep their full size. The
    // shift of 5 makes up for the scale: x 50 becomes 45 + 5, so the head stays under the horns.
    bust.within(0.9, {5, 19.5});
    bust.part(symmetric("M50 12C30 12 22 26 21 46L19 74H50"), OBSIDIAN, 3);
    bust.collar(symmetric("M50 62L32 66L11 73C16 86 34 91 50 91"), {50, 54}, 43, 5.4);
    bust.part(symmetric("M50 56H42.5L41.5 69Q45 73.5 50 73.5"),
              Paint::vertical({{0.2, 0x8A4A20}, {1, 0xE8A868}}));
    face(bust, SKIN, 0xD8182E, wink);
    bust.part(paired("M50 14C32 14 23 26 22 46L21 80Q28 83 35 80L33.5 52C30 42 31 33 36 28Q44 28 50 24Z"),
              OBSIDIAN);
    bust.line(paired("M27 36Q24.6 56 25.4 78M30 50L30.6 78"), 0x6A70A8, 0.6);
    bust.rod(paired("M22.6 76Q28 78 33.8 76M22.8 69Q28 71 33.4 69M23 55Q28 57 32.6 55"), 1.9);
    bust.rod(Path::svg("M26 30Q50 15 74 30"), 3.2).stone(Path::circle({50, 22}, 3.4), TURQUOISE, 1.1);
    return bust.finished();
}

Image anubis(double size, double gape) {
    Inlay bust(size);
    bust.part(Path::svg("M47 34Q49 14 58 0Q64 18 58 38Z"), OBSIDIAN);
    bust.collar(Path::svg("M14 82L56 72Q70 80 76 96Q44 104 10 96Z"), {48, 64}, 46, 5.4);
    bust.part(Path::svg("M38 54H60Q57 68 61 78Q50 84 38 80Z"), OBSIDIAN);
    // The jaw turns on a hinge at (56, 57), and the red of the mouth turns half as far, so it
    // fills the gap between the jaws. At `gape` 1 that is 20 degrees and 10. The muzzle, drawn
    // afterwards, hides the hinge.
    const Path jaw = Path::svg("M54 54L89 55Q90 60 84 61L68 63Q58 68 52 62Z").rotated(20 * gape, {56, 57});
    bust.flat(Path::svg("M56 55H80L78 58L58 62Z").rotated(10 * gape, {56, 57}), 0xA01020).part(jaw, OBSIDIAN);
    // At `gape` 0 the teeth are drawn up by 3, behind the muzzle that follows; at 1 they stand at
    // their full length.
    bust.flat(repeated(Path::svg("M72 55L73.6 59L75.2 55Z").moved({0, 3 * gape - 3}), {5.4, 0}, 3), WHITE);
    bust.part(
        Path::svg("M33 38C38 27 52 26 59 33C63 38 68 41 76 43L94 47Q98 51 93 55.4L66 57Q56 58 50 64L36 60Z"),
        OBSIDIAN, 2.6);
    bust.line(Path::svg("M62 57.4L91 55.4M64 39.6Q70 43.6 88 47.4"), WIRE.faded(0.8), 0.7);
    bust.part(Path::ellipse({90, 46.4, 6.6, 5.6}), BLACK, 1.2);
    const Path stripes = repeated(Path::svg("M4 48Q26 34 54 38"), {0, 7}, 9);
    bust.striped(Path::svg("M38 30C22 33 15 56 10 86Q20 88 31 85L33 97Q41 99.4 49 97V62C49 48 46 38 38 30Z"),
                 stripes, 3.4);
    bust.part(Path::svg("M35 38Q33 16 41 -2Q53 14 51 36Q43 42 35 38Z"), OBSIDIAN);
    bust.flat(Path::svg("M39.4 34Q38.4 19 41.8 7Q48 19 47 33Q43 36 39.4 34Z"), SOFT_GOLD);
    const Path almond = Path::svg("M54 41Q60 37.4 66.4 44.6Q58 46.4 54 41Z");
    // As the mouth opens, the white takes on a green glow and the pupil fades out with it. `gape`
    // must stay within 0 to 1, since it is also the pupil's transparency.
    bust.flat(almond, Color{0xFFFFFF}.mixed(0x60FFE0, gape))
        .flat(Path::circle({60.6, 42.4}, 2), KOHL.faded(1 - gape));
    return bust.line(almond, WIRE, 1.2)
        .line(Path::svg("M54 41L50 40.6M52 37Q58 33.6 63 38"), WIRE, 1.2)
        .finished();
}

Image falcon(double size, double downstroke) {
    // `downstroke` 0 has the wings raised and 1 has them down. Halfway, the elbow is at (18, -8)
    // and the tip at (24.5, -15); y grows downwards, so negative values are above the shoulder.
    const auto between = [&](Point up, Point down) { return up + (down - up) * downstroke; };
    const Wing wing{.elbow = between({22, -4}, {14, -12}),
                    .tip = between({22, -26}, {27, -4}),
                    .fromDegrees = 85,
                    .toDegrees = std::lerp(-62, 12, downstroke),
                    .fromLength = 23,
                    .toLength = 26,
                    .feathers = 12,
                    .featherWidth = 7.4};
    Inlay bird(size);
    bird.wing(wing, {55, 48}).wing(wing, {45, 48}, -1);
    // From the outside in, so that the middle quill lies on top of its neighbours.
    for (const double degrees : {-26, 26, -13, 13, 0}) {
        const Path quill = symmetric("M50 70H48L46.4 94Q50 100 50 98").rotated(degrees, {50, 62});
        bird.stone(quill, std::abs(degrees) == 13 ? TURQUOISE : LAPIS_STONE, 0.9);
    }
    bird.rod(paired("M45 70L34 80"), 2.8).stone(Path::circle({31, 84}, 4.2), CARNELIAN);
    bird.stone(Path::circle({69, 84}, 4.2), CARNELIAN);
    bird.part(symmetric("M50 38H41C35 50 39 68 50 80"), SOFT_GOLD, 3);
    for (int row = 0; row < 5; ++row) {
        const int scales = row < 3 ? 4 - row % 2 : 5 - row;
        // The rows hold 4, 3, 4, 2 and 1 scales, narrowing with the breast. The start keeps each
        // row centred on x 50: four scales run from 40.3 to 59.7.
        const Path scale =
            Path::svg("M0 0Q0 4.6 2.2 4.6Q4.4 4.6 4.4 0Z").moved({50.3 - 2.5 * scales, 49 + 5.2 * row});
        bird.flat(repeated(scale, {5, 0}, scales), row % 2 == 0 ? LAPIS_STONE : CARNELIAN);
    }
    // The disc is drawn at the bird's own scale, the head after it at 1.14. The shift of -7 keeps
    // x 50 in place, as 57 - 7 is 50. Parts added after this line are scaled too.
    bird.stone(Path::circle({50, 10}, 9), SUN_DISC).within(1.14, {-7, -6});
    falconHead(bird);
    return bird.finished();
}

Image scarab(double size, double spread) {
    Inlay beetle(size);
    const Path legs = paired("M38 42L24 33L27 19L37 11M34 55L17 53L10 66M36 70L20 77L25 94");
    beetle.rod(legs, 3.6).rod(paired("M25 27L20 24M26 21L22 16M13 61L8 58M22 85L17 87"), 1.5);
    beetle.stone(Path::circle({50, 11}, 11.5), SUN_DISC, 1.8);
    // With the shell all but closed there is no room for wings to show. Beyond that they grow with
    // `spread`: at 0.5 the elbow is at (6, -2), the tip at (10, -7), and the fan ends at 25
    // degrees.
    if (spread > 0.05) {
        const Wing wing{Point{12, -4} * spread, Point{20, -14} * spread, 88, 88 - 126 * spread, 26, 30, 9, 8};
        beetle.part(Path::ellipse({36, 50, 28, 40})).wing(wing, {55, 54}).wing(wing, {45, 54}, -1);
    }
    const auto shell = [&](const Path& path, double side) {
        // Turned first and mirrored afterwards, so that the two halves open away from each other.
        // Mirroring first would swing both the same way.
        const Path turned = path.rotated(24 * spread, {48, 54});
        return side < 0 ? turned.mirrored(50) : turned;
    };
    for (const double side : {1, -1}) {
        beetle.stone(shell(Path::svg("M49.4 57L29 53C23 72 32 92 49.4 95Z"), side), TURQUOISE, 1.8);
        beetle.line(shell(Path::svg("M43.6 61Q42.6 78 45.4 89M37 60Q34.6 73 39.6 85"), side),
                    Color{0x04505C, 0.6}, 0.9);
        beetle.line(shell(Path::svg("M32.4 59Q30.6 66 32 73"), side), WHITE.faded(0.7), 1.5);
    }
    beetle.stone(symmetric("M50 23L47 25.6L43.6 24L42.4 27.6L39 28Q38 34 41 38H50"), LAPIS_STONE, 1.5);
    beetle.stone(symmetric("M50 34C36 34 29 41 29 52Q40 55 50 58"), LAPIS_STONE, 1.8);
    beetle.line(Path::svg("M35 46Q37 40 44 39"), WHITE.faded(0.6), 1.6);
    return beetle.stone(symmetric("M50 40L45.6 46L50 53"), CARNELIAN, 1).finished();
}

Image barge(double size, double phase) {
    const double wind = 3 * swell(phase);
    const auto billowed = [&](const Path& path) {
        return path.mapped([&](Point at) {
            // Pushes the sail sideways by a half wave that is 0 at y 10 and y 52, so its edges
            // stay on the yards, and greatest at y 31: 5 in still air and 8 where `wind` is 3.
            return at + Point{(5 + wind) * std::sin(PI * (at.y - 10) / 42), 0};
        });
    };
    Inlay boat(size);
    boat.line(Path::svg("M50 4L9 50M50 4L91 50"), 0x4A2408, 0.8).rod(Path::svg("M50 3V70"), 2.4);
    boat.part(billowed(Path::svg("M22 10H78C78 24 78 38 76 52H24C22 38 22 24 22 10Z")), LINEN, 2.6);
    for (const double x : {29, 46, 63}) {
        boat.flat(billowed(Path::svg("M0 11H8C8 24 8 38 8 51H0C0 38 0 24 0 11Z").moved({x, 0})), CARNELIAN);
    }
    // The disc is moved, not bent: 54.6 is 49.6 plus the 5 by which the sail bulges at this
    // height, and `wind` adds the rest, so the emblem rides with the cloth.
    boat.stone(Path::circle({54.6 + wind, 30}, 7.4), LAPIS_STONE)
        .flat(Path::star({54.6 + wind, 30}, 5.4, 2.2, 8), WIRE);
    boat.rod(Path::svg("M18 9Q50 12 82 9M20 51Q50 54 80 51"), 2.2);
    boat.part(Box{26, 59, 18, 12}, LAPIS_STONE).rod(Path::svg("M24 59H46M32 60V70M38 60V70"), 1.5);
    boat.part(symmetric("M50 69C30 69 14 66 10 46H5C3 72 22 85 50 85"), SOFT_GOLD, 2.4);
    boat.line(Path::svg("M11 63C20 76 36 75.4 50 75.4S80 76 89 63"), 0x1C3FB4, 3);
    boat.stone(paired("M7.6 48Q5 42 0 39Q8 33 16 39Q10 42 7.6 48Z"), TURQUOISE, 1.1);
    oars(boat, phase);
    return boat.finished();
}

Image pyramid(double size, double lift) {
    constexpr Point APEX{50, 6};
    constexpr Point LEFT{-2, 80};
    constexpr Point CORNER{66, 88};
    constexpr Point RIGHT{102, 76};
    constexpr double CAP = 0.36;
    // The point where the cap is cut off, 0.36 of the way from the apex to a foot: for `CORNER`
    // that is about (55.8, 35.5).
    const auto cut = [&](Point foot) { return APEX + (foot - APEX) * CAP; };
    Inlay tomb(size);
    // The bright cut surface. The cap covers it while `lift` is 0, and it comes to light as the
    // cap rises.
    tomb.flat(Path::polygon({cut(LEFT), cut(CORNER), cut(RIGHT), {44, 28}}), WHITE);
    tomb.part(Path::polygon({cut(CORNER), cut(RIGHT), RIGHT, CORNER}),
              Paint::vertical({{0, 0xC8741C}, {1, 0x7A3410}}));
    tomb.part(Path::polygon({cut(LEFT), cut(CORNER), CORNER, LEFT}),
              Paint::vertical({{0, 0xFFE890}, {1, 0xEDA030}}));
    // Both faces take the same corner, cut and number of courses, so their lines meet along the
    // shared edge.
    const Path joints = courses(APEX, LEFT, CORNER, CAP, 6).add(courses(APEX, CORNER, RIGHT, CAP, 6));
    tomb.line(joints.moved({0, 0.7}), WHITE.faded(0.35), 0.7).line(joints, Color{0x5A2404, 0.7}, 0.7);
    // Moves only what is drawn from here on, so the cap and the eye on it rise together, by 11 at
    // full lift, while the walls stay put.
    tomb.within(1, {0, -11 * lift});
    tomb.stone(Path::polygon({APEX, cut(RIGHT), cut(CORNER)}), 0x101F70, 1.1);
    tomb.stone(Path::polygon({APEX, cut(CORNER), cut(LEFT)}), LAPIS_STONE, 1.1);
    const Path almond = Path::svg("M39 27Q45.6 21 52 28.4Q45 32 39 27Z");
    return tomb.flat(almond, WHITE)
        .flat(Path::circle({45.6, 27}, 2.3), KOHL)
        .line(almond, WIRE, 1)
        .finished();
}

}  // namespace quenzy::baker::temple
