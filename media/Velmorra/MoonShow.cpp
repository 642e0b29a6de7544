/*
 * Registers the animations and stills of a bonus with a title. describeMoonShow only hands over
 * callbacks, and those for animations paint a frame from the beat they get. Three stages share one
 * clock: stage number plus phase gives the time in opening, which shows the halves before MEETING
 * and the full moon from then on, and the same sum divided by three drives howl. So each animation
 * picks up where the one before it ended. medallion is used both alone and inside tomb, where
 * later ones cover the first.
 */
#include "Velmorra/MoonShow.hpp"

#include <fmt/core.h>

#include "Titles/Data/Twins.hpp"
#include "Velmorra/Graveyard.hpp"
#include "Velmorra/Spooks.hpp"

namespace quenzy::baker {

namespace {

using namespace graveyard;

constexpr int STAGES = 3;
constexpr Size BAND{TWIN_BAND.width, TWIN_BAND.height};
constexpr double GROUND = 130;
constexpr Point ZENITH{400, 64};
constexpr double MOON_SIZE = 118;
/// In stages, when the halves meet.
constexpr double MEETING = 2;

Image moonlessNight() {
    // A clear night: the moon has the sky to itself, and the band's many frames stay small.
    Image band = sky(BAND, GROUND, false).tinted(SHADE.faded(0.35));
    // The sky was tinted before this step, so the churchyard keeps its own colours.
    churchyard(band, GROUND);
    return band;
}

/// The halves rise over their own reels and then glide towards each other.
void halves(Image& band, double time) {
    // The glide would end at 2.1, but the full moon takes over at 2, so its flash covers the last
    // gap.
    const double apart = 280 * (1 - ramp(time, 0.55, MEETING + 0.1));
    // The rise begins before time 0, so the first frame already shows the halves.
    const double risen = ramp(time, -0.35, 0.7);
    for (const int side : {-1, 1}) {
        const Point at = ZENITH + Point{side * apart, 50 * (1 - risen)};
        glow(band, at + Point{side * 24, 0}, 100, MOONSHINE.faded(0.5 * risen), Blend::Screen);
        for (int spark = 1; spark <= 5 && time > 0.7; ++spark) {
            sparkle(band, at + Point{side * (48 + 19 * spark), 26 * wave(spark * 0.37 + time)},
                    12 - 1.7 * spark, MOONSHINE);
        }
        // The tilt shrinks with the distance, from 17.5 degrees at 280 to none at 0, so the cracks
        // line up as they close.
        band.draw(
            moonHalf(MOON_SIZE, side, time > 0.8), at,
            {.scale = 0.3 + 0.7 * risen, .rotation = side * apart / 16, .alpha = std::min(1.0, 2 * risen)});
    }
}

/// `age` runs from 0, the flash, to 1.
void fullMoon(Image& band, double age) {
    rays(band, ZENITH,
         {.color = MOONSHINE.faded(0.34), .count = 20, .radius = 260 + 200 * age, .rotation = 14 * age});
    glow(band, ZENITH, 170, MOONSHINE.faded(0.75), Blend::Screen);
    band.draw(moon(MOON_SIZE), ZENITH, {.scale = 1 + 0.1 * (1 - ramp(age, 0, 0.5))});
    glow(band, Box::around(ZENITH, {900, 420}), WHITE.faded(1 - ramp(age, -0.1, 0.45)), Blend::Screen);
    Chance chance(9);
    for (int index = 0; index < 12; ++index) {
        const double side = index % 2 == 0 ? -1 : 1;
        const Point flight{side * chance.between(90, 380), chance.between(-58, 30)};
        bat(band, ZENITH + flight * (0.15 + 0.85 * age), chance.between(22, 44),
            wave(age * 2.3 + index * 0.3), side * 12);
    }
}

// `band` is taken by value: each frame paints on its own copy, and the shared night stays as it
// was.
Image opening(Image band, double time) {
    const double age = (time - MEETING) * 7 / 6;
    if (age < 0) {
        halves(band, time);
    } else {
        fullMoon(band, age);
        const Placement pop{.scale = ramp(age, 0.1, 0.6) + 0.15 * swell(ramp(age, 0.3, 1))};
        band.draw(text("MOON", dripping(62)), {246, 62}, pop)
            .draw(text("BONUS", dripping(62)), {562, 62}, pop);
    }
    return band.mask(Paint::vertical({{0, BLACK}, {0.93, BLACK}, {0.97, CLEAR}}));
}

/// One howl, as `time` runs from 0 to 1.
Image howl(Size size, double time) {
    // The voice sets in while the head is still rising and has ended before the head is down. Both
    // are 0 at times 0 and 1, so the howl returns to its starting pose.
    const double raised = ramp(time, 0.02, 0.22) - ramp(time, 0.82, 1);
    const double voice = ramp(time, 0.13, 0.26) - ramp(time, 0.74, 0.88);
    const Image beast = spooks::wolf(184, raised, voice * (0.9 + 0.1 * wave(time, 6)), wave(time, 2));
    Image frame(size);
    frame.draw(beast.glowing(4, {0xA8F0FF, 0.55}), {size.width / 2 + 8, 103});
    for (int ring = 0; ring < 3; ++ring) {
        const double life = std::fmod(time * 4 + ring / 3.0, 1);
        const Path sound = Path::arc({168, 34}, 16 + 52 * life, -26, 40);
        frame.stroke(sound, SHADE.faded(0.6 * voice * (1 - life)), 5.5)
            .stroke(sound, WISP.faded(voice * (1 - life * life)), 3);
    }
    return frame;
}

/// Fills the niche of the tomb, and so hides the one before.
Image medallion(int multiplier) {
    const double heat = (multiplier - 1.0) / (TWIN_TOP_MULTIPLIER - 1);
    const Color light = Color{0x8A3CF0}.mixed(0xFF2A2A, heat).darker(multiplier == 1 ? 0.5 : 0);
    Image picture(156, 118);
    Image niche =
        plate({148, 88},
              {.face = Paint::radial({{0, light}, {1, light.darker(0.8)}}), .rim = OLD_SILVER, .radius = 44});
    // Sixteen rays are 22.5 degrees apart, so the turn of 11 per step nearly swaps rays and gaps
    // from one multiplier to the next.
    rays(niche, niche.centre(),
         {.color = WHITE.faded(0.25),
          .count = 16,
          .radius = 70,
          .rotation = 11.0 * multiplier,
          .blend = Blend::Atop});
    picture.draw(niche, {78, 70});
    write(picture, fmt::format("x{}", multiplier), {78, 68},
          dripping(70, multiplier == 1 ? OLD_SILVER : SLIME).within(122));
    return picture;
}

/// The wolf sits on its lid, and the game writes the win on its scroll.
Image tomb() {
    constexpr Color MARBLE = 0x7470AC;
    Image picture(300, 256);
    const auto lay = [&](const Path& shape, Color stone, unsigned seed) {
        picture.draw(
            stonework(shape, stone, seed).outlined(1.5, SHADE).shadowed({3, {0, 2}, BLACK.faded(0.8)}),
            shape.bounds().centre());
    };
    lay(Box{32, 56, 236, 176}, MARBLE.darker(0.3), 3);
    lay(Box{26, 56, 32, 176}, MARBLE, 4);
    lay(Box{242, 56, 32, 176}, MARBLE, 5);
    lay(Path::svg("M12 62V54L34 44H266L288 54V62Z"), MARBLE.lighter(0.15), 6);
    lay(Path::svg("M10 244V228L20 220H280L290 228V244Z"), MARBLE, 7);
    // The niche is centred on x = 78 in its picture, so 72 puts it at 150, the middle of the tomb.
    picture.paste(medallion(1), {72, 40});
    picture.draw(
        plate({232, 52}, {.face = BONE_WHITE, .rim = OLD_SILVER, .radius = 8, .sunken = 0.35}).shadowed(),
        {150, 198});
    write(picture, "YOUR WIN", {150, 165}, dripping(21, BONE_WHITE));
    for (const double x : {42, 258}) {
        picture.draw(spooks::skull(38).shadowed(), {x, 110});
    }
    return picture;
}

}  // namespace

void describeMoonShow(const Title& title) {
    const Once night = moonlessNight;
    for (int stage = 0; stage < STAGES; ++stage) {
        // Names count from 1, the time from 0: the second stage at phase 0.5 gives time 1.5 here
        // and 0.5 in howl.
        title.animation(fmt::format("bonusGame.animationVelmorra{}", stage + 1),
                        [=](const Beat& beat) { return opening(*night, stage + beat.phase()); });
        title.animation(fmt::format("bonusGame.bonusWarewolf{:02}", stage + 1),
                        [=](const Beat& beat) { return howl(beat.size, (stage + beat.phase()) / STAGES); });
    }
    // Starts at 2, because the tomb already carries x1.
    for (int step = 2; step <= TWIN_TOP_MULTIPLIER; ++step) {
        title.picture(fmt::format("bonusGame.multix{}", step), [=] { return medallion(step); });
    }
    title.picture("bonusGame.popupMulti", tomb);
}

}  // namespace quenzy::baker
