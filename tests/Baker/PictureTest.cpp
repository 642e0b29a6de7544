/*
 * Tests the drawing kit and the title kit by the pixels that they produce and the words that their
 * failures carry. The picture tests read single pixels of small images. The title tests add pages
 * and overlays to a bakery and then run the last job's recipe, since that is where unfit art is
 * refused.
 */
#include <gmock/gmock.h>

#include "Baker/TitleKit.hpp"

namespace quenzy::test {
namespace {

using baker::Image;
using baker::Title;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes x and y in image units, of which each is DENSITY stored pixels wide and high, and reads
// the first stored pixel there. The range is not checked, so callers must stay inside the image.
std::uint32_t pixelAt(const Image& image, int x, int y) {
    return image.pixels()[(y * image.columns() + x) * Image::DENSITY];
}

auto failsNaming(const std::string& words) {
    return ThrowsMessage<std::exception>(HasSubstr(words));
}

TEST(PictureKit, NeverFallsBackOnAMissingMotifOrCharacter) {
    EXPECT_THAT([] { baker::emoji("no-such-fruit", 10); }, failsNaming("no-such-fruit"));
    EXPECT_THAT([] { baker::text("WIN 七", {}); }, failsNaming("WIN 七"));
    EXPECT_THAT([] { baker::Path::svg("M0 0A5 5 0 0 1 9 9"); }, failsNaming("unsupported"));
}

TEST(PictureKit, AnOutlineIsRoundAndAsWideAsAsked) {
    // The outline adds 10 and the padding 5 on each side, so the red square starts at 15, the blue
    // at 5 and the image at 0. The corner shows the roundness: (9, 9) lies about 8.5 from the
    // square's corner at (15, 15), inside the outline, and (6, 6) about 12.7, outside it.
    const Image image = Image(20, 20, 0xFF0000).outlined(10, 0x0000FF).padded(5);
    EXPECT_EQ(pixelAt(image, 15, 25), 0xFFFF0000);
    EXPECT_EQ(pixelAt(image, 5, 25), 0xFF0000FF);
    EXPECT_EQ(pixelAt(image, 4, 25), 0U);
    EXPECT_EQ(pixelAt(image, 9, 9), 0xFF0000FF);
    EXPECT_EQ(pixelAt(image, 6, 6), 0U);
}

TEST(TitleKit, ASheetHoldsItsFramesRowByRowEachWithItsOwnBorder) {
    const SheetRecord record{"sheet.png", 6, 10, 12, 10, 12};
    // Each frame is filled with a blue of its own, from 0 to 200, so a frame in the wrong cell
    // shows. Six cells of 10 x 12 in rows of three make 30 x 24.
    const Image image =
        baker::sheet(record, [](const baker::Beat& beat) { return Image(beat.size, 40 * beat.frame); });
    ASSERT_EQ(image.width(), 30);
    ASSERT_EQ(image.height(), 24);
    for (int frame = 0; frame < 6; ++frame) {
        const auto [row, column] = std::div(frame, 3);
        // The cell's first and last pixels are both read, so a frame that is shifted or too small
        // fails.
        EXPECT_EQ(pixelAt(image, column * 10, row * 12), 0xFF000000 + 40 * frame);
        EXPECT_EQ(pixelAt(image, column * 10 + 9, row * 12 + 11), 0xFF000000 + 40 * frame);
    }
}

TEST(TitleKit, APageMayShowTheReelsOnlyInItsWindows) {
    baker::Bakery bakery;
    const Title title(bakery, "chezzaro");
    Image page(baker::STAGE, baker::WINE);
    mountReels(page, title);
    EXPECT_EQ(pixelAt(page, 120, 203), 0U);

    // The recipe refers to the local page and runs while that still exists. The same page with its
    // transparent windows passes as the background and fails as the winTable.
    title.page("background", [&] { return page; });
    EXPECT_NO_THROW(bakery.jobs().back().recipe());
    title.page("winTable", [&] { return page; });
    EXPECT_THAT(bakery.jobs().back().recipe, failsNaming("not opaque"));
}

TEST(TitleKit, AnOverlayFailsOnArtThatReachesItsEdge) {
    baker::Bakery bakery;
    const Title title(bakery, "ostrevin");
    const auto cardReaching = [](double right) {
        return [right] {
            // The faint tint covers the whole image, edges included, and is let through. The solid
            // box starts at 4 and ends at `right`: 36 leaves a margin, while 40 fills column 39,
            // the last one.
            Image image(40, 30, baker::Color{0x000000, 0.05});
            image.fill(baker::Box{4, 4, right - 4, 22}, baker::WINE);
            return image;
        };
    };
    title.overlay("featureGame.featureFrame", cardReaching(36));
    EXPECT_NO_THROW(bakery.jobs().back().recipe());
    title.overlay("featureGame.totalWin", cardReaching(40));
    EXPECT_THAT(bakery.jobs().back().recipe, failsNaming("cut at its edge, at (39, 4)"));
}

TEST(TitleKit, APaytableFailsOnPanelsThatOverlapOrLeaveTheirValuesOut) {
    baker::Bakery bakery;
    const Title title(bakery, "ostrevin");
    Image page(baker::STAGE, baker::WINE);
    const std::map<std::string, baker::Box> fitting{
        {"mona", {2, 62, 280, 155}},      {"boat", {2, 242, 280, 155}},    {"king", {2, 446, 280, 120}},
        {"scatter", {287, 62, 177, 292}}, {"circle", {470, 62, 328, 155}}, {"fly", {470, 242, 328, 155}},
        {"queen", {290, 446, 508, 120}}};
    // Changes one panel of the layout that fits. The changed map is captured by value, because it
    // is gone when the returned function runs.
    const auto drawWith = [&](const std::string& key, baker::Box panel) {
        auto panels = fitting;
        panels[key] = panel;
        return [&, panels] { drawPaytable(page, title, {.stripWidth = 166, .panels = panels}); };
    };
    // Without the title's art, a layout that fits gets as far as drawing the first symbol.
    EXPECT_THAT(drawWith("mona", fitting.at("mona")), failsNaming("no art"));
    // This panel spans 270 to 458 across and 232 to 364 down, and so cuts into the boat's, which
    // ends at 282 and starts at 242.
    EXPECT_THAT(drawWith("scatter", {270, 232, 188, 132}), failsNaming("overlap"));
    EXPECT_THAT(drawWith("mona", {40, 62, 240, 155}), failsNaming("does not hold its values"));
    EXPECT_THAT(drawWith("circle", {470, 62, 340, 155}), failsNaming("does not hold its values"));
}

}  // namespace
}  // namespace quenzy::test
