/*
 * Checks the scene's objects by their bounds, by the draw list they produce and by the pixels of a
 * rendered frame. Tests hang nodes on the stage's root, let the headless platform advance time or
 * frames, and then render. Pictures are written to the cache folder first, so images take the
 * ordinary way from file to texture. Counters for lettering and picture loads show when work was
 * done, which the pixels alone cannot tell.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Line.hpp"
#include "Platform/Scene/Owned.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Platform/Scene/Text.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color RED{255, 0, 0};
constexpr Color GREEN{0, 255, 0};
constexpr Color BLUE{0, 0, 255};

class SceneTest : public testing::Test {
protected:
    // Returns the reference under which the saved picture can be loaded; storing under the same
    // name again would replace what an earlier reference points to.
    static FileRef store(const std::string& name, const Snapshot& picture) {
        const FileRef file(name, Folder::Caches);
        picture.save(Files::getInstance().pathOf(file));
        return file;
    }

    // Collects what the stage would draw without rendering it, so that tests can examine or
    // compare the items themselves.
    static DrawList frame() {
        DrawList list;
        Stage::getInstance().draw(list);
        return list;
    }

    Headless platform;
    // Bound when the fixture is built, so it has to stay declared after the platform that sets up
    // the stage.
    Group& root = *Stage::root();
    Scope scope;
};

TEST_F(SceneTest, AnObjectIsCreatedByItsCornerAndPlacedByItsReferencePoint) {
    const auto box = root.make<Rectangle>(Rect{10, 20, 100, 40});
    // The reference point is the centre at first: (10 + 50, 20 + 20).
    EXPECT_EQ(box->position(), (Vec2{60, 40}));
    box->setPosition({200, 200});
    EXPECT_EQ(box->stageBounds(), (Rect{150, 180, 100, 40}));

    // Moving the reference point leaves the box where it is; from here on, scaling holds the
    // corner (250, 220) still. Doubled, the box starts at (250 - 200, 220 - 80) = (50, 140).
    box->setReferencePoint(Anchor::BOTTOM_RIGHT);
    EXPECT_EQ(box->stageBounds(), (Rect{150, 180, 100, 40}));
    box->setScale(2);
    EXPECT_EQ(box->stageBounds(), (Rect{50, 140, 200, 80}));

    const auto group = root.make<Group>();
    group->add(box);
    group->setPosition({5, 7});
    group->setXScale(0.5F);
    // The group's scale applies before its position: x is 50 * 0.5 + 5 = 30, and y is 140 + 7 =
    // 147.
    EXPECT_EQ(box->stageBounds(), (Rect{30, 147, 100, 80}));
    // Adding the box to the group took it away from the root, which now holds the group alone.
    EXPECT_EQ(root.children().size(), 1);
}

TEST_F(SceneTest, ATextKeepsItsAnchorWrapsAndShrinksToFit) {
    const auto value = root.make<Text>("1", TextStyle{.size = 30});
    value->place(Anchor::CENTRE_RIGHT, {300, 100});
    value->setText("1000000");
    EXPECT_FLOAT_EQ(value->stageBounds().right(), 300);
    EXPECT_GT(value->width(), 80);
    value->setMaxWidth(80);
    EXPECT_LE(value->width(), 80);

    const auto oneLine = root.make<Text>("word", TextStyle{});
    // One and a half words of width leave no room for a second word, so each goes on a line of its
    // own.
    const auto wrapped = root.make<Text>("word word word", TextStyle{.wrapWidth = oneLine->width() * 1.5F});
    EXPECT_NEAR(wrapped->height(), 3 * oneLine->height(), 3);
}

TEST_F(SceneTest, ATextTooWideOrTallForOneTextureIsSetInPiecesCutAndBounded) {
    // The widest texture of a piece, and the longest line, in points.
    constexpr float PIECE = 1024;
    constexpr float LONGEST = 32 * PIECE;
    const std::string word(1500, 'W');
    const auto longWord = root.make<Text>(word, TextStyle{.size = 16});
    const float whole = Textures::getInstance().measureLine(word, Font::System, 16);
    // Makes sure the word needs at least three pieces; otherwise the width check below would say
    // nothing about joining them.
    ASSERT_GT(whole, 2 * PIECE);
    EXPECT_NEAR(longWord->width(), whole, 2);

    longWord->setText(std::string(1'000'000, 'W'));
    EXPECT_LE(longWord->width(), LONGEST);
    // The cut has to come within one piece of the limit, so a line shortened far too early fails
    // as well.
    EXPECT_GT(longWord->width(), LONGEST - PIECE);
    const auto huge = root.make<Text>("Jackpot", TextStyle{.size = 2e9F});
    EXPECT_LE(huge->height(), 600 * LINE_HEIGHT);
    // What lies outside the stage is not listed, so the line is shrunk from about 32768 to 1638
    // points to bring many more pieces into the draw list.
    longWord->setScale(0.05F);
    const DrawList drawn = frame();
    for (const DrawList::Item& item : drawn.items()) {
        if (const auto texture = item.texture.lock()) {
            EXPECT_LE(texture->size().width, PIECE);
        }
    }
    EXPECT_NO_THROW(platform.render());
}

/// Whether any letter shows within the text's bounds on the screen.
bool showsInk(const Snapshot& frame, const Node& text) {
    // Cutting the bounds to the frame keeps the reads inside the picture. A text wholly outside
    // leaves nothing to walk through and counts as not shown.
    const Rect area = text.stageBounds().intersected(
        {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)});
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            // Any colour but black counts, so this holds only for text that is not black and has
            // nothing else drawn in its bounds.
            if (frame.at(x, y) != BLACK) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SceneTest, TypeMadeOutOfSightIsSetBetweenFramesAndTypeChangedInSightAtOnce) {
    const LineSetter::Count& count = platform.letteringCount();
    const auto meter = root.make<Text>("1,000", TextStyle{.size = 30});
    // The count is a reference that goes on changing, so the starting values are copied for
    // comparison.
    const int setHere = count.setHere;
    const int setBeside = count.setBeside;
    platform.advanceFrames(2);
    EXPECT_EQ(count.setBeside, setBeside + 1);
    EXPECT_TRUE(showsInk(platform.render(), *meter));
    EXPECT_EQ(count.setHere, setHere);

    // A meter that counts up shows each value in the frame that sets it.
    meter->setText("2,000");
    meter->setX(400);
    EXPECT_TRUE(showsInk(platform.render(), *meter));
    // The new value had no frame in which to be set beside the loop, so the render has to set it
    // itself, exactly once.
    EXPECT_EQ(count.setHere, setHere + 1);
}

TEST_F(SceneTest, TypeThatAFrameShowsAsItIsMadeIsSpreadOverFramesAndNeverBlanked) {
    const LineSetter::Count& count = platform.letteringCount();
    const auto table = root.make<Group>();
    std::vector<std::shared_ptr<Text>> rows;
    // Sixteen rows 36 apart take 576 points, so the whole table fits the height of 600.
    for (int row = 0; row < 16; ++row) {
        rows.push_back(table->make<Text>(fmt::format("Row {} of the table", row), TextStyle{.size = 30},
                                         Vec2{0, static_cast<float>(row) * 36}));
    }
    // Made in the frame that shows them: as many are set at once as the frame can afford, and the rest
    // are set beside the frame loop and show in the next.
    platform.advanceFrames(1);
    const Snapshot first = platform.render();
    const auto shownIn = [&](const Snapshot& frame) {
        return std::ranges::count_if(rows, [&](const auto& row) { return showsInk(frame, *row); });
    };
    EXPECT_GT(shownIn(first), 0);
    EXPECT_LT(shownIn(first), std::ssize(rows));
    // Compared with no earlier value, so this relies on the count starting at zero for each test.
    EXPECT_EQ(count.setHere, shownIn(first));
    platform.advanceFrames(1);
    EXPECT_EQ(shownIn(platform.render()), std::ssize(rows));

    // Drawn larger, the type is set anew beside the frame loop; until then it shows as it was.
    table->setScale(2);
    // At double size the rows are 72 apart and the later ones fall below the stage, so only those
    // that start above 600 are expected to show.
    const auto onScreen =
        std::ranges::count_if(rows, [](const auto& row) { return row->stageBounds().y < 600; });
    const int setHere = count.setHere;
    EXPECT_EQ(shownIn(platform.render()), onScreen);
    platform.advanceFrames(2);
    EXPECT_EQ(shownIn(platform.render()), onScreen);
    EXPECT_EQ(count.setHere, setHere);
}

TEST_F(SceneTest, OrderTintBlendAndClipShowInThePixels) {
    root.make<Rectangle>(Rect{0, 0, 100, 100}, RED);
    root.make<Image>(store("green.png", Snapshot::plain(100, 100, GREEN)), Vec2{50, 0})
        ->setBlend(Blend::Additive);
    const auto window = root.make<Group>();
    window->make<Image>(store("white.png", Snapshot::plain(200, 200)))->setTint(BLUE);
    window->setClip({0, 50, 200, 20});

    const Snapshot seen = platform.render();
    // Red alone at x 25. At x 75 the green picture is added to it, giving yellow, and at y 60 the
    // tinted picture covers both.
    EXPECT_EQ(seen.at(25, 25), RED);
    EXPECT_EQ(seen.at(75, 25), (Color{255, 255, 0}));
    EXPECT_EQ(seen.at(75, 60), BLUE);
    // Beyond the green picture, which ends at x 150, and below the clip, which ends at y 70;
    // without the clip it would be blue.
    EXPECT_EQ(seen.at(175, 75), BLACK);
}

TEST_F(SceneTest, ALineStrokesFromPointToPointAndTakesNoTouches) {
    const auto line = root.make<Line>(std::vector<Vec2>{{100, 100}, {300, 100}, {300, 200}}, 6.0F, GREEN);
    int taps = 0;
    scope.onTap(*line, [&](const Tap&) { return ++taps > 0; });

    const Snapshot seen = platform.render();
    EXPECT_EQ(seen.at(200, 100), GREEN);
    EXPECT_EQ(seen.at(300, 150), GREEN);
    EXPECT_EQ(seen.at(200, 110), BLACK) << "thicker than asked";
    // (200, 150) is the midpoint between the last point and the first, where a closing stroke
    // would run.
    EXPECT_EQ(seen.at(200, 150), BLACK) << "the corner is not a closed shape";
    platform.tap({200, 100});
    EXPECT_EQ(taps, 0);
}

TEST_F(SceneTest, ASpriteLeavesItsCellBordersOutAndEndsOnce) {
    // Two cells of 4 by 4, each red with a 2 by 2 core. Red at the edge of the sprite would mean
    // that the border was drawn.
    Snapshot sheet = Snapshot::plain(8, 4, RED);
    for (const int y : {1, 2}) {
        sheet.at(1, y) = sheet.at(2, y) = GREEN;
        sheet.at(5, y) = sheet.at(6, y) = BLUE;
    }
    const auto sprite =
        root.make<Sprite>(SpriteSheet{store("sheet.png", sheet), {4, 4}, 2},
                          std::vector{FrameSequence{.name = "twice", .timePerPass = 200ms, .passes = 2}});
    int endings = 0;
    sprite->onEnded(scope.bind([&] { ++endings; }));
    EXPECT_EQ(platform.render().at(0, 0), GREEN);

    sprite->play();
    // Two passes of 200 ms end at 400 ms, so 350 ms is just too early. The long step after it must
    // still report a single ending.
    platform.advance(350ms);
    EXPECT_EQ(endings, 0);
    platform.advance(1s);
    EXPECT_EQ(endings, 1);
    // The sprite rests on its last frame. It is 2 by 2 in size without the border, so (2, 2) is
    // already outside it.
    EXPECT_EQ(platform.render().at(1, 1), BLUE);
    EXPECT_EQ(platform.render().at(2, 2), BLACK);
}

TEST_F(SceneTest, TextureMemoryCountsWhatIsHeldAndAPictureIsReadOnce) {
    const FileRef file = store("big.png", Snapshot::plain(256, 128));
    for (int round = 0; round < 2; ++round) {
        // Owning the group ties it to this block, so both images are gone before the next round
        // begins.
        const Owned<Group> screen = root.make<Group>();
        screen->make<Image>(file);
        screen->make<Image>(file);
        // Two images of one file share a texture, so its 131072 bytes count once.
        EXPECT_EQ(Textures::getInstance().bytesInUse(), 256 * 128 * 4);
    }
    EXPECT_EQ(Textures::getInstance().bytesInUse(), 0);
    // The second round made its images without reading the file again, although the first round's
    // had been released.
    EXPECT_EQ(platform.pictureLoads(), 1);
}

TEST_F(SceneTest, WhatCannotBeSeenCostsNothingAndAStillFrameIsRecognised) {
    const FileRef file = store("tile.png", Snapshot::plain(10, 10));
    // Ten wide and placed at -10, the picture ends exactly at the stage's left edge and shows no
    // pixel.
    root.make<Image>(file, Vec2{-10, 0});
    root.make<Image>(file)->setAlpha(0);
    root.make<Image>(file)->setVisible(false);
    EXPECT_TRUE(frame().items().empty());

    const auto text = root.make<Text>("same", TextStyle{});
    const DrawList before = frame();
    text->setText("same");
    // Setting the text it already has must leave the draw list equal, while a single changed
    // letter must not.
    EXPECT_TRUE(frame() == before);
    text->setText("sane");
    EXPECT_FALSE(frame() == before);
}

TEST_F(SceneTest, AMissingOrDamagedPictureIsNamed) {
    // The file begins like a PNG and then breaks off, so it is found but cannot be decoded.
    Files::getInstance().write({"damaged.png", Folder::Caches}, "\x89PNG\r\n\x1a\nand no more");
    for (const char* name : {"missing.png", "damaged.png"}) {
        EXPECT_THAT(
            [&] {
                Image({name, Folder::Caches});
            },
            ThrowsMessage<std::runtime_error>(HasSubstr(name)));
    }
}

TEST(Stage, AWiderWindowMovesTheOriginAndGroupsStretchToIt) {
    // The window's size is fixed when the platform is made, so this test builds its own instead of
    // using the fixture.
    const Headless platform({.window = {1200, 600}});
    const auto page = Stage::root()->make<Group>();
    page->make<Rectangle>(Stage::AREA);
    Stage::expandToFullScreen(*page);
    // The stage keeps its 800 by 600 in the middle, which leaves (1200 - 800) / 2 = 200 points on
    // either side. The page is stretched from 800 to 1200 to cover them.
    EXPECT_EQ(Stage::screenOriginX(), -200);
    EXPECT_EQ(page->stageBounds(), (Rect{-200, 0, 1200, 600}));
}

}  // namespace
}  // namespace quenzy::test
