/*
 * Checks the map view from country lookup through projection and movement to the pixels it draws,
 * and the atlas parser beneath it. The view tests put one map on a headless stage, set a region
 * and compare positions in three spaces: geographic, local to the view and on the stage. Time
 * passes only when a test advances the platform, which lets an animation be examined halfway. The
 * atlas test needs no platform and parses small topologies written in place.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Ui/MapView.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

// The view starts away from the stage's corner, so that mixing up local and stage positions shows
// in the results.
constexpr Rect AREA{100, 100, 520, 380};
constexpr GeoPoint VIENNA{48.21, 16.37};

class MapViewTest : public testing::Test {
protected:
    std::shared_ptr<MapView> addMap(std::optional<GeoPoint> user = std::nullopt) {
        return Stage::root()->make<MapView>(MapView::Options{.area = AREA, .userPosition = user});
    }

    // Tells water by a clear surplus of blue over red, which leaves the exact colours of the map
    // free to change.
    static bool isSea(Color color) { return color.blue > color.red + 40; }

    Headless platform;
};

TEST_F(MapViewTest, FindsACountryByTheNameOfTheAtlasOrOfTheIsoList) {
    const auto map = addMap();
    struct Row {
        const char* name;
        GeoPoint near;
    };
    // The rows cover different case, a name in the ISO manner with its comma, an accented letter
    // and an abbreviated atlas name. Centres need to agree within 3 degrees only.
    for (const Row& row : std::vector<Row>{{"AUSTRIA", {47.7, 13.3}},
                                           {"austria", {47.7, 13.3}},
                                           {"UNITED STATES", {37, -96}},
                                           {"KOREA, REPUBLIC OF", {36, 128}},
                                           {"CÔTE D'IVOIRE", {7.5, -5.5}},
                                           {"Bosnia and Herz.", {44, 17.8}}}) {
        const auto found = map->lookUpCountry(row.name);
        // Ends the test on a miss, because the lines below dereference the optional.
        ASSERT_TRUE(found) << row.name;
        EXPECT_NEAR(found->latitude, row.near.latitude, 3) << row.name;
        EXPECT_NEAR(found->longitude, row.near.longitude, 3) << row.name;
    }
    EXPECT_FALSE(map->lookUpCountry("WORLD"));
    EXPECT_FALSE(map->lookUpCountry(""));
}

TEST_F(MapViewTest, ARegionFillsTheViewAroundItsCentre) {
    const auto map = addMap();
    map->setRegion(VIENNA, 1, 1);
    const Vec2 middle = map->toLocal(VIENNA);
    EXPECT_NEAR(middle.x, AREA.width / 2, 0.5);
    EXPECT_NEAR(middle.y, AREA.height / 2, 0.5);
    // The view is wider than high, so the latitude span sets the scale: it reaches to the room left for pins.
    const Vec2 north = map->toLocal({VIENNA.latitude + 0.5, VIENNA.longitude + 0.5});
    // The middle is at y 190, so half a degree of latitude takes 190 - 30 = 160 points and leaves
    // 30 above it.
    EXPECT_NEAR(north.y, 30, 1);
    EXPECT_GT(north.x, AREA.width / 2);
    EXPECT_LT(north.x, AREA.width);

    const GeoPoint back = map->toGeo({10, 20});
    EXPECT_NEAR(map->toLocal(back).x, 10, 0.01);
    EXPECT_NEAR(map->toLocal(back).y, 20, 0.01);
}

TEST_F(MapViewTest, AnAnimatedMoveArrivesWhereASuddenOneIs) {
    const auto map = addMap();
    map->setRegion({0, 0}, 60, 60);
    map->setCentre(VIENNA, true);
    platform.advance(100ms);
    // After 100 ms the map must have left 0 but still be short of the goal, which proves that it
    // did not jump. Another second is enough to arrive.
    EXPECT_GT(map->centre().latitude, 0);
    EXPECT_LT(map->centre().latitude, VIENNA.latitude - 0.1);
    platform.advance(1s);
    EXPECT_NEAR(map->centre().latitude, VIENNA.latitude, 1e-6);
    EXPECT_NEAR(map->centre().longitude, VIENNA.longitude, 1e-6);
}

TEST_F(MapViewTest, DragsPinchesAndTheWheelMoveAndZoomIt) {
    const auto map = addMap();
    map->setRegion(VIENNA, 10, 10);
    const Vec2 centre = AREA.centre();

    // Dragging the map to the left brings what lies east into view, so the centre's longitude
    // grows while Vienna moves from x 260 to about 160.
    platform.drag(centre, centre + Vec2{-100, 0});
    EXPECT_GT(map->centre().longitude, VIENNA.longitude + 1);
    EXPECT_NEAR(map->toLocal(VIENNA).x, AREA.width / 2 - 100, 12);  // less what the touch slop keeps

    const double zoom = map->zoom();
    const Vec2 pointer = centre + Vec2{80, 40};
    // Read before the wheel turns: zooming has to keep this place under the pointer, not under the
    // middle of the map.
    const GeoPoint held = map->toGeo(map->fromStage(pointer));
    // Two wheel units make one zoom level.
    Input::getInstance().sendWheel({pointer, 2});
    EXPECT_NEAR(map->zoom(), zoom + 1, 1e-9);
    EXPECT_NEAR(map->toGeo(map->fromStage(pointer)).latitude, held.latitude, 1e-6);

    // The fingers spread from 40 to 160 apart. The bounds below count from before the wheel, whose
    // one level is included in them.
    platform.pinch(centre, 40, 160);
    EXPECT_GT(map->zoom(), zoom + 2);

    // The wheel outside the map leaves it alone.
    Input::getInstance().sendWheel({{10, 10}, 2});
    EXPECT_GT(map->zoom(), zoom + 2);
    EXPECT_LT(map->zoom(), zoom + 4);
}

TEST_F(MapViewTest, DrawsLandAndSeaAndThePinsOnTop) {
    const auto map = addMap(VIENNA);
    map->setRegion(VIENNA, 4, 4);
    map->addMarker({{VIENNA.latitude + 1, VIENNA.longitude + 1}, "Casino Royal", "Main Street 1"});
    platform.advanceFrames();
    EXPECT_TRUE(platform.showsText("Casino Royal"));
    EXPECT_TRUE(platform.showsText("Main Street 1"));

    const Snapshot frame = platform.render();
    // Reads the picture taken above but asks the map for its present position, so it fits only
    // until the region changes. The sea check therefore renders again and looks at the middle of
    // the view.
    const auto pixel = [&](GeoPoint point) {
        const Vec2 at = map->toStage(map->toLocal(point));
        return frame.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_FALSE(isSea(pixel({47.0, 14.5})));  // the Alps
    map->setRegion({45, -35}, 4, 4);
    platform.advanceFrames();
    EXPECT_TRUE(
        isSea(platform.render().at(static_cast<int>(AREA.centre().x), static_cast<int>(AREA.centre().y))));

    map->removeAllMarkers();
    platform.advanceFrames();
    EXPECT_FALSE(platform.showsText("Casino Royal"));
    // The user's position is kept apart from the markers and survives their removal.
    EXPECT_EQ(map->userPosition(), VIENNA);
}

TEST_F(MapViewTest, OutlinesReadAheadAreDrawnInTheMapsFirstPictureAndAMissingFileIsNamed) {
    const auto outlines = std::make_shared<OutlineReader>(FileRef(MapView::OUTLINES));
    ASSERT_TRUE(outlines->wait());
    const auto map = Stage::root()->make<MapView>(MapView::Options{.area = AREA, .outlinesRead = outlines});
    const Vec2 siberia = map->toStage(map->toLocal({62, 95}));
    // No frame is advanced before this render, so land can show only if the outlines were taken
    // from the reader at once.
    EXPECT_FALSE(isSea(platform.render().at(static_cast<int>(siberia.x), static_cast<int>(siberia.y))));

    OutlineReader missing(FileRef("maps/nowhere.json"));
    EXPECT_THAT([&] { missing.wait(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("maps/nowhere.json")));
    // The failure stays with the reader: taking the outlines after a failed wait throws as well.
    EXPECT_THROW(missing.take(), std::runtime_error);
}

TEST(WorldAtlasTest, StitchesArcsBackwardsAndForwardsAndRejectsDamage) {
    // Two quantised arcs that together close one square, the second walked backwards.
    const WorldAtlas atlas = WorldAtlas::parse(R"({"type":"Topology",
        "transform":{"scale":[1,1],"translate":[-10,-10]},
        "arcs":[[[0,0],[20,0],[0,20]],[[0,0],[0,20],[20,0]]],
        "objects":{"countries":{"type":"GeometryCollection","geometries":[
            {"type":"Polygon","arcs":[[0,-2]],"id":"040","properties":{"name":"Squareland"}},
            {"type":"Point","coordinates":[0,0]}]}}})");
    // The point geometry has no outline and is left out.
    ASSERT_EQ(atlas.countries().size(), 1U);
    const auto& square = atlas.countries().front();
    EXPECT_EQ(square.numericCode, 40);
    // The corner where the arcs join and the one that closes the ring appear once each. The file
    // gives longitude first, GeoPoint latitude first.
    EXPECT_THAT(square.rings.front(), testing::ElementsAre(GeoPoint{-10, -10}, GeoPoint{-10, 10},
                                                           GeoPoint{10, 10}, GeoPoint{10, -10}));
    EXPECT_EQ(square.centre, (GeoPoint{0, 0}));
    EXPECT_EQ(atlas.findByName("SQUARE LAND"), &square);
    EXPECT_EQ(atlas.findByCode(40), &square);

    EXPECT_THROW(WorldAtlas::parse(R"({"type":"Topology","arcs":[]})"), std::runtime_error);
    EXPECT_THROW(WorldAtlas::parse("<html>"), std::runtime_error);
    // With a single arc, only 0 and its reverse, -1, are valid. The extremes of a 32-bit integer
    // must be refused too, without overflowing when a negative index is turned round.
    for (const char* arc : {"1", "-2", "2147483647", "-2147483648"}) {
        // Doubled braces come out of the formatter as single ones; the lone pair receives the
        // index.
        const std::string pastTheEnd = fmt::format(R"({{"type":"Topology","arcs":[[[0,0],[1,1]]],
            "objects":{{"countries":{{"geometries":[{{"type":"Polygon","arcs":[[{}]]}}]}}}}}})",
                                                   arc);
        EXPECT_THAT(
            [&] { WorldAtlas::parse(pastTheEnd); },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("map outlines are damaged")))
            << arc;
    }
}

}  // namespace
}  // namespace quenzy::test
