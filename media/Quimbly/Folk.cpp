/*
 * Draws cartoon figures and props in vector shapes, each posed by a few numbers, so that an
 * animation is the same function called with changing arguments. Coordinates are written for a
 * square of about 200 units centred on (100, 100), whatever size is asked for. Each picture starts
 * from one puppet; the puppets bent from it are joints that paint into the same picture, which is
 * why image() is taken from the first one at the end. Later shapes cover earlier ones, so the
 * order of the statements decides what lies in front. Helpers for eyes, mouths, tufts and fish are
 * shared between the figures.
 */
#include "Quimbly/Folk.hpp"

#include "Baker/Kit/Puppet.hpp"
#include "Baker/Title/Sheet.hpp"

namespace quenzy::baker::folk {

namespace {

using Skin = Puppet::Skin;
constexpr auto oval = Puppet::oval;
constexpr auto paired = Puppet::paired;

constexpr Puppet::Lighting AURORA{INK, {0xB8FFE8, 0.55}};
// A skin holds three tones. Parts and patches take the whole skin, while lines and marks take a
// single tone of it, such as dark or main.
constexpr Skin SNOW{0xFFFFFF, 0xF2F9FF, 0x8CB8EA};
constexpr Skin TAILCOAT{0x5A78C0, 0x22346E, 0x0A1238};
constexpr Skin BILL{0xFFE070, 0xFF9E14, 0xC04C04};
constexpr Skin WOOL{0xFF8A8A, 0xF02848, 0x8C0830};
constexpr Skin PARKA{0xFFB860, 0xF5701C, 0x9C2C0A};
constexpr Skin FUR{0xFFFFFF, 0xFFF4E0, 0xC0A088};
constexpr Skin FACE{0xFFE0B8, 0xF0B484, 0xB86A48};
constexpr Skin TIN{0xF0F6FF, 0xA4B6D4, 0x46588C};
constexpr Skin WATER{0x8CEAFF, 0x1E9CEC, 0x0C48A8};
constexpr Skin MINT{0xB0FFD8, 0x22C898, 0x086860};
constexpr Skin WOOD{0xF0C080, 0xB8742C, 0x5C2C10};
constexpr Skin SUNSHINE{0xFFFCC0, 0xFFD428, 0xF07808};
constexpr Skin ROSE{0xFFA8D0, 0xFF3C8C, 0xA80858};
constexpr Skin BULL{0xC4D8F4, 0x7C9AD0, 0x34488C};
constexpr Skin COW{0xFFFFFF, 0xF0ECFC, 0x9A8CD0};
// Unlike the other skins, its first tone is darker than its second, which suits a hollow better
// than a bulge.
constexpr Skin GULLET{0x6A1030, 0x7A1434, 0x3A0418};
constexpr Color CHEEK{0xFF6A9A, 0.7};
// The white is itself dark and the pupil nearly fills it, so the eye reads as one dark button. The
// fish use the default eye instead.
constexpr Puppet::Eye BUTTON{.white = 0x3A3060, .pupilSize = {0.85, 0.85}};

// The eye comes in by value, so closing it leaves BUTTON as it was.
Puppet::Eye shutIf(bool shut, Puppet::Eye eye = BUTTON) {
    eye.shut = shut;
    return eye;
}

/// A ring of tufts.
std::vector<Puppet::Shape> fluff(Point centre, double across, double down, int tufts, double tuft) {
    // The oval fills the middle, as the tufts only line its edge. With 6 tufts they stand 60
    // degrees apart; with none the oval is left alone and nothing is divided by zero.
    std::vector<Puppet::Shape> shapes{oval(centre, across, down)};
    for (int index = 0; index < tufts; ++index) {
        // A unit direction scaled separately by across and down, so the centres of the tufts
        // follow an ellipse and not a circle.
        const Point out = polar(1, 360.0 * index / tufts);
        shapes.emplace_back(Path::circle(centre + Point{out.x * across, out.y * down}, tuft));
    }
    return shapes;
}

// The mouth is drawn 20 wide with its corners at y 0, so `at` is the point midway between the
// corners and the mouth opens downwards from there. A width of 25 scales it by 1.25; its height is
// then scaled by 0.75 at open 0 and by 1.5 at open 1.
void smile(const Puppet& face, Point at, double width, double open) {
    face.bent({.shift = at, .stretch = Point{1, 0.6 + 0.6 * open} * (width / 20)})
        .part("M-10 0Q0 3 10 0C9 16 -9 16 -10 0Z", GULLET)
        .patch(oval({0, 12}, 7, 5), ROSE);
}

/// Head up, with its tail at the origin of the joint.
void fish(const Puppet& puppet, const Puppet::Joint& joint, const Skin& skin) {
    // All shapes go through the joint, so a turn swings the fish about its tail and a negative
    // horizontal stretch mirrors it.
    const Puppet body = puppet.bent(joint);
    body.part("M0 -14L-17 8Q0 0 17 8Z", skin).part("M0 -92C26 -74 24 -36 0 -8C-24 -36 -26 -74 0 -92Z", skin);
    body.patch("M6 -96C14 -66 12 -36 0 -8H30V-96Z", SNOW)
        .line("M-15 -56Q0 -48 15 -56M-10 -42Q-5 -37 0 -42M-6 -31Q-2 -27 2 -31", 1.8, skin.dark);
    body.eye({-3, -70}, 6.5, 6.5, {});
}

// Expects a head joint that is already placed and turned, and paints from the back forward: skull,
// eyes, mouth, muzzle, then bow or cap. The eyes close once a kiss passes 0.5 or a bark passes
// 0.7.
void sealHead(const Puppet& head, const Skin& coat, const SealPose& pose, bool isCow) {
    head.part(oval({122, 62}, 46, 42), coat).blush({104, 78}, 14 + 4 * pose.kiss, 9 + 3 * pose.kiss, CHEEK);
    const Puppet::Eye eye = shutIf(pose.kiss > 0.5 || pose.bark > 0.7);
    head.eye({118, 56}, 9, 11, eye).eye({151, 52}, 7, 10, eye);
    if (isCow) {
        head.line("M110 51L102 47M112 47L106 41M157 46L163 41", 2.2);
    }
    // The pivot lies on the mouth's upper edge, so only the jaw moves. The stretch is 0.75 at
    // rest, 1.5 in a full bark and 0.25 in a full kiss, which draws the mouth up behind the
    // muzzle.
    head.bent({.pivot = {144, 78}, .stretch = {1, 0.75 + 0.75 * pose.bark - 0.5 * pose.kiss}})
        .part("M130 78H160C158 104 134 104 130 78Z", GULLET)
        .patch(oval({144, 98}, 10, 7), ROSE);
    // Has to follow the mouth, whose straight upper edge it hides.
    head.fused({oval({136, 76}, 15, 11), oval({157, 74}, 13, 10.5)}, SNOW)
        .part("M139 64Q148 59 158 63Q155 72 149 73Q142 71 139 64Z", TAILCOAT);
    head.line("M149 73V82M130 76L112 74M130 81L114 86M164 71L180 66M165 76L181 78", 1.5);
    if (pose.kiss > 0.5) {
        head.part(heartShape({156, 78, 20, 17}).rotated(80, {166, 86}), ROSE);
    }
    if (isCow) {
        const Puppet bow = head.bent({.degrees = -28, .shift = {98, 28}});
        bow.part("M0 0C-30 -30 -36 26 0 0C36 26 30 -30 0 0Z", ROSE).part(oval({0, 0}, 6, 7), ROSE);
    } else {
        const Puppet cap = head.bent({.degrees = -16, .shift = {112, 32}});
        cap.part("M-32 0C-32 -36 32 -36 32 0Z", MINT)
            .limb("M-31 2Q0 -8 31 2", 11, SNOW)
            .fused(fluff({0, -29}, 6, 6, 7, 4), SNOW);
    }
}

}  // namespace

// The outline is written in fractions of the box, with its tip at (0.5, 1). In the box {0, 10,
// 200, 180} the tip lands on (100, 190).
Path heartShape(Box box) {
    return Path::svg("M.5 1C.3 .84 0 .62 0 .3C0 -.04 .38 -.1 .5 .18C.62 -.1 1 -.04 1 .3C1 .62 .7 .84 .5 1Z")
        .mapped([&](Point point) { return box.at(point.x, point.y); });
}

Image heart(double size) {
    const Puppet puppet(size, {0x8C0848, WHITE.faded(0.4)});
    return puppet.part(heartShape({0, 10, 200, 180}), ROSE).blush({48, 50}, 30, 22, WHITE).image();
}

// The feet hang on the puppet and all else on the body, so the body can sway and rise over feet
// that stay on the ground.
Image penguin(double size, double step, double flap, double squawk) {
    const Puppet puppet(size, AURORA);
    const Puppet body =
        puppet.bent({.pivot = {100, 180}, .degrees = 9 * step, .shift = {0, -4 * std::abs(step)}});
    // Flips its sign between the two feet, and negative values count as zero, so one foot is
    // raised at a time. A step of 0.5 turns the first foot by 12 degrees and leaves the second
    // flat; -0.5 does the reverse.
    double lift = step;
    for (const Puppet& side : puppet.sides()) {
        side.bent({.pivot = {92, 186}, .degrees = 24 * std::max(0.0, lift)})
            .part("M92 178H66C50 184 44 196 54 196Q60 201 68 197Q76 202 82 197C96 198 96 188 92 178Z", BILL);
        lift = -lift;
    }
    // The wings come before the trunk, which covers their roots at any angle from 8 to 78 degrees.
    for (const Puppet& side : body.sides()) {
        side.bent({.pivot = {56, 100}, .degrees = 8 + 70 * flap})
            .part("M60 88C36 98 22 128 26 156C44 150 60 132 66 112Z", TAILCOAT);
    }
    body.part(paired("M100 12L94 0L90 12C62 16 50 42 52 72C52 92 38 112 38 142C38 174 66 188 100 188Z"),
              TAILCOAT)
        .patch(
            paired("M100 52C94 26 62 30 62 62C62 76 66 84 70 92C56 108 52 128 52 144C52 170 76 182 100 182Z"),
            SNOW)
        .blush({69, 76}, 11, 7, CHEEK)
        .blush({131, 76}, 11, 7, CHEEK);
    // The loose end of the scarf swings from the knot. It is painted before the loop around the
    // neck, which hides its upper edge.
    body.bent({.pivot = {124, 102}, .degrees = -8 - 14 * step - 14 * flap})
        .part("M114 100H134L140 148L116 150Z", WOOL)
        .mark("M110 124H142V131H110ZM110 137H142V143H110Z", WHITE);
    body.part("M54 86Q100 104 146 86Q154 96 148 104Q100 124 52 104Q46 96 54 86Z", WOOL)
        .mark("M68 84H77L73 120H64ZM96 84H104V120H96ZM123 84H132L136 120H127Z", WHITE.faded(0.9));
    for (const Puppet& side : body.sides()) {
        side.eye({82, 58}, 8, 10.5, shutIf(squawk > 0.6));
    }
    // The lower beak stretches down from its upper edge, to twice its length at a full squawk. The
    // upper beak follows as a separate part, so it keeps its shape and covers the hinge.
    body.bent({.pivot = {100, 72}, .stretch = {1, 1 + squawk}})
        .part("M88 72H112Q108 87 100 87Q92 87 88 72Z", BILL)
        .mark("M91 72H109Q100 90 91 72Z", GULLET.main);
    body.part("M84 72Q100 58 116 72Q100 84 84 72Z", BILL);
    return puppet.image();
}

Image fisher(double size, double wave, double cheer) {
    const Puppet puppet(size, AURORA);
    // The arm turns about the shoulder and is painted before the parka, so that the sleeve emerges
    // from behind it.
    const Puppet arm = puppet.bent({.pivot = {138, 152}, .degrees = 16 * wave});
    arm.limb("M136 156Q166 150 172 122", 28, PARKA)
        .fused({oval({175, 94}, 15, 19), oval({159, 100}, 8, 8)}, MINT)
        .fused(fluff({173, 116}, 15, 4, 9, 6), FUR);
    puppet.part("M100 120C58 120 36 150 32 196Q100 204 158 196C160 150 140 120 100 120Z", PARKA)
        .mark("M28 172H164V190H28Z", SNOW.main)
        .mark(
            "M30 188L41 174L52 188L63 174L74 188L85 174L96 188L107 174L118 188L129 174L140 188L151 174L162 "
            "188Z",
            WATER.main);
    // The head tilts against the wave, 5 degrees to the arm's 16, and carries the hood and its
    // cords along.
    const Puppet head = puppet.bent({.pivot = {96, 130}, .degrees = -5 * wave, .shift = {-6, -3 * cheer}});
    head.line("M84 134L80 156M116 134L120 156", 2.6)
        .fused(fluff({79, 159}, 3, 3, 6, 4), FUR)
        .fused(fluff({121, 159}, 3, 3, 6, 4), FUR);
    head.part("M100 0C136 6 164 36 164 76H36C36 36 64 6 100 0Z", PARKA)
        .fused(fluff({100, 79}, 56, 52, 18, 12), FUR);
    head.part(oval({100, 82}, 45, 41), FACE)
        .patch(
            "M50 84V36H150V84C142 72 136 66 128 60L124 68L112 56L104 66L94 55L84 66L78 58C66 64 58 72 50 84Z",
            TAILCOAT)
        .blush({70, 98}, 13, 9, CHEEK)
        .blush({130, 98}, 13, 9, CHEEK);
    for (const Puppet& side : head.sides()) {
        side.eye({81, 83}, 7.5, 9.5, shutIf(cheer > 0.6));
    }
    head.line("M96 95Q100 98 104 95", 2.2, FACE.dark);
    smile(head, {100, 103}, 25, cheer);
    return puppet.image();
}

// The flag and the doorway switch as soon as lit exceeds 0, while the glow on the dome grows in
// proportion to it.
Image igloo(double size, double lit) {
    const Puppet puppet(size, AURORA);
    puppet.line("M104 44V6", 3.4, WOOD.dark)
        .part(lit > 0 ? "M105 6Q124 16 144 8Q128 28 105 28Z" : "M105 6Q126 2 144 20Q124 20 105 28Z", WOOL);
    puppet.part("M6 178Q4 160 30 158H170Q198 160 194 178Q100 198 6 178Z", SNOW);
    puppet.part("M20 164C18 86 58 40 104 40S188 86 186 164Q104 184 20 164Z", SNOW)
        .blush({84, 130}, 90, 70, {0xFFD870, 0.6 * lit});
    puppet.line(
        "M66 54Q104 68 142 54M40 82Q104 104 167 82M26 114Q104 138 180 114M21 142Q104 166 185 142"
        "M104 41V61M82 59L74 90M128 59L136 90M54 86L45 119M105 93V126M155 86L164 119M134 124L137 152M170 "
        "147V166",
        2.4, 0x4C94DC);
    // The entrance comes after the dome's block lines, since it has to cover those that run behind
    // it.
    puppet.part("M36 182V146C36 96 116 96 116 146V182Q76 190 36 182Z", SNOW)
        .line("M37 158H52M40 132L54 138M60 112L66 124M92 112L86 124M112 132L98 138M115 158H100", 2.4,
              0x4C94DC);
    puppet.part("M52 184V150C52 116 100 116 100 150V184Q76 188 52 184Z", lit > 0 ? SUNSHINE : BILL)
        .blush({76, 170}, 22, 30, 0xFFFCD0);
    return puppet.image();
}

Image bucket(double size, double leap) {
    const Puppet puppet(size, AURORA);
    puppet.part(oval({100, 92}, 64, 17), TIN).patch(oval({100, 94}, 57, 13), WATER);
    // The fish stand between the water and the front wall, which is painted after them and hides
    // their tails. At rest the middle tail sits at y 114, below the rim's lowest point at about
    // 108.
    fish(puppet, {.degrees = -26 - 10 * leap, .shift = {84, 122 - 12 * leap}, .stretch = {1.1, 1.1}}, MINT);
    fish(puppet, {.degrees = 26 + 12 * leap, .shift = {118, 124 - 10 * leap}, .stretch = {-1.1, 1.1}}, ROSE);
    fish(puppet, {.degrees = 2 - 8 * leap, .shift = {100, 114 - 12 * leap}, .stretch = {1.15, 1.15}}, BILL);
    puppet.part("M37 94Q100 122 163 94L148 184Q100 206 52 184Z", TIN)
        .patch("M36 130Q100 156 164 130L160 156Q100 182 40 156Z", WATER)
        .mark("M56 100H68L76 196H68Z", WHITE.faded(0.5));
    puppet.limb("M36 93Q100 122 164 93", 8, TIN)
        .limb("M38 108C34 166 166 166 162 108", 4.5, TIN)
        .limb("M84 150Q100 153 116 150", 11, WOOL);
    return puppet.image();
}

// The boat lies between two layers of water that do not rock with it, so the hull dips in and out
// of a still sea.
Image kayak(double size, double stroke) {
    const Puppet puppet(size, AURORA);
    puppet.part("M10 142Q30 118 60 128H150Q180 116 192 142C192 190 10 190 10 142Z", WATER);
    const Puppet boat = puppet.bent({.pivot = {100, 130}, .degrees = -12 + 9 * stroke});
    // Bent from the boat, so both turns add up: -64 degrees at stroke 0 and -37 at stroke 1.
    const Puppet paddle = boat.bent({.pivot = {100, 88}, .degrees = -52 + 18 * stroke});
    paddle.limb("M40 88H160", 7, WOOD);
    for (const Puppet& side : paddle.sides()) {
        side.part("M60 88C44 72 16 70 10 78Q6 88 10 98C16 106 44 104 60 88Z", SUNSHINE)
            .mark("M22 66H31V110H22Z", WOOL.main);
    }
    boat.part(paired("M100 100C60 100 26 100 0 84C8 128 46 152 100 152Z"), WOOL)
        .patch(paired("M100 96L0 80C20 116 60 122 100 122Z"), BILL)
        .mark(paired("M100 130C64 130 36 124 12 110L16 118C40 132 66 137 100 137Z"), WHITE);
    boat.part(oval({100, 106}, 31, 10), WOOD)
        .patch(oval({100, 106}, 25, 6.5), TAILCOAT)
        .line("M40 102L54 114M54 103L42 111M160 102L146 114M146 103L158 111", 1.8);
    puppet.part(
        "M12 152Q26 160 38 146Q54 164 70 148Q86 164 102 148Q118 162 134 144Q150 158 164 140Q178 152 191 "
        "144C186 192 22 194 12 152Z",
        WATER);
    puppet.line(
        "M16 156Q28 162 38 151Q54 168 70 153Q86 168 102 153Q118 166 134 149Q150 162 164 145Q178 156 187 150",
        3.4, WHITE);
    return puppet.image();
}

Image ball(double size, double turn) {
    constexpr std::array<Color, 3> COLORS{0xF02848, 0xFFD428, 0x1E8CEC};
    constexpr Point POLE{78, 66};
    const Puppet puppet(size, AURORA);
    puppet.part(oval({100, 100}, 92, 92), SNOW);
    for (int gore = 0; gore < 3; ++gore) {
        // A whole turn adds 360 degrees, so turn 1 gives the same picture as turn 0. Each coloured
        // gore spans 68 of its 120 degrees and leaves the other 52 white.
        const double from = 120 * (gore + 3 * turn);
        const auto seam = [&](double angle) { return POLE + polar(78, angle - 22); };
        // Lies outside the ball's radius of 92. The seam bends because its control point lags by
        // 22 degrees while the rim runs 10 ahead. The extra point halfway along the rim matters:
        // one chord over 68 degrees would come within 93 of the centre, two stay beyond 107.
        const auto rim = [](double angle) { return Point{100, 100} + polar(112, angle + 10); };
        puppet.mark(Path()
                        .moveTo(POLE)
                        .quadTo(seam(from), rim(from))
                        .lineTo(rim(from + 34))
                        .lineTo(rim(from + 68))
                        .quadTo(seam(from + 68), POLE),
                    COLORS.at(gore));
    }
    // Painted over the gores and not turned with them, so the light stays put while the ball
    // spins. White and ink are both fully clear where they meet, which keeps a grey band out of
    // the middle.
    puppet.mark(
        oval({100, 100}, 93, 93),
        Paint::radial(
            {{0, WHITE.faded(0.35)}, {0.5, WHITE.faded(0)}, {0.55, INK.faded(0)}, {1, INK.faded(0.6)}},
            {0.38, 0.32}, 0.72));
    puppet.blush({56, 50}, 26, 20, WHITE).part(oval(POLE, 15, 13), SNOW);
    return puppet.image();
}

Image sun(double size, double turn, bool beaming) {
    const Puppet puppet(size, {0xA82C0A, WHITE.faded(0.4)});
    // With 12 rays, 30 degrees is the distance from one ray to the next, so turn 1 looks like turn
    // 0 and the motion can loop. The face is painted apart and does not rotate.
    puppet.part(Path::star({100, 100}, 100, 64, 12).rotated(30 * turn, {100, 100}), BILL);
    puppet.part(oval({100, 100}, 64, 64), SUNSHINE)
        .blush({62, 108}, 15, 10, CHEEK)
        .blush({138, 108}, 15, 10, CHEEK);
    for (const Puppet& side : puppet.sides()) {
        side.eye({78, 88}, 8, 11, shutIf(beaming));
    }
    smile(puppet, {100, 108}, 38, beaming ? 0.8 : 0.2);
    return puppet.image();
}

// A side above 0 gives the cow, zero or less the bull. Both share one drawing, and the side of the
// puppet decides which way it faces.
Image seal(double size, int side, const SealPose& pose) {
    const bool isCow = side > 0;
    const Skin& coat = isCow ? COW : BULL;
    const Puppet puppet = Puppet(size, AURORA).sides().at(isCow ? 1 : 0);
    const Point lean{14 * pose.kiss, 3 * pose.kiss};
    puppet.bent({.pivot = {34, 160}, .degrees = 18 * pose.tail})
        .part("M40 166C18 164 2 150 2 130Q18 130 27 142Q28 122 42 112C50 130 48 150 40 166Z", coat);
    // The lean grows from the base at y 170 up to the neck at y 80, so the seal bends without
    // sliding. A full kiss moves the neck by (14, 3), and the head below is shifted by the same
    // lean to stay attached.
    const Puppet body = puppet.warped([=](Point point) { return point + lean * ramp(point.y, 170, 80); });
    const auto flipper = [&](Point shoulder, double degrees) {
        body.bent({.degrees = degrees, .shift = shoulder})
            .part("M-10 -4C-14 20 -2 44 26 50Q34 44 24 36C14 26 12 10 10 -4Q0 -12 -10 -4Z", coat)
            .line("M14 40L22 45", 1.5);
    };
    // The far flipper goes behind the trunk and the near one, further down, in front of it. A full
    // clap swings them to -80 and -60 degrees.
    flipper({148, 138}, -14 - 66 * pose.clap);
    body.part(
            "M84 76C82 116 70 146 44 152Q32 152 28 158C32 182 62 192 104 192C146 192 166 166 164 132C163 110 "
            "158 94 154 80Z",
            coat)
        .patch("M122 96C110 130 116 168 96 194H176V96Z", SNOW)
        .mark(oval({74, 156}, 5, 4).add(oval({86, 140}, 4, 3.4)).add(oval({60, 168}, 3.4, 3)),
              coat.dark.faded(0.45));
    flipper({108, 144}, 12 - 72 * pose.clap);
    sealHead(puppet.bent({.pivot = {118, 92}, .degrees = -pose.nod, .shift = lean + Point{0, 4}}), coat, pose,
             isCow);
    return puppet.image();
}

}  // namespace quenzy::baker::folk
