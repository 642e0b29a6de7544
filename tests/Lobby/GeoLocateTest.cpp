/*
 * Opens the casino finder on a simulated platform and follows it from the user's position, or the
 * country that stands in for it, to the page request and on to the description lines of a picked
 * link. The fixture hands the position to the services as a setting, records the finder's messages
 * and keeps the text nodes of the description. Page replies must be set before open(), since the
 * request follows once the place is settled. The last two tests need no fixture: they call the
 * link reader, the splitter and the country table directly.
 */
#include <gmock/gmock.h>

#include "Lobby/GeoLocate/CountryFinder.hpp"
#include "Lobby/GeoLocate/GeoLocate.hpp"
#include "Lobby/GeoLocate/GeoLocateMessage.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/Ui/CountryTable.hpp"
#include "Services/GameCoreRes.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Millis SLIDE = 850ms;
// How long the finder waits for a position before it falls back on the country. Tests that expect
// no alert wait longer than this, so that a late one would show.
constexpr Millis POSITION_WAIT = 2000ms;
// The link as it stands in the page, ampersand escaped. After the word response come the point,
// 10.5 and 20.25, and behind the next exclamation mark five fields split at the asterisks: name,
// street, city, phone and jackpot. Underscores turn into spaces on the lines.
constexpr const char* ROYAL =
    "index.php?pick=1&amp;response!10.5*20.25!Casino_Royal*Main_Street_1*City*Phone*1234567";
constexpr const char* NO_POSITION_PREFIX = "Could not determine your current GPS location. Using ";

AppSettings placed(std::optional<GeoPoint> position) {
    AppSettings settings;
    settings.userPosition = position;
    return settings;
}

std::string link(const std::string& href, const std::string& label) {
    return "<a href=\"" + href + "\" style=\"display:block;padding:8px\">" + label + "</a>";
}

class GeoLocateTest : public ServicesFixture {
protected:
    // The position goes in through the settings of the base class, so it is fixed before the
    // finder exists. A test that needs another one derives from this fixture, as a TEST_F cannot
    // pass arguments.
    explicit GeoLocateTest(std::optional<GeoPoint> position = std::nullopt)
        : ServicesFixture({}, placed(position)) {
        scope.listen<GeoLocateMessage>(
            [this](const GeoLocateMessage& message) { heard.push_back(message.id); });
    }

    void offerCasinos(const std::string& links) {
        platform.network().reply("CasinoFinder/index.php", "<html><body>" + links + "</body></html>");
    }

    /// Keeps the description lines, to read them after they have changed.
    void open() {
        finder.showGeoLocate(files);
        platform.advance(SLIDE);
        // The prompt is one of the description lines, and its Text siblings are the others, in
        // child order. Picking a casino overwrites the prompt, so this search works only right
        // after opening. Lines are appended and not cleared, so a test may call open() once.
        for (const auto& node : platform.findText("Please select a casino")->parent()->children()) {
            if (auto text = std::dynamic_pointer_cast<Text>(node)) {
                lines.push_back(text);
            }
        }
    }

    std::vector<std::string> pageRequests() {
        std::vector<std::string> urls;
        for (const HttpRequest& request : platform.network().requestsTo("CasinoFinder")) {
            urls.push_back(request.url);
        }
        return urls;
    }

    // Counts from 1, while lines counts from 0: line(5) is lines.at(4), the jackpot. A missing
    // line throws instead of reading past the end.
    std::string line(std::size_t number) const { return lines.at(number - 1)->text(); }

    const GameCoreRes files;
    GeoLocate finder;
    std::vector<GeoLocateMessage::Id> heard;
    std::vector<std::shared_ptr<Text>> lines;
    // Declared last and so destroyed first, before heard, which the listener writes to.
    Scope scope;
};

class PlacedGeoLocateTest : public GeoLocateTest {
protected:
    PlacedGeoLocateTest() : GeoLocateTest(GeoPoint{47.07, 15.44}) {}
};

TEST_F(GeoLocateTest, WithoutAPositionTheCountryStandsInAndAPickedCasinoIsShown) {
    offerCasinos(link(ROYAL, "Royal"));
    open();
    EXPECT_TRUE(platform.showsText("Please select a casino"));
    EXPECT_TRUE(platform.showsText("on the right side"));
    // Only the slide has passed, and the wait for a position still runs.
    EXPECT_FALSE(platform.alert());
    platform.advance(POSITION_WAIT);
    const Alert expected{
        "Orvalt Quenzy", std::string(NO_POSITION_PREFIX) + "AUSTRIA as location.", {"OK", "Try Again"}};
    EXPECT_EQ(platform.alert(), expected);
    // Asking again without a position brings back the same alert. The single page request checked
    // below shows that only OK moves on to the page.
    platform.answerAlert("Try Again");
    platform.advanceFrames();
    EXPECT_EQ(platform.alert(), expected);
    platform.answerAlert("OK");
    platform.advance(1s);

    ASSERT_THAT(pageRequests(), SizeIs(1));
    // The country's point may lie anywhere from latitude 46 to below 49 and longitude 12 to below
    // 16. The expression must match the whole address, so nothing may follow the longitude.
    EXPECT_THAT(
        pageRequests().front(),
        testing::MatchesRegex("http://127.0.0.1/quenzy/UVQ_1.5.1/CasinoFinder/"
                              "index.php\\?latitude=4[6-8](\\.[0-9]+)?&longitude=1[2-5](\\.[0-9]+)?"));

    platform.tapText("Royal");
    platform.advance(1s);
    EXPECT_EQ(line(1), "Casino Royal");
    EXPECT_EQ(line(2), "Main Street 1");
    EXPECT_EQ(line(3), "City");
    EXPECT_EQ(line(4), "Phone");
    EXPECT_EQ(line(5), "Jackpot: 1234567");
    EXPECT_EQ(lines.at(4)->style().color, (Color{228, 202, 66}));
    EXPECT_TRUE(platform.showsText("Main Street 1"));  // also on the pin's callout

    platform.tapPicture(files.geoLocate.buttonOpenInMaps);
    // The point comes from the picked link, not from the country that stood in for the position.
    EXPECT_THAT(platform.device().openedUrls, ElementsAre("https://maps.example.com/maps?q=10.5,20.25"));
}

TEST_F(GeoLocateTest, ALocaleCountryThatTheTableLacksIsTheWorld) {
    // An empty code has no row in the table, so the finder names the world and asks for the page
    // at 0, 0.
    platform.device().settableFacts.country = "";
    open();
    platform.advance(POSITION_WAIT);
    EXPECT_EQ(platform.alert().value().message, std::string(NO_POSITION_PREFIX) + "WORLD as location.");
    platform.pressBack();  // the alert closes as OK would
    platform.advance(1s);
    EXPECT_THAT(pageRequests(), ElementsAre(testing::EndsWith("latitude=0&longitude=0")));
}

TEST_F(PlacedGeoLocateTest, AKnownPositionOpensThePageThereAndNarrowsLongLines) {
    const std::string longName(46, 'N');
    const std::string longStreet(51, 'S');
    // Four links for the limits of the description: a name to be narrowed a little, two lines to
    // be narrowed a lot, a selection with one part too many, and two fields far too long for any
    // scale.
    offerCasinos(
        link("index.php?a&response!48*16!" + std::string(40, 'n') + "*street*x*y*12345", "Short") +
        link("index.php?b&response!48.5*16.5!" + longName + "*" + longStreet + "*x*y*z", "Long") +
        link("index.php?c&response!1*2!three*fields!here", "Broken") +
        link("index.php?d&response!1*2!" + std::string(30'000, 'W') + "*x*y*z*" + std::string(9'000, '9'),
             "Huge"));
    open();
    platform.advance(POSITION_WAIT + 1s);
    EXPECT_FALSE(platform.alert());
    EXPECT_THAT(pageRequests(), ElementsAre(testing::EndsWith("latitude=47.07&longitude=15.44")));

    // Nothing is picked yet, so there is no point to open and the button only asks for a pick.
    platform.tapPicture(files.geoLocate.buttonOpenInMaps);
    EXPECT_EQ(platform.alert(),
              (Alert{"Orvalt Quenzy", "Please select a casino from the right side first.", {"Ok"}}));
    platform.answerAlert("Ok");

    platform.tapText("Short");
    platform.advance(1s);
    // Each line gets its own scale by its length: 40 letters shrink to 0.8, 46 to 0.6 and 51 to
    // 0.2, while a short street keeps 1 beside a narrowed name.
    EXPECT_FLOAT_EQ(lines.at(0)->xScale(), 0.8F);
    EXPECT_FLOAT_EQ(lines.at(1)->xScale(), 1);
    EXPECT_EQ(line(5), "");  // a jackpot of five bytes is no jackpot

    platform.tapText("Long");
    platform.advance(1s);
    EXPECT_FLOAT_EQ(lines.at(0)->xScale(), 0.6F);
    EXPECT_FLOAT_EQ(lines.at(1)->xScale(), 0.2F);

    const std::string shownName = line(1);
    platform.tapText("Broken");
    platform.advance(1s);
    // A link that cannot be read leaves the last casino on show instead of clearing the lines.
    EXPECT_EQ(line(1), shownName);

    // However long a line the page gives, it stays clear of the exit button in the corner and of the
    // page beside it: cut to its room, with an ellipsis.
    platform.tapText("Huge");
    platform.advance(1s);
    for (const std::size_t at : {0U, 4U}) {
        const Text& shown = *lines.at(at);
        EXPECT_THAT(shown.text(), testing::EndsWith("\u2026"));
        // The measured width knows nothing of the node's scale, so the two are multiplied. The
        // lower bound of 300 makes sure that the text is not cut much shorter than its room of
        // 400.
        const float width =
            Textures::getInstance().measureLine(shown.text(), shown.style().font, shown.style().size);
        EXPECT_LE(width * shown.xScale(), 400);
        EXPECT_GT(width * shown.xScale(), 300);
    }
}

TEST_F(PlacedGeoLocateTest, AClosedFinderLeavesNothingBehind) {
    open();
    // Closes inside the 2000 ms of the wait. The time that follows outlasts it, so a timer left
    // running would show up as an alert or a page request.
    platform.advance(500ms);
    platform.pressBack();
    platform.advance(100ms);
    platform.advance(POSITION_WAIT + 1s);
    EXPECT_FALSE(platform.alert());
    EXPECT_THAT(pageRequests(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre(GeoLocateMessage::Id::geoLocateClose));
    EXPECT_FALSE(finder.isOpen());
    EXPECT_FALSE(platform.showsPicture(files.geoLocate.background));
}

TEST_F(GeoLocateTest, AnUnreachableServerEndsTheFinder) {
    platform.network().setReachability({});
    open();
    // Two frames are enough here: an unreachable server is reported without waiting for a
    // position.
    platform.advanceFrames(2);
    EXPECT_EQ(platform.alert().value().message,
              "The Orvalt server is not reachable. Please ensure that your internet connection is active.");
    platform.answerAlert("Ok");
    platform.advance(1s);
    EXPECT_THAT(heard, ElementsAre(GeoLocateMessage::Id::geoLocateClose));
    EXPECT_THAT(pageRequests(), IsEmpty());
}

TEST(CasinoSelectionTest, ReadsOnlyWellFormedSelections) {
    // Without a point the whole selection must be refused, and the two texts are not looked at.
    struct Row {
        const char* url;
        std::optional<GeoPoint> point;
        const char* firstLine;
        const char* jackpot;
    };
    // Percent-escaped separators count like plain ones, and the exclamation mark after response
    // may be absent. Numbers that cannot be read, overflow or lie outside the globe give 0, 0 but
    // keep the name. A third part, as in 1*2!a!b, or a missing name refuses the selection. Six
    // digits make a jackpot.
    for (const Row& row : std::vector<Row>{
             {ROYAL, GeoPoint{10.5, 20.25}, "Casino Royal", "Jackpot: 1234567"},
             {"x?response%2110.5%2A20.25%21Casino_Royal", GeoPoint{10.5, 20.25}, "Casino Royal", ""},
             {"x?response10.5*20.25!Name*a*b*c*123456", GeoPoint{10.5, 20.25}, "Name", "Jackpot: 123456"},
             {"x?response!north*1e999!Name", GeoPoint{0, 0}, "Name", ""},
             {"x?response!95*-181!Name", GeoPoint{0, 0}, "Name", ""},
             {"x?response!1*2!a!b", std::nullopt, "", ""},
             {"x?response!1*2", std::nullopt, "", ""},
             {"x?latitude=1", std::nullopt, "", ""}}) {
        const auto selection = CasinoSelection::read(row.url);
        ASSERT_EQ(selection.has_value(), row.point.has_value()) << row.url;
        if (selection) {
            EXPECT_EQ(selection->point, *row.point) << row.url;
            EXPECT_EQ(selection->lines[0], row.firstLine) << row.url;
            EXPECT_EQ(selection->lines[4], row.jackpot) << row.url;
        }
    }
    // An empty piece at either end is dropped but one in the middle is kept, so text reads the
    // same with or without a leading separator.
    EXPECT_THAT(split("!a*b!c", '!'), ElementsAre("a*b", "c"));
    EXPECT_THAT(split("a!!b", '!'), ElementsAre("a", "", "b"));
    EXPECT_THAT(split("a!", '!'), ElementsAre("a"));
}

TEST(CountryFinderTest, NamesEveryAssignedCodeInTheOlderStyle) {
    const CountryFinder finder;
    EXPECT_EQ(finder.findCountryName("AT"), "AUSTRIA");
    EXPECT_EQ(finder.findCountryName("GB"), "UNITED KINGDOM");
    EXPECT_EQ(finder.findCountryName("AX"), "\u00C5LAND ISLANDS");
    EXPECT_EQ(finder.findCountryName("CI"), "C\u00D4TE D'IVOIRE");
    EXPECT_EQ(finder.findCountryName("KP"), "KOREA, DEMOCRATIC PEOPLE'S REPUBLIC OF");
    EXPECT_EQ(finder.findCountryName("ZW"), "ZIMBABWE");
    // The lookup is exact: a code without a row, a lower-case code and an empty one all give
    // nothing, and the caller must have a fallback.
    EXPECT_EQ(finder.findCountryName("XK"), std::nullopt);
    EXPECT_EQ(finder.findCountryName("at"), std::nullopt);
    EXPECT_EQ(finder.findCountryName(""), std::nullopt);

    const auto table = countryTable();
    EXPECT_EQ(table.size(), 249U);
    // Sorting by less lets equal neighbours pass, so the next check is needed to rule out a code
    // that occurs twice.
    EXPECT_TRUE(std::ranges::is_sorted(table, std::ranges::less{}, &CountryRow::code));
    EXPECT_EQ(std::ranges::adjacent_find(table, {}, &CountryRow::code), table.end());
}

}  // namespace
}  // namespace quenzy::test
