/*
 * Drags a column of tiles with simulated fingers and checks where it stands while held and after
 * it is let go. The visible height is 580: ten tiles are 1000 high, which gives the limit of -420.
 */
#include "Platform/Scene/Rectangle.hpp"
#include "Services/Util/ImageScroll.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

class ImageScrollTest : public ServicesFixture {
protected:
    /// Tiles of 300 by 100. Ten make a column whose lower limit is -420.
    void stack(int count) {
        std::generate_n(std::back_inserter(tiles), count, [] {
            return std::make_shared<Rectangle>(Rect{0, 0, 300, 100});
        });
        Stage::root()->add(list.emplace(tiles).getDG());
    }

    /// Presses at the first height and moves through the others, all within one frame.
    void pull(const std::vector<float>& heights, int finger = 1) {
        platform.press({600, heights.front()}, finger);
        for (const float height : heights) {
            platform.moveTo({600, height}, finger);
        }
    }

    // The release is reported at the origin, far from the finger, and must not count as a move.
    void letGo(Millis time, int finger = 1) {
        platform.release({0, 0}, finger);
        platform.advance(time);
    }

    float y() const { return list->getDG()->y(); }

    std::vector<std::shared_ptr<Node>> tiles;
    std::optional<ImageScroll> list;
};

TEST_F(ImageScrollTest, FollowsTheFingerAndGlidesOnUntilItIsCaught) {
    stack(10);
    EXPECT_EQ(tiles[2]->stageBounds(), (Rect{485, 200, 300, 100}));
    pull({500, 420, 400});
    EXPECT_EQ(y(), -100);
    letGo(2s);
    // The column glides on by 7.475 * 20 = 149.5 and rests near -249.5.
    EXPECT_NEAR(y(), -100 - 7.475 * 20, 0.2);

    pull({300, 320});
    letGo(50ms);
    const float caught = y();
    pull({300});
    letGo(1s);
    EXPECT_EQ(y(), caught);
}

TEST_F(ImageScrollTest, ResistsPastAnEndAndSpringsBack) {
    stack(10);
    // The first 10 count in full, and the next 100 only by half, as the column is already past its
    // end: 10 + 50 = 60.
    pull({100, 110, 210, 210});
    EXPECT_EQ(y(), 60);
    letGo(450ms);
    EXPECT_EQ(y(), 0);

    pull({500, 300});
    letGo(1s);
    EXPECT_EQ(y(), -420);
}

TEST_F(ImageScrollTest, IgnoresASecondFingerEvenAfterTheFirstHasGone) {
    stack(10);
    // The repeated height leaves the finger at rest, so no glide blurs the result.
    pull({500, 450, 450});
    pull({100, 20}, 2);
    letGo(100ms);
    platform.moveTo({600, 10}, 2);
    letGo(1s, 2);
    EXPECT_EQ(y(), -50);
}

TEST_F(ImageScrollTest, AShortColumnComesToRestOnTheBottomEdge) {
    stack(2);
    pull({50, 150});
    EXPECT_EQ(y(), 50);
    letGo(1s);
    // Two tiles are 200 high, and 580 - 200 = 380.
    EXPECT_EQ(y(), 380);
}

}  // namespace
}  // namespace quenzy::test
