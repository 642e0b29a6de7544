#include "Quimbly/SealShow.hpp"

#include <fmt/core.h>

#include "Quimbly/Folk.hpp"
#include "Quimbly/PackIce.hpp"
#include "Titles/Data/Twins.hpp"

namespace quenzy::baker {

namespace {

using namespace ice;

constexpr Size BAND{TWIN_BAND.width, TWIN_BAND.height};
constexpr double SEAL_SIZE = 112;
/// The height of the middle of a seal that lies on the snow.
constexpr double LYING = 76;
/// From the middle of the band to a seal whose lips reach it.
constexpr double KISSING_DISTANCE = 49;

/// Orders the stages of one scene, and tells `draw` each frame's number within the whole scene.
void scene(const Title& title, std::string_view key, int stages, const std::function<Image(int)>& draw) {
    int first = 0;
    for (int stage = 1; stage <= stages; ++stage) {
        const std::string name = fmt::format("{}{}", key, stage);
        title.animation("bonusGame." + name, [=](const Beat& beat) { return draw(first + beat.frame); });
        first += title.symbols().bonusGame.sprite(name).sprite.numberOfSprites;
    }
}

void splashAt(Image& band, Point hole, double age) {
    Chance chance(5);
    for (int drop = 0; drop < 14 && age > 0 && age < 1; ++drop) {
        const Point at =
            hole + Point{(drop - 6.5) * (4 + 5 * age), -chance.between(16, 54) * std::sin(PI * age)};
        const Path bead = Path::circle(at, chance.between(1.8, 3.8));
        band.stroke(bead, 0x1C6CD0, 1.4).fill(bead, 0xC8F4FF);
    }
}

/// The seal as far as it is out of the water.
void surface(Image& band, int side, double risen, const folk::SealPose& pose) {
    const Point hole = holeAt(side);
    Image layer(BAND);
    layer.draw(folk::seal(SEAL_SIZE, side, pose), {hole.x + side * 10, LYING + 8 + 104 * (1 - risen)});
    const Image air = Image(BAND)
                          .fill(Box{0, 0, BAND.width, hole.y}, BLACK)
                          .fill(Path::ellipse(Box::around(hole, {92, 15})), BLACK);
    band.paste(layer.mask(air));
}

void floatHeart(Image& band, Point from, Point way, double life, double size) {
    band.draw(folk::heart(size), from + way * life,
              {.scale = 0.45 + 0.55 * life, .rotation = way.x / 8, .alpha = 1 - ramp(life, 0.75, 1.1)});
}

/// A seal comes up, barks three times, claps and dives: sixteen frames.
Image call(int side, int frame) {
    const double beat = frame % 2;
    const bool isBarking = frame >= 1 && frame < 7;
    const bool isClapping = frame >= 7 && frame < 14;
    Image band(BAND);
    surface(band, side, ramp(frame, -1.6, 2) - ramp(frame, 12.8, 16),
            {.nod = isBarking ? 22 * beat : 4,
             .bark = isBarking ? beat : 0.3,
             .clap = isClapping ? 0.55 + 0.45 * beat : 0,
             .tail = beat});
    splashAt(band, holeAt(side), (frame + 1) / 4.0);
    splashAt(band, holeAt(side), (frame - 13) / 3.0);
    for (const int start : {2, 5, 8}) {
        if (const double life = (frame - start) / 6.0; life >= 0 && life <= 1) {
            floatHeart(band, holeAt(side) - Point{side * 48, 66}, {-side * 80, -30}, life, 30);
        }
    }
    return band;
}

// The frames at which the courtship turns, in time with its music.
constexpr int SETTING_OFF = 13;
constexpr int ARRIVAL = 25;
constexpr int KISS = 31;

/// Each comes up and calls in turn; then they hop towards each other, lean in, and kiss once in four frames.
void suitor(Image& band, int side, int frame) {
    constexpr std::array KISSES{1.0, 0.9, 0.0, 0.6};
    const double beat = frame % 2;
    if (frame < SETTING_OFF) {
        const int own = frame - (side < 0 ? 0 : 6);
        const double bark = own >= 3 && own < 7 ? beat : 0;
        surface(band, side, ramp(own, -1, 2.5), {.nod = 20 * bark, .bark = bark, .clap = own > 7 ? beat : 0});
        splashAt(band, holeAt(side), (own + 1) / 4.0);
        return;
    }
    const double way = std::min(1.0, (frame - SETTING_OFF + 1.0) / (ARRIVAL - SETTING_OFF));
    const double hop = way < 1 ? beat : 0;
    const double kiss =
        frame > KISS ? KISSES.at((frame - KISS - 1) % KISSES.size()) : ramp(frame, ARRIVAL + 2, KISS);
    const double x =
        std::lerp(holeAt(side).x + side * 10, 400 + side * (KISSING_DISTANCE + 6 * (1 - kiss)), way);
    glow(band, Box::around({x, LYING + 51}, {120, 14}), {0x3C74C8, 0.7});
    band.draw(folk::seal(SEAL_SIZE, side,
                         {.nod = 10 * hop,
                          .bark = 0.4 * hop,
                          .clap = 0.5 * hop + 0.3 * kiss,
                          .tail = 2 * beat - 1,
                          .kiss = kiss}),
              {x, LYING - 9 * hop}, {.rotation = side * 7 * hop});
}

/// `clearing` is the landscape behind the logo, which gives way to the seals.
Image courtship(const Image& clearing, int frame) {
    Image band(BAND);
    band.draw(clearing, band.centre(), {.alpha = ramp(frame, 7, SETTING_OFF)});
    const double love = ramp(frame, ARRIVAL - 3, KISS);
    const double pulse = frame > KISS ? (frame - KISS - 1) % 4 / 4.0 : 1;
    band.draw(folk::heart(128), {400, 62}, {.scale = love * (1.08 - 0.1 * pulse)});
    for (int index = 0; index < 8 && frame > KISS; ++index) {
        const double side = index % 2 == 0 ? -1 : 1;
        floatHeart(band, {400 + side * 70, 58}, {side * (90 + 22 * index), 34 * wave(index * 0.29) - 8},
                   std::fmod(pulse + index / 2 * 0.25, 1), 30);
    }
    suitor(band, -1, frame);
    suitor(band, 1, frame);
    if (frame > KISS && pulse == 0) {
        sparkle(band, {400, 62}, 26, WHITE);
    }
    return band;
}

/// The game writes the multiplier on the heart and the win on the snow below it.
Image bigHeart() {
    Image picture(346, 290);
    const Path shape = folk::heartShape({0, 0, 316, 262});
    Image face = plate(
        shape, {.face = Paint::radial({{0, 0xFF5CAC}, {0.6, 0xE0147C}, {1, 0x8C0450}}, {0.5, 0.52}, 0.6),
                .rim = GLACIER,
                .rimWidth = 9});
    Image lights(face.size());
    rays(lights, {158, 142}, {.color = WHITE.faded(0.2), .count = 18, .radius = 170});
    snowflake(lights, {158, 142}, 54, WHITE.faded(0.16));
    face.paste(lights, {}, Blend::Atop);
    picture.draw(snowedOn(face.outlined(2, DEEP), 9).shadowed({3, {0, 2}, DEEP.faded(0.7)}), {173, 143});
    write(picture, "KISS BONUS", {173, 88}, chubby(44, GOLD).within(250));
    picture.draw(plate({236, 52}, {.face = PEARL, .rim = GLACIER, .rimWidth = 4, .radius = 26, .sunken = 0.2})
                     .outlined(2, DEEP)
                     .shadowed(),
                 {173, 244});
    write(picture, "YOUR WIN", {173, 206},
          {.font = Typeface::Chewy, .size = 22, .edge = DEEP, .edgeWidth = 2, .tracking = 1.5});
    return picture;
}

}  // namespace

void describeSealShow(const Title& title) {
    const Once clearing = [] {
        Image sky = home(BAND);
        sky.mask(Paint::horizontal({{0.22, CLEAR}, {0.245, BLACK}, {0.755, BLACK}, {0.78, CLEAR}}));
        return sky.mask(Paint::vertical({{0.9, BLACK}, {0.93, CLEAR}}));
    };
    scene(title, "animationSealLeft", 3, [](int frame) { return call(-1, frame); });
    scene(title, "animationSealRight", 3, [](int frame) { return call(1, frame); });
    scene(title, "animationKiss", 6, [=](int frame) { return courtship(*clearing, frame); });
    title.picture("bonusGame.heart", bigHeart);
}

}  // namespace quenzy::baker
