// The lobby tiles of the titles whose own sets do not draw theirs.

#include "Baker/Kit.hpp"
#include "Baker/Title/Tile.hpp"
#include "Baker/Title/Treasure.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy::baker {
namespace {

using tile::HERO;
using tile::NAME;
using tile::SCENE;
using tile::slogan;

// As an anchor this puts a motif's bottom centre on the given point, so that y says where it
// stands; draws without an anchor go by the centre.
constexpr Point FOOT{0.5, 1};
constexpr Paint BRASS = Paint::vertical({{0, 0xFFF0C0}, {0.4, 0xE0A848}, {0.6, 0xA86A1C}, {1, 0xD9A040}});
constexpr Paint FROST = Paint::vertical({{0, WHITE}, {0.5, 0xD5F3FF}, {1, 0x5CB8F5}});

/// A soft motif given the contrast and the dark line of the reel symbols.
Image figure(std::string_view name, double size, Color ink) {
    // Toning comes first, so the outline keeps the exact ink it was given; the shadow comes last,
    // so it is cast by the outlined shape.
    return emoji(name, size).toned({.saturation = 1.12, .contrast = 1.1}).outlined(1.5, ink).shadowed();
}

/// A one-colour motif cast in metal, with enamel showing through its gaps.
Image casting(std::string_view name, double size, const Paint& metal, Color enamel) {
    return icon(name, size, metal).beveled({.width = 1.4}).outlined(2.5, enamel).shadowed();
}

/// Ground below a skyline that is given as path data from the left edge to the right.
void land(Image& scene, std::string_view skyline, const Paint& paint) {
    // Two more corners, bottom right and bottom left, turn the open line into an area, so a
    // skyline that stops short of either edge would give the ground a slanted side. The fill also
    // covers whatever was painted below the line; the scenes use this to bury the feet of trees
    // and plants.
    scene.fill(Path::svg(skyline).lineTo({SCENE.width, SCENE.height}).lineTo({0, SCENE.height}).close(),
               paint);
}

void name(Image& scene, std::string_view words, const Lettering& style) {
    write(scene, words, NAME, style.within(tile::NAME_WIDTH));
}

Image ostrevin() {
    constexpr Color INK = 0x3A1C06;
    Image scene(SCENE, Paint::radial({{0, 0xFFF6D8}, {0.6, 0xF0CC84}, {1, 0x9C5C1C}}, {0.55, 0.45}, 0.7));
    scene.paste(clouds(SCENE, {40, 30}, Color{0x8C4C10, 0.22}));
    for (const double radius : {62.0, 76.0, 120.0, 200.0}) {
        scene.stroke(Path::circle(HERO, radius), INK.faded(0.28), 0.7);
    }
    rays(scene, HERO, {.color = INK.faded(0.4), .count = 24, .radius = 340, .width = 0.025});
    scene.draw(icon("hang-glider", 50, INK.faded(0.5)), {150, 20});
    scene.draw(casting("big-gear", 74, BRASS, INK), {366, 104}, {.rotation = 12});
    scene.draw(casting("cog", 50, ORANGE, INK), {372, 14});
    scene.draw(casting("cog", 44, ORANGE, INK), {122, 112}, {.rotation = 20});
    scene.draw(plate({108, 108}, {.face = RUBY, .rim = BRASS, .rimWidth = 5, .radius = 108}).shadowed(),
               HERO);
    scene.draw(icon("vitruvian-man", 92, GOLD).beveled({.width = 1.2}).shadowed({1, {0, 1.5}}), HERO);
    const Paint walnut = Paint::vertical({{0, 0x6A2410}, {1, 0x2A0C04}});
    // The plate is 242 wide and the word may take 218, which leaves 12 at each end. Both are
    // placed at the same offset from NAME and have to move together.
    scene.draw(plate({242, 54}, {.face = walnut, .rim = BRASS, .radius = 8, .gloss = 0.12}).shadowed(),
               NAME + Point{-2, 0});
    write(scene, "OSTREVIN", NAME + Point{-2, 0},
          Lettering{.font = Typeface::Cinzel,
                    .size = 42,
                    .face = GOLD,
                    .edge = GOLD,
                    .edgeWidth = 0.6,
                    .shadow = Shadow{},
                    .maxWidth = 218});
    slogan(scene, "EXPANDING SYMBOLS", 0x5A140A);
    return scene;
}

Image velmorra() {
    constexpr Color DARK = 0x0C0420;
    Image scene(SCENE, Paint::vertical({{0, 0x120A3C}, {0.6, 0x4A1C8C}, {1, 0x2A8C78}}));
    specks(scene, {0, 0, SCENE.width, 70}, {50, 0.4, 1, WHITE, 4});
    glow(scene, {72, 48}, 100, {0xC8E0FF, 0.7}, Blend::Screen);
    scene.draw(emoji("full-moon", 90).toned({.saturation = 0.35, .brightness = 1.2}), {72, 50});
    // The feet of tree and fence, at 116 and 118, lie lower than the skyline that land fills
    // afterwards, so the ground hides where they end. Painting the ground first would leave them
    // standing on top of it.
    scene.draw(icon("dead-wood", 104, DARK), {350, 116}, {.anchor = FOOT});
    scene.draw(icon("bat", 38, DARK), {112, 20}, {.rotation = 14});
    scene.draw(icon("bat", 24, DARK), {152, 15}, {.rotation = -12});
    for (int panel = 0; panel < 9; ++panel) {
        scene.draw(icon("spiked-fence", 30, DARK), {120 + 30 * panel, 118}, {.anchor = FOOT});
    }
    land(scene, "M0 100Q60 92 130 110Q250 120 380 108", DARK);
    scene.paste(clouds(SCENE, {70, 16}, {0x8CFFD0, 0.45}).mask(Paint::vertical({{0.6, CLEAR}, {1, BLACK}})));
    scene.draw(figure("ghost", 70, DARK), {44, 62}, {.rotation = -12});
    // Painted between ghost and pumpkin, so the light falls on the ghost while the pumpkin stays
    // in front of its own glow.
    glow(scene, {92, 88}, 52, {0xFF8A1E, 0.7}, Blend::Screen);
    scene.draw(figure("jack-o-lantern", 60, DARK), {92, 86}, {.rotation = 8});
    name(scene, "VELMORRA", headline(Typeface::Creepster, 58, VIOLET, GREEN));
    slogan(scene, "PAYS BOTH WAYS", 0x2A0A5A);
    return scene;
}

void bubbles(Image& scene, int count) {
    // The fixed seed repeats the same bubbles in every bake. The loop draws the position first and
    // the radius second; one more draw would change the bubbles after it.
    Chance chance(5);
    for (int index = 0; index < count; ++index) {
        const Point at = chance.within(scene.box());
        const double radius = chance.between(1.5, 5);
        scene.fill(Path::circle(at, radius),
                   Paint::radial({{0.55, WHITE.faded(0.05)}, {1, WHITE.faded(0.7)}}));
        // The glint sits up and to the left: with a radius of 4 it moves by 1.4 each way and is
        // 0.88 in radius, which keeps it inside the rim.
        scene.fill(Path::circle(at - Point{radius, radius} * 0.35, radius * 0.22), WHITE);
    }
}

Image openChest() {
    const Paint wood = Paint::vertical({{0, 0xB05A1C}, {1, 0x5A2408}});
    Image chest(92, 90);
    // Built from back to front: lid, light, treasure, body. The heap is centred on 38 and 30 high,
    // so it ends at 53, while the body begins at 49 and covers its lower edge.
    chest.draw(plate(Path::svg("M6 46L0 16Q0 0 16 0H68Q84 0 84 16L78 46Z"), {.face = RUBY, .rimWidth = 5}),
               {46, 24});
    // Atop paints only where the lid already is, so no light spills into the transparent
    // surroundings and swells the outline added at the end.
    glow(chest, {46, 42}, 36, WARM_LIGHT, Blend::Atop);
    chest.draw(treasure::heap({84, 30}, 17), {46, 38});
    Image body = plate({88, 40}, {.face = wood, .rimWidth = 5, .radius = 5});
    body.stroke(Path::svg("M6 15H82M6 25H82"), BLACK.faded(0.35), 1);
    for (const double x : {20.0, 68.0}) {
        body.draw(Image(7, 40, GOLD).beveled({.width = 1.5}), {x, 20});
    }
    body.draw(jewel(20, 0x20C8D0).shadowed({1, {0, 1}}), {44, 13});
    return chest.draw(body, {46, 69}).outlined(1.5, 0x3A1404);
}

Image sablinor() {
    constexpr Color DEEP = 0x04204F;
    Image scene(SCENE, Paint::vertical({{0, 0x3CD8F0}, {0.45, 0x1080CC}, {1, 0x063078}}));
    rays(scene, {150, -70}, {.color = WHITE.faded(0.4), .count = 34, .radius = 280, .width = 0.4});
    scene.draw(icon("coral", 80, DEEP.faded(0.45)), {150, 124}, {.anchor = FOOT});
    scene.draw(icon("algae", 84, GREEN), {352, 120}, {.anchor = FOOT});
    land(scene, "M0 106Q70 98 150 112Q260 120 380 108", Paint::vertical({{0, 0xF7DC9C}, {1, 0xA87C48}}));
    scene.draw(icon("coral", 70, Paint::vertical({{0, 0xFF9AB8}, {1, 0xD02A6A}})), {24, 116},
               {.anchor = FOOT});
    glow(scene, HERO, 72, {0xFFF0A0, 0.8}, Blend::Screen);
    scene.draw(openChest().shadowed(), HERO + Point{6, 6});
    scene.draw(figure("tropical-fish", 38, DEEP).flipped(), {26, 26}, {.scale = 0.85, .rotation = 12});
    scene.draw(casting("sea-star", 28, ORANGE, 0x6A1C08), {122, 104}, {.rotation = 16});
    bubbles(scene, 26);
    name(scene, "SABLINOR", headline(Typeface::Lilita, 54, TEAL));
    slogan(scene, "TREASURE CHEST BONUS", DEEP);
    sparkle(scene, {92, 52}, 11);
    return scene;
}

// `height` is the mean y of the curtain's wavy hem, counted from the top: with 34 the hem swings
// between 20 and 48. `phase` shifts the wave, so that two curtains do not hang in parallel.
void aurora(Image& scene, Color color, double height, double phase) {
    Image curtain(SCENE);
    for (int x = 0; x < SCENE.width; x += 2) {
        const double hem = height + 14 * std::sin(x / 46.0 + phase);
        // A fast sine times a slow one gives fine streaks that come and go. The product stays
        // within -1 and 1, and so the strength between 0.42 and 0.82.
        const double strength = 0.62 + 0.2 * std::sin(x / 5.0) * std::sin(x / 13.0 + phase);
        curtain.fill(
            Box{x, hem - 44, 2, 48},
            Paint::vertical({{0, color.faded(0)}, {0.85, color.faded(strength)}, {1, color.faded(0)}}));
    }
    // The strips are gathered in an image of their own, so that the blur softens their steps but
    // not the sky.
    scene.paste(curtain.blurred(1.2), {}, Blend::Screen);
}

Image quimbly() {
    constexpr Color POLAR = 0x0A1C50;
    Image scene(SCENE, Paint::vertical({{0, 0x08123C}, {0.6, 0x14509C}, {1, 0x6CD0F0}}));
    aurora(scene, 0xD060FF, 34, 2.4);
    aurora(scene, 0x40FFB0, 52, 0);
    land(scene, "M0 92L22 70L48 94L120 96L146 74L170 96L300 98L338 66L356 84L380 76", FROST.faded(0.7));
    land(scene, "M0 102Q70 94 150 106Q260 116 380 102", FROST);
    specks(scene, scene.box(), {70, 0.5, 1.8, WHITE, 7});
    scene.draw(figure("penguin", 94, POLAR), {54, 62}, {.rotation = -5});
    scene.draw(figure("seal", 56, POLAR), {110, 92});
    Lettering icy = headline(Typeface::Chewy, 62, BLUE, FROST);
    icy.edge = POLAR;
    name(scene, "QUIMBLY", icy);
    slogan(scene, "KISSING SEALS BONUS", POLAR);
    sparkle(scene, {168, 30}, 10, WHITE);
    return scene;
}

void bunting(Image& scene) {
    constexpr std::array<Color, 5> COLORS{0xF0287A, 0x20C060, 0xFFD020, 0x2090F0, 0xA040E0};
    for (std::size_t flag = 0; flag < 18; ++flag) {
        // The 18 flags hang in two swags of nine: the sine goes from 0 to 1 and back, so y is 4 at
        // the ends of a swag and 9 at its middle. The cloth starts 10 above that point, and even
        // the lowest flag keeps its top edge outside the picture, at -1.
        const Point top{12 + 21 * flag, 4 + 5 * std::sin(static_cast<double>(flag % 9) * PI / 8)};
        scene.fill(Path::svg("M-10 -10H10V0L0 14L-10 0Z").moved(top), COLORS.at(flag % COLORS.size()));
    }
}

Image tazzuko() {
    constexpr Color EARTH = 0x4A1408;
    Image scene(SCENE, Paint::vertical({{0, 0xF0503C}, {0.55, 0xFFA030}, {1, 0xFFE070}}));
    rays(scene, HERO, {.color = {0xFFF4B0, 0.55}, .count = 20, .radius = 330});
    land(scene, "M0 100H120L132 78H168L178 100H290L302 66H340L350 88H380", 0xC8482A);
    land(scene, "M0 106Q70 98 150 110Q260 118 380 104", Paint::vertical({{0, 0xF0B860}, {1, 0xA85A20}}));
    bunting(scene);
    scene.draw(figure("cactus", 60, EARTH), {356, 84});
    scene.draw(figure("sun-with-face", 92, EARTH), HERO + Point{-4, 0});
    scene.draw(figure("maracas", 48, EARTH), {112, 92}, {.rotation = 18});
    name(scene, "TAZZUKO", headline(Typeface::Titan, 48, PEARL, GREEN));
    slogan(scene, "PICK-A-MOUSE BONUS", 0x7A1020);
    return scene;
}

}  // namespace

void describe(Bakery& bakery) {
    const auto files = GameCoreFiles().splashScreen;
    // Key, file and painter in a row must belong to the same title; the painters share one type,
    // so a mix-up between them would still compile. They are passed as functions, not called here.
    tile::describe(bakery, TitleKey::OSTREVIN, files.splashOstrevin, ostrevin);
    tile::describe(bakery, TitleKey::VELMORRA, files.splashVelmorra, velmorra);
    tile::describe(bakery, TitleKey::SABLINOR, files.splashSablinor, sablinor);
    tile::describe(bakery, TitleKey::QUIMBLY, files.splashQuimbly, quimbly);
    tile::describe(bakery, TitleKey::TAZZUKO, files.splashTazzuko, tazzuko);
}

}  // namespace quenzy::baker
