/*
 * Checks how the director loads, builds, counts and destroys a title, with the content check
 * replaced by a counter. A load for which content must be fetched stays open until completeContent
 * installs the files and reports them, so a test decides what happens in between. Openings are
 * read back from the meter store, both for single titles and for the app as a whole.
 */
#include <gmock/gmock.h>

#include "Engine/GameCore/GenericStateMachine.hpp"
#include "Platform/Core/Notices.hpp"
#include "Platform/Scene/Group.hpp"
#include "Rigging/BuiltContent.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"
#include "Services/Services.hpp"
#include "Support/Headless/BuildFolders.hpp"
#include "Support/Headless/Headless.hpp"
#include "Titles/Data/TitleData.hpp"
#include "Titles/GameDirector.hpp"

namespace quenzy::test {
namespace {

// Long enough for a title to have slid in before a test sends it away.
constexpr Millis ENTRY_TIME = 2s;
constexpr Millis SLIDE_OUT_TIME = 1000ms;

/// A title loader whose content check answers only when the test lets it.
class GameDirectorTest : public testing::Test {
protected:
    GameDirectorTest() {
        // The stores have to run before the resources are made, which is why res is an optional
        // that is filled here.
        services.startStores();
        res.emplace();
    }

    void load(const std::string& key = "chezzaro") { director.load({key}, options, *res, loadingText); }

    /// Installs the title's files and reports them valid, as the content loader would after a download.
    static void completeContent(const std::string& key = "chezzaro") {
        // Makes a symbol set of its own from the title's data, so the director learns of the
        // content through the report and not through a shared object.
        const TitleRules rules = titleData(key).makeRules();
        BuiltContent{bakedContent()}(*rules.symbols);
    }

    static std::int64_t openings(std::string_view key) {
        // A title that was never opened may have no meter yet, which counts as 0.
        return MeterStore::getInstance().getMeter(key, MeterStore::METER_GAME_OPENED).value_or(0);
    }

    // The order matters: members are destroyed from the last to the first, so the director goes
    // before the resources, services and platform that it works with.
    Headless platform;
    Services services;
    std::optional<GameCoreRes> res;
    const OptionSettings options;
    const std::shared_ptr<Group> loadingText = std::make_shared<Group>();
    int verifications = 0;
    // Only counts the request and installs nothing, which keeps the load waiting.
    GameDirector director{[this](const SymbolSet& /*symbols*/) { ++verifications; }};
};

TEST_F(GameDirectorTest, ATitleWaitsForItsContentAndIsBuiltAndCountedOnce) {
    load();
    EXPECT_EQ(verifications, 1);
    EXPECT_EQ(director.machine(), nullptr);
    EXPECT_TRUE(loadingText->isVisible());
    completeContent();
    GenericStateMachine* const built = director.machine();
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(loadingText->isVisible());
    EXPECT_EQ(openings("chezzaro"), 1);
    completeContent();  // nobody waits for it any more
    // The same pointer and an unchanged count together show that the second report built nothing.
    EXPECT_EQ(director.machine(), built);
    EXPECT_EQ(openings("chezzaro"), 1);
}

TEST_F(GameDirectorTest, ALoadThatIsGivenUpBuildsNothingLater) {
    load();
    // Gives up the load while it waits, so the report that follows finds nobody to build for.
    dispatch(SetActiveSplashScreen{});
    completeContent();
    EXPECT_EQ(director.machine(), nullptr);
    EXPECT_EQ(openings("chezzaro"), 0);
}

TEST_F(GameDirectorTest, ATitleWhoseContentComesWithTheAppIsBuiltAtOnce) {
    load("tarnekh");
    // Nothing had to be verified, and the machine exists as soon as load returns.
    EXPECT_EQ(verifications, 0);
    EXPECT_NE(director.machine(), nullptr);
    EXPECT_EQ(openings("tarnekh"), 1);
}

TEST_F(GameDirectorTest, ATitleIsDestroyedWhenItHasSlidOut) {
    director.destroyMachine();  // without a title, nothing happens
    load();
    completeContent();
    platform.advance(ENTRY_TIME);
    director.destroyMachine();
    // The two steps look 50 ms before and 50 ms after the end of the slide, at 950 and 1050 ms.
    platform.advance(SLIDE_OUT_TIME - 50ms);
    EXPECT_NE(director.machine(), nullptr);
    platform.advance(100ms);
    EXPECT_EQ(director.machine(), nullptr);
}

TEST_F(GameDirectorTest, OnlyAResumeAfterALongAbsenceCountsAnOpeningOfTheApp) {
    // The checks are relative to this count, whatever starting up has already added.
    const std::int64_t atStart = openings(MeterStore::GAME_MACHINE);
    dispatch(AppResumed{});  // the platform sends none before a suspend, but the loader must count it
    EXPECT_EQ(openings(MeterStore::GAME_MACHINE), atStart + 1);
    platform.suspend();
    // An absence of exactly 120 s does not count yet, and one of 121 s does. It is the device's
    // clock that moves here, not the timeline that advance drives.
    platform.device().passProcessorTime(120s);
    platform.resume();
    EXPECT_EQ(openings(MeterStore::GAME_MACHINE), atStart + 1);
    platform.suspend();
    platform.device().passProcessorTime(121s);
    platform.resume();
    EXPECT_EQ(openings(MeterStore::GAME_MACHINE), atStart + 2);
}

}  // namespace
}  // namespace quenzy::test
