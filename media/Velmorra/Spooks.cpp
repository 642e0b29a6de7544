/*
 * Draws the haunting figures as vector puppets and returns each as a finished image. A function
 * sets up one Puppet under the shared lighting, adds shapes from back to front so that later ones
 * cover earlier ones, and ends by taking the image. Shapes are plotted on a sheet about 200 units
 * wide, whatever `size` is, and mirrored about x = 100. The amounts passed in bend, stretch or
 * warp a view of the puppet: what is drawn through that view moves, and what is drawn through the
 * plain puppet stays put. No state outlives a call, so an animation calls again for every new
 * pose.
 */
#include "Velmorra/Spooks.hpp"

#include "Baker/Kit/Puppet.hpp"
#include "Baker/Title/Sheet.hpp"

namespace quenzy::baker::spooks {

namespace {

using Skin = Puppet::Skin;
constexpr auto oval = Puppet::oval;
constexpr auto paired = Puppet::paired;

// Its ink also fills the pupils of wolf and werewolf and the skull's sockets, so a change here
// shows in those as well as in the lighting.
constexpr Puppet::Lighting MOONLIGHT{0x0E0620, {0xA8F0FF, 0.75}};
// Each skin holds three tones of one material. The drawing code also picks single tones by name,
// such as `dark` for creases and `light` for the lines between the cat's toes.
constexpr Skin SHROUD{0xFFFFFF, 0xE6F2FF, 0x7A8AD8};
constexpr Skin RIND{0xFFC456, 0xFF7A10, 0x9C2600};
constexpr Skin MOSS{0xA8E04A, 0x4C9A22, 0x16421A};
constexpr Skin GRANITE{0xDDE2F4, 0x9AA2C6, 0x424672};
constexpr Skin BONE{0xFFFFF4, 0xEEE4C4, 0x94805C};
constexpr Skin SOOT{0x5C5288, 0x282044, 0x0A0618};
constexpr Skin HAG{0xD6F878, 0x7CC832, 0x24661E};
constexpr Skin FELT{0x9A62E8, 0x5526A4, 0x1C0A48};
constexpr Skin GINGER{0xFFB04A, 0xF0561A, 0x80160A};
constexpr Skin BRASS{0xFFF6B8, 0xF7B71E, 0x9C5204};
constexpr Skin BLOOD{0xFF7A78, 0xE01838, 0x70041C};
constexpr Skin PELT{0xA9B2DC, 0x5C6498, 0x20204A};
constexpr Skin DARK_PELT{0x6A6EA6, 0x383A6C, 0x141230};
constexpr Skin RUFF{0xFFFFFF, 0xC8D0EE, 0x6C72A8};
// The middle tone is written out again in wolfHead for the inside of the mouth; change both to
// keep the mouths alike.
constexpr Skin GULLET{0x3A0618, 0x5A0A24, 0x1C020C};
// Palest at a centre 0.6 of the way down, so the light seems to stand low. It fills the pumpkin's
// holes and the eyes of wolf and werewolf.
constexpr Paint CANDLE = Paint::radial({{0, 0xFFFFE0}, {0.55, 0xFFE040}, {1, 0xFF9A10}}, {0.5, 0.6}, 0.6);
constexpr Color FANG = 0xFFFBEA;

// Cuts a lit hole in three layers: a dark edge, the hole in burnt orange as the thickness of the
// rind, then a smaller copy in candlelight. The copy shrinks towards a point 90% of the way down,
// so more rind shows above than below: in a hole 100 high the top edge comes in by 10.8 and the
// bottom edge by 1.2.
void carve(const Puppet& face, const Puppet::Shape& hole) {
    face.line(hole, 5, 0x5A1000)
        .fill(hole, 0xC44A00)
        .fill(hole.scaled(0.88, hole.bounds().at(0.5, 0.9)), CANDLE);
}

void bonyHand(const Puppet& hand) {
    hand.limb("M156 196L158 150", 10, BONE);
    for (const char* finger :
         {"M150 140L136 134L132 124", "M152 134L146 116L149 104", "M159 132L160 112L165 101",
          "M165 135L173 118L179 110", "M168 141L181 133L186 126"}) {
        hand.limb(finger, 6, BONE);
    }
    // The palm comes last because the forearm and all five fingers start inside this oval; it
    // hides their joints. A finger moved further out would show its root.
    hand.part(oval({159, 142}, 13, 12), BONE);
}

void catFace(const Puppet& head, double meow) {
    for (const Puppet& side : head.sides()) {
        side.part("M50 66C42 44 42 22 48 4C66 10 82 22 92 38Z", SOOT)
            .mark("M56 52C52 40 52 28 54 17C64 22 73 30 79 40Z",
                  Paint::vertical({{0, 0xFF9AC8}, {1, 0x8A2A6A}}));
    }
    head.part(paired("M100 28C72 28 50 42 46 68L34 78L45 82L36 94L52 95C62 110 80 116 100 116Z"), SOOT);
    for (const Puppet& side : head.sides()) {
        // The eye is squeezed about its own middle and keeps 45% of its height at a full meow.
        // Outline, pupil and glint all go through `lid`, so they narrow together, while the
        // whiskers use `side` and keep their shape.
        const Puppet lid = side.bent({.pivot = {76, 72}, .stretch = {1, 1 - 0.55 * meow}});
        const char* almond = "M57 58C74 52 90 62 92 80C76 88 56 80 57 58Z";
        lid.line(almond, 3).fill(
            almond, Paint::radial({{0, 0xF8FF8A}, {0.6, 0xA8F020}, {1, 0x38A818}}, {0.5, 0.7}, 0.7));
        lid.fill(oval({76, 70}, 4.4, 12), 0x0A0614).fill(oval({71, 64}, 3.2, 3.2), WHITE);
        side.line("M74 92Q48 86 20 90M74 97Q50 98 26 108", 1.5, 0xE6E0FF);
    }
    // The mouth's height is scaled by `meow` itself, so near 0 it would be a flat sliver; below
    // this limit the cat just shows its closed lip. The pivot lies just above the lip, so it opens
    // downwards: the lower edge, 119 at a full meow, is at 107.5 for 0.5.
    if (meow > 0.1) {
        const Puppet mouth = head.bent({.pivot = {100, 96}, .stretch = {1, meow}});
        mouth.part("M86 98Q100 92 114 98C114 126 86 126 86 98Z", GULLET)
            .patch(oval({100, 118}, 10, 9), BLOOD);
        mouth.fill(paired("M88 97L91 108L95 96Z"), FANG);
    }
    // Nose and lip are drawn over the open mouth and through `head`, so they cover its upper edge
    // without being stretched with it.
    head.line(paired("M100 90C100 100 88 101 84 95"), 2.2, 0xB8A8E8)
        .fill("M92 84Q100 81 108 84L100 93Z", 0xFF8AB8);
}

void witchHat(const Puppet& hat) {
    hat.part("M4 84C20 56 70 48 104 48C140 48 182 50 196 70C170 82 140 76 104 76C70 76 36 92 4 84Z", FELT);
    hat.part(
        "M58 62C70 40 76 14 98 2C118 -8 150 2 166 24C150 18 138 16 128 20C132 34 140 48 146 58"
        "C120 70 84 70 58 62Z",
        FELT);
    hat.patch("M56 46C84 54 116 52 142 42L152 62C120 74 84 74 50 64Z", GINGER);
    hat.limb(Path::rounded({91, 48, 22, 20}, 3), 4.5, BRASS).line("M104 18Q116 22 128 20", 2, FELT.dark);
}

// Draws the head facing right, from the far ear to the near one. `howl` only opens the jaw;
// lifting the muzzle is left to the caller, who bends `head` before passing it in.
void wolfHead(const Puppet& head, double howl, bool eyesShut) {
    head.part("M92 52C84 40 80 26 82 14C94 20 104 30 108 44Z", DARK_PELT);
    const Puppet jaw = head.bent({.pivot = {116, 70}, .degrees = 24 * howl});
    // The third corner lies 34 units from the jaw's hinge at the jaw's own angle, so the lining of
    // the mouth opens with it: from about (150, 70) when closed to (147, 84) at a full howl. Keep
    // the hinge and the 24 degrees equal to those of `jaw`.
    head.fill(Path::polygon({{112, 62}, {152, 64}, Point{116, 70} + polar(34, 24 * howl)}), 0x5A0A24);
    // The lower fang is painted before the jaw and the upper one before the skull, so the fur
    // drawn next covers their roots and only the points stick out.
    jaw.fill("M146 70L149 62L152 70Z", FANG)
        .part("M106 66L155 68C156 74 150 77 142 78C130 80 120 86 106 86Z", RUFF);
    head.fill("M148 66L151 75L155 66Z", FANG);
    head.part(
        "M72 62C74 44 92 36 108 38C118 39 124 44 130 48C140 51 152 52 162 54C166 62 160 68 152 69"
        "C140 70 128 68 118 72C114 82 106 88 96 94L96 86L82 94L84 84L68 88L74 76L62 74Z",
        PELT);
    head.patch("M166 60C150 60 130 58 118 62C106 66 98 72 84 76L78 100H130Z", RUFF);
    head.part("M78 54C68 42 62 28 62 14C78 18 92 28 98 44Z", PELT)
        .mark("M80 46C74 38 70 30 69 22C78 26 86 33 90 42Z", 0x3A2050);
    head.part("M153 52C160 50 167 52 167 56C166 61 161 63 157 61Z", SOOT);
    if (eyesShut) {
        head.line("M107 52Q114 58 123 53", 2.4);
    } else {
        head.line("M106 48L124 54C118 59 108 57 106 48Z", 2.4)
            .fill("M106 48L124 54C118 59 108 57 106 48Z", CANDLE);
        head.fill(oval({116, 53.5}, 1.8, 3), MOONLIGHT.ink);
    }
}

}  // namespace

Image ghost(double size, double drift, double fright) {
    const Puppet puppet(size, MOONLIGHT);
    // Pushes points sideways by up to 9 units: not at all above y = 80, where the eyes are, and
    // fully from 190 down, so the head holds still while the hem swings. Taking y / 150 from the
    // phase makes lower points lag, which sends the ripple down the cloth; from 80 to 190 the lag
    // grows by 0.73.
    const Puppet sheet = puppet.warped([=](Point point) {
        return point + Point{9 * ramp(point.y, 80, 190) * wave(drift - point.y / 150), 0};
    });
    // The arms go through `puppet`, not `sheet`, so they don't ripple, and being first they come
    // out from behind the body. They hover around -14 degrees at rest and 20 in full fright, 7
    // either way.
    for (const Puppet& side : puppet.sides()) {
        side.bent({.pivot = {62, 106}, .degrees = 34 * fright - 14 + 7 * wave(drift)})
            .part("M62 92C46 92 34 84 28 70Q24 62 19 69Q10 66 11 76Q3 80 10 89C20 108 40 122 62 122Z",
                  SHROUD);
    }
    sheet.part(
        "M100 10C64 10 46 40 48 78C50 112 48 142 32 170Q48 180 60 164Q68 196 88 172Q106 200 122 172"
        "Q142 190 150 164Q168 176 182 158C158 140 150 112 152 78C154 40 136 10 100 10Z",
        SHROUD);
    // The folds run through the same warp as the sheet and end on the notches of its hem, such as
    // (60, 164) and (88, 172). If the hem is redrawn, move these ends too.
    sheet.line("M66 132Q66 150 60 164M92 146Q92 160 88 172M120 146Q120 160 122 172M140 134Q143 152 150 164",
               2.4, SHROUD.dark.faded(0.55));
    for (const Puppet& side : puppet.sides()) {
        // The eye is inverted: a dark `white` holds a glowing pupil.
        side.bent({.pivot = {80, 64}, .degrees = 10})
            .eye({80, 64}, 12, 16 + 3 * fright,
                 {.white = 0x1C1240, .pupil = 0x5CFFC8, .pupilSize = {0.45, 0.45}, .look = {0.15, 0.2}})
            .line(Path::svg("M66 42Q78 36 90 42").rotated(16 * fright, {78, 40}), 3.4);
        side.blush({66, 88}, 12, 8, {0xB88AFF, 0.6});
    }
    // The pivot is just above the upper lip, so the mouth grows downwards: its lower edge goes
    // from 114 at rest to about 136 in full fright.
    const Puppet mouth =
        puppet.bent({.pivot = {100, 90}, .stretch = {1 + 0.2 * fright, 0.75 + 0.7 * fright}});
    mouth.part("M78 92Q100 98 122 92C122 132 78 132 78 92Z", SOOT).patch(oval({100, 122}, 14, 11), BLOOD);
    return puppet.image();
}

Image pumpkin(double size, double laugh) {
    const Puppet puppet(size, MOONLIGHT);
    puppet.line("M108 40C128 20 146 40 136 44C126 46 134 22 158 28", 3.4, MOSS.main);
    // Point serves here as a plain pair: a rib's distance from the middle and its half width. The
    // outer ribs come first so that the inner ones overlap them, and they are shorter, 78 - 52 *
    // 0.26 = 64.5 against 71, which rounds the shoulders.
    for (const auto& [across, width] : {Point{52, 42}, {27, 42}}) {
        for (const Puppet& side : puppet.sides()) {
            side.part(oval({100 - across, 114}, width, 78 - across * 0.26), RIND);
        }
    }
    puppet.part(oval({100, 116}, 34, 72), RIND);
    puppet.part("M84 52C90 40 88 26 80 16L98 8C110 22 110 38 116 52Q100 58 84 52Z", MOSS);
    for (const Puppet& side : puppet.sides()) {
        carve(side.bent({.pivot = {66, 100}, .stretch = {1, 1 - 0.3 * laugh}}),
              "M42 100L56 68L88 102Q64 110 42 100Z");
    }
    carve(puppet, "M91 119L100 103L109 119Z");
    // Laughing stretches the mouth downwards from y = 124 while the eyes above narrow. Its lowest
    // edge, drawn at 169, moves from 164.5 to 182.5 and so stays above the foot of the middle rib
    // at 188; a larger factor would run out of the rind.
    carve(puppet.bent({.pivot = {100, 124}, .stretch = {1, 0.9 + 0.4 * laugh}}),
          "M30 118L56 130L64 141L74 133L100 136L126 133L136 141L144 130L170 118C164 144 146 160 126 166"
          "L118 155L108 169H92L82 155L74 166C54 160 36 144 30 118Z");
    return puppet.image();
}

Image tombstone(double size, double risen) {
    const Puppet puppet(size, MOONLIGHT);
    // The stone leans about a point on its foot, from -4 to -10 degrees. Cracks, moss and
    // lettering are drawn through `slab` to lean with it; the ground is not.
    const Puppet slab = puppet.bent({.pivot = {96, 176}, .degrees = -4 - 6 * risen});
    const Path outline = paired("M100 12C78 12 64 24 60 42H44V176H100Z");
    // The same outline, shifted and dark, goes underneath to give the stone its thickness.
    slab.part(outline.moved({9, 2}), DARK_PELT).part(outline, GRANITE);
    slab.mark("M40 150Q52 128 62 150Q72 140 78 162Q92 158 96 180H40Z", MOSS.main.faded(0.85))
        .mark("M56 44Q60 8 104 10Q98 26 88 22Q84 36 74 32Q72 48 56 44Z", MOSS.main.faded(0.85));
    slab.line("M156 62L140 70L144 80L130 90M140 70L134 62M44 124L58 130L56 140", 2.4, GRANITE.dark);
    // The lettering has two states: any amount above 0 turns it green at once, whereas the lean
    // follows `risen` gradually.
    const Color cut = risen > 0 ? 0x3CF060 : 0x2A2650;
    // The words are moved into place before the cross is added, so the cross keeps its own
    // coordinates. As one path, both get the same highlight, edge and fill.
    const Path epitaph = textPath("RIP", {.font = Typeface::Cinzel, .size = 50})
                             .moved({100, 112})
                             .add(Path::svg("M96 36H104V48H116V56H104V80H96V56H84V48H96Z"));
    slab.line(epitaph.moved({1, 1.6}), 2.6, WHITE.faded(0.8))
        .line(epitaph, 2.4, cut.darker(0.4))
        .fill(epitaph, cut);
    if (risen > 0) {
        bonyHand(puppet.bent({.pivot = {156, 190}, .degrees = 5, .shift = {0, -6}}));
    }
    // The turf comes last so that it covers the foot of the stone and the wrist of the hand.
    puppet.part(
        "M14 192Q18 178 28 176L24 160L38 172L44 156L52 172Q72 166 90 170L98 160L104 170Q128 166 146 172"
        "L156 158L160 174L176 164L172 178Q184 180 188 192Q100 202 14 192Z",
        MOSS);
    return puppet.image();
}

Image cat(double size, double swish, double meow) {
    const Puppet puppet(size, MOONLIGHT);
    // The root stays fixed while the tip and the control point before it move opposite ways, which
    // curls the tail instead of turning it stiffly. The tip's x runs from 162 to 186 as `swish`
    // goes from -1 to 1.
    puppet.limb(
        Path().moveTo({130, 182}).curveTo({188, 184}, {150 - 10 * swish, 134}, {174 + 12 * swish, 114}), 15,
        SOOT);
    puppet.part(paired("M100 96C76 96 70 120 66 138C48 150 46 180 60 192H100Z"), SOOT)
        .patch(paired("M100 112H82L86 134L92 130L100 150Z"), RUFF);
    for (const Puppet& side : puppet.sides()) {
        side.part("M76 146C78 160 80 172 78 182C68 186 70 197 82 197H92C99 196 98 186 97 178V156Z", SOOT)
            .line("M82 190V196M90 190V196", 1.6, SOOT.light);
    }
    puppet.limb("M76 113Q100 128 124 113", 8, BLOOD).part(oval({100, 129}, 8, 8), BRASS);
    catFace(puppet.bent({.pivot = {100, 104}, .degrees = 5 * swish - 7 * meow, .shift = {0, -3 * meow}}),
            meow);
    return puppet.image();
}

Image witch(double size, double cackle) {
    const Puppet puppet(size, MOONLIGHT);
    const Puppet head = puppet.bent({.pivot = {100, 160}, .degrees = -3 + 8 * cackle});
    head.part(paired("M100 64H56C36 84 40 104 20 120L36 122C32 136 28 144 16 154L38 152C38 162 34 170 30 "
                     "176L100 166Z"),
              GINGER);
    head.line(paired("M52 92Q46 112 38 122M56 120Q50 142 40 152"), 2, GINGER.dark);
    puppet.part(paired("M100 160L56 150L64 172C46 178 36 188 32 200H100Z"), FELT);
    const double drop = 9 * cackle;
    // Lowers the chin by up to 9 units: nothing above y = 138 moves, everything from 160 down
    // moves fully. Since it is made from `head`, it adds to the head's lean. The upper lip lies
    // above 138, so the mouth opens as the chin drops.
    const Puppet face = head.warped([=](Point point) {
        return point + Point{0, drop * ramp(point.y, 138, 160)};
    });
    face.part(
        "M58 70H142C150 96 150 120 140 140C130 158 116 166 108 182C100 192 86 188 84 176C80 162 66 154 58 "
        "138C50 118 52 92 58 70Z",
        HAG);
    face.blush({66, 124}, 14, 11, {0xE86A6A, 0.55}).blush({134, 124}, 14, 11, {0xE86A6A, 0.55});
    face.part("M68 130C88 144 116 144 134 128C128 152 112 161 99 161C86 161 73 150 68 130Z", GULLET)
        .patch(oval({100, 162}, 15, 9), BLOOD)
        .mark("M76 130H86V147H78ZM108 136H120L118 149H109Z", FANG);
    for (const Puppet& side : head.sides()) {
        side.eye({79, 101}, 12, 11,
                 {.white = 0xFFF07A, .pupilSize = {0.45, 0.55}, .look = {0.2, 0.1}, .shut = cackle > 0.8});
        side.part("M60 86Q78 80 96 97Q78 90 60 86Z", SOOT);
    }
    // The nose is drawn after the mouth, which it overhangs, and through `head`, so the dropping
    // chin doesn't stretch it.
    head.part("M101 100C92 104 72 114 64 138C76 132 88 132 98 132C112 132 114 122 108 116Z", HAG)
        .part(oval({84, 116}, 3.4, 3.4), MOSS);
    witchHat(head.bent({.pivot = {100, 70}, .degrees = -3 * cackle, .shift = {0, 2 - 5 * cackle}}));
    return puppet.image();
}

Image spider(double size, double kick) {
    const Puppet puppet(size, MOONLIGHT);
    for (const Puppet& side : puppet.sides()) {
        double turn = 16 * kick;
        for (const char* leg : {"M84 104L44 62L34 24", "M80 112L32 94L8 66", "M80 122L32 126L10 158",
                                "M86 130L54 154L50 190"}) {
            // The sign flips before each leg, so neighbours swing opposite ways: at a full kick
            // -16, 16, -16, 16 degrees. `turn` starts afresh for each side, which keeps the two
            // sides mirror images however many legs are listed.
            side.bent({.pivot = {86, 116}, .degrees = turn = -turn}).limb(leg, 10, FELT);
        }
    }
    puppet.part(oval({100, 72}, 43, 50), FELT).patch(paired("M100 36H82L96 62L82 88H100Z"), GINGER);
    // The fangs go in before the head so that its lower edge covers their roots.
    puppet.fill(paired("M84 150L90 172L97 152Z"), FANG).part(oval({100, 128}, 34, 29), FELT);
    for (const Puppet& side : puppet.sides()) {
        side.eye({86, 127}, 12, 13, {.white = 0xD8FF5A, .look = {0.15, 0.15}});
    }
    return puppet.image();
}

Image werewolf(double size, double roar) {
    const Puppet puppet(size, MOONLIGHT);
    puppet.part(
        paired("M100 30L50 40L20 74L30 78L4 110L22 110L8 144L32 138L28 170L54 160L62 188L82 178L100 198Z"),
        DARK_PELT);
    for (const Puppet& side : puppet.sides()) {
        side.bent({.pivot = {62, 56}, .degrees = -12 * roar})
            .part("M40 74C28 50 26 24 32 0C54 8 74 24 84 44Z", PELT)
            .mark("M46 60C38 46 37 30 39 14C52 21 63 31 69 44L58 42L60 52L50 48Z", 0x5A1C48);
    }
    puppet
        .part(paired("M100 22L90 32L80 24L76 36C56 42 44 56 40 76L22 98L38 98L26 124L46 120L44 144L66 "
                     "136L100 156Z"),
              PELT)
        .patch(paired("M100 96L76 98L50 92L20 126L40 150H100Z"), RUFF)
        .mark(paired("M100 34L90 50L100 80Z"), DARK_PELT.main.faded(0.7));
    // Drops the lower face by up to 20 units, with nothing moving above y = 122. Chin, gullet,
    // tongue and lower teeth must all go through `jaw` to fall together; the upper teeth use
    // `puppet` and stay, which opens the bite.
    const Puppet jaw = puppet.warped([=](Point point) {
        return point + Point{0, 20 * roar * ramp(point.y, 122, 146)};
    });
    jaw.part(paired("M100 112H66C66 140 76 162 88 168L100 176Z"), RUFF);
    jaw.part(paired("M100 114H72C72 138 80 157 100 159Z"), GULLET).patch(oval({100, 152}, 13, 14), BLOOD);
    jaw.fill(paired("M80 150L83 137L89 156L93 150L96 158L100 152V160Q86 159 80 150Z"), FANG);
    puppet.fill(paired("M72 122L78 146L86 126L90 134L95 126L100 134V120Z"), FANG);
    // The muzzle follows the upper teeth to cover their gums.
    puppet.part(paired("M100 76C90 78 86 90 78 98C66 106 62 118 70 125C80 130 92 126 100 122Z"), RUFF);
    puppet.part(paired("M100 98C92 98 85 99 85 104C86 110 94 116 100 116Z"), SOOT)
        .blush({96, 102}, 7, 3, WHITE.faded(0.7));
    puppet.line("M100 116V122M90 90Q100 84 110 90", 2, PELT.dark);
    for (const Puppet& side : puppet.sides()) {
        const char* slit = "M56 66L89 82C76 92 58 86 56 66Z";
        side.line(slit, 6).fill(slit, CANDLE).fill(oval({74, 80}, 3, 5.5), MOONLIGHT.ink);
        // The brow comes after the eye and cuts off its upper part, which makes the scowl.
        side.part("M48 56L62 58L60 52C76 58 88 68 94 83C80 72 64 68 48 56Z", DARK_PELT);
    }
    return puppet.image();
}

Image wolf(double size, double raised, double howl, double wag) {
    const Puppet puppet(size, MOONLIGHT);
    puppet.bent({.pivot = {58, 184}, .degrees = 9 * wag})
        .part(
            "M60 176C44 178 34 168 34 150C34 142 30 134 22 128C18 136 12 144 11 156L6 152C4 166 8 176 14 "
            "182L8 184C22 198 46 198 62 192Z",
            PELT)
        .patch("M0 120H40L36 152L28 146L24 156L18 148L8 160Z", RUFF);
    puppet.part(
        "M118 130L136 124C136 148 134 168 136 186C148 186 150 194 148 197H124C122 176 120 156 118 130Z",
        DARK_PELT);
    // The ramp runs backwards, from 0 at y = 150 to 1 at y = 70, so the paws stay planted and the
    // neck stretches. With `raised` and `howl` both at 1 the neck moves by (-4, -7), close to the
    // head's own shift of (-4, -8); change the two together or they come apart.
    const Puppet chest = puppet.warped([=](Point point) {
        return point + Point{3 * howl - 7 * raised, -7 * raised} * ramp(point.y, 150, 70);
    });
    chest
        .part(
            "M84 64C76 78 70 88 62 98L72 97C68 106 64 112 58 120L66 119C52 136 44 160 48 180C50 192 60 196 "
            "72 196H104"
            "C112 176 122 156 132 140L134 146C140 134 142 124 141 114L146 117C144 100 134 84 126 62Z",
            PELT)
        .patch("M112 62C104 84 106 94 104 106L111 101C109 114 112 122 116 132L119 124L126 156L160 130V62Z",
               RUFF)
        .line("M82 100L78 112M92 106L88 120M76 124L70 136", 1.6, PELT.dark.faded(0.6));
    puppet.part(
        "M52 176C48 154 64 142 80 146C96 150 100 170 92 185C106 184 110 192 108 198H66C56 196 53 186 52 176Z",
        PELT);
    puppet
        .part(
            "M96 132C100 122 118 122 120 136C120 154 117 170 119 187C131 186 134 194 132 199H107C105 180 104 "
            "160 96 144Z",
            PELT)
        .patch("M100 178L108 172L112 178L118 172L140 184V202H100Z", RUFF)
        .line("M122 193V198M127 193V198M98 192V197M103 192V197", 1.3);
    // The head turns from 6 degrees to -52, nose to the sky. The eyes close by how far it is
    // raised, not by the howl.
    wolfHead(
        puppet.bent({.pivot = {100, 74}, .degrees = 6 - 58 * raised, .shift = {-4 * raised, -8 * raised}}),
        howl, raised > 0.6);
    return puppet.image();
}

Image skull(double size) {
    const Puppet puppet(size, MOONLIGHT);
    puppet.part(
        paired("M100 10C50 10 24 42 24 84C24 104 32 112 30 128C34 144 52 144 58 150V180Q80 192 100 190Z"),
        BONE);
    for (const Puppet& side : puppet.sides()) {
        side.fill("M42 84C56 78 80 86 90 100C86 130 40 130 42 84Z", MOONLIGHT.ink)
            .fill(oval({66, 103}, 9, 9), 0x7CFF5A);
    }
    puppet.fill("M100 120L112 146H88Z", MOONLIGHT.ink).line("M78 164V186M100 164V190M122 164V186", 6);
    return puppet.image();
}

}  // namespace quenzy::baker::spooks
