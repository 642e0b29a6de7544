/*
 * Runs the web view against a scripted network and checks what it shows, requests and reports. An
 * address given to load() or a tapped link is first put to the owner's callback, then fetched,
 * laid out beside the frame loop and shown in a later frame, while showHtml() starts at the
 * layout. Tests therefore advance frames between a cause and its effect. The later ones check the
 * bounds on pages and pictures, and that a layout can be abandoned, refused or outlived by the
 * closing of its view.
 */
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Platform/Scene/Stage.hpp"
#include "Platform/System/Files.hpp"
#include "Platform/Ui/WebView.hpp"
#include "Support/Headless/Headless.hpp"
#include "Support/PngHeader.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;

// One link is relative and one starts at the root, so that both ways of resolving are used. The
// &amp; has to arrive as a plain & in the address. The tall paragraph makes the page longer than
// the view's 600, which gives it something to scroll.
constexpr const char* PAGE = R"(<html><head><title>Casinos</title><style>
a { display: block; padding: 10px; border: 1px solid #8236e0; border-radius: 8px; }
</style></head><body><h1>Near you</h1>
<a href="index.php?pick=1&amp;response!1*2!A_B">First Hall</a>
<a href="/elsewhere.html">Second Hall</a>
<p style="height: 2000px">Tall</p><p>Bottom line</p></body></html>)";

class WebViewTest : public testing::Test {
protected:
    std::shared_ptr<WebView> addView(bool allows = true) {
        return Stage::root()->make<WebView>(WebView::Options{
            .area = {500, 0, 300, 600}, .onNavigation = [this, allows](const std::string& url) {
                // Recorded before the answer is given, so the size is already 1 on the first call.
                // With allows false, the first page loads and every navigation after it is
                // refused.
                navigations.push_back(url);
                return allows || navigations.size() == 1;
            }});
    }

    Headless platform;
    std::vector<std::string> navigations;
};

TEST_F(WebViewTest, ShowsAFetchedPageAndReportsEachNavigationBeforeItLoads) {
    platform.network().reply("/finder/index.php", PAGE);
    const auto view = addView();
    view->load("http://host:1516/finder/index.php?latitude=1&longitude=2");
    EXPECT_TRUE(view->isLoading());
    platform.advanceFrames(2);
    EXPECT_FALSE(view->isLoading());
    EXPECT_TRUE(platform.showsText("Near you"));
    EXPECT_TRUE(platform.showsText("First Hall"));

    // A tap reaches the page after a frame, and the navigation that it makes goes after another.
    platform.tapText("First Hall");
    platform.advanceFrames(2);
    EXPECT_TRUE(view->isLoading());
    platform.advanceUntil([&] { return !view->isLoading(); });
    platform.tapText("Second Hall");
    platform.advanceFrames(2);
    // The first link replaces the last part of the path together with its query, the second the
    // whole path, and both keep the port. The signs ! and * stay unescaped.
    EXPECT_THAT(navigations, ElementsAre("http://host:1516/finder/index.php?latitude=1&longitude=2",
                                         "http://host:1516/finder/index.php?pick=1&response!1*2!A_B",
                                         "http://host:1516/elsewhere.html"));
    EXPECT_EQ(platform.network().requestsTo("elsewhere.html").size(), 1U);
}

TEST_F(WebViewTest, ANavigationTheOwnerRefusesLoadsNothing) {
    platform.network().reply("index.php", PAGE);
    const auto view = addView(false);
    view->load("http://host/index.php");
    platform.advanceFrames(2);
    platform.tapText("Second Hall");
    platform.advanceFrames(2);
    // The owner was asked both times. The refused navigation sends no request, and the page that
    // was there stays.
    EXPECT_EQ(navigations.size(), 2U);
    EXPECT_TRUE(platform.network().requestsTo("elsewhere").empty());
    EXPECT_TRUE(platform.showsText("First Hall"));
}

TEST_F(WebViewTest, OnlyMailAndPhoneLinksLeaveForTheSystem) {
    const auto view = addView();
    for (const char* url :
         {"mailto:support@orvalt.example", "tel:5550142", "file:///etc/passwd", "javascript:x()"}) {
        view->load(url);
    }
    // The file and script addresses are dropped: they go neither to the system nor to the network.
    EXPECT_THAT(platform.device().openedUrls, ElementsAre("mailto:support@orvalt.example", "tel:5550142"));
    EXPECT_TRUE(platform.network().requests().empty());
}

TEST_F(WebViewTest, AFailedLoadSaysSoInThePage) {
    platform.network().reply("missing", "<h1>gone</h1>", 404);
    platform.network().fail("down", "Could not connect to server");
    const auto view = addView();
    view->load("http://host/missing");
    platform.advanceFrames(2);
    EXPECT_TRUE(platform.showsText("This page cannot be shown."));
    // The status is part of a longer text. The body that came with the 404 is not what the view
    // shows.
    EXPECT_THAT(platform.texts(), testing::Contains(testing::HasSubstr("404.")));
    view->load("http://host/down");
    platform.advanceFrames(2);
    EXPECT_TRUE(platform.showsText("The server cannot be reached."));
}

TEST_F(WebViewTest, ALongPageScrollsByDragButNotPastItsEnds) {
    const auto view = addView();
    view->showHtml(PAGE, "http://host/");
    platform.advanceFrames(1);
    platform.drag({650, 500}, {650, 100});
    EXPECT_GT(view->scrolled(), 300);
    // The two drags back cover 980 together, more than the first drag's 400 can have scrolled, so
    // the view has to stop at its top.
    platform.drag({650, 100}, {650, 590});
    platform.drag({650, 100}, {650, 590});
    EXPECT_EQ(view->scrolled(), 0);
    EXPECT_TRUE(navigations.empty());  // a drag over a link is no tap
}

TEST_F(WebViewTest, FetchesItsPicturesAndLeavesOutOnesThatDoNotDecode) {
    // A real picture from the game's resources, because the view has to decode it before it can
    // show it.
    const std::string png = Files::getInstance().read({"GameCore_Media_GFX_exitApp.png"}).value();
    platform.network().reply("pics/exit.png", png);
    platform.network().reply("pics/broken.png", "not a picture");
    platform.network().reply("page.html",
                             R"(<body><img src="pics/exit.png" width="40" height="40">)"
                             R"(<img src="pics/broken.png"><img src="pics/exit.png"><p>After</p></body>)");
    const auto view = addView();
    view->load("http://host/page.html");
    // The pictures can be requested only once the page that names them has come, so this takes
    // more frames than a page alone.
    platform.advanceFrames(4);
    EXPECT_EQ(platform.network().requestsTo("exit.png").size(), 1U);
    // Once fetched, a picture serves every place that shows it: at its own size, or at the page's.
    std::vector<float> widths;
    for (const auto& node : platform.findPicture("pics/exit.png")->parent()->children()) {
        if (node->name() == "pics/exit.png") {
            widths.push_back(node->stageBounds().width);
        }
    }
    // A PNG names its width in the four bytes after its signature and the header's length and type.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(png.at(at)); };
    // The signature takes 8 bytes, and the length and type 4 each, hence the start at 16. The
    // highest byte comes first. Without the cast to unsigned, a byte from 128 up could turn
    // negative and spoil the bits above it.
    const auto ownWidth = static_cast<float>(byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19));
    // In the order of the page: the first use asks for 40, the second gives no size and gets the
    // picture's own.
    EXPECT_THAT(widths, ElementsAre(40, ownWidth));
    EXPECT_FALSE(platform.showsPicture("pics/broken.png"));
    EXPECT_TRUE(platform.showsText("After"));
}

std::string repeated(std::string_view piece, int times) {
    std::string whole;
    for (int time = 0; time < times; ++time) {
        whole += piece;
    }
    return whole;
}

// Lists the files in the caches folder that carry the web view's prefix, so that whatever else is
// kept there does not disturb the counts.
std::vector<std::string> webCache() {
    std::vector<std::string> files = Files::getInstance().list(Folder::Caches);
    std::erase_if(files, [](const std::string& name) { return !name.starts_with("web_"); });
    return files;
}

TEST_F(WebViewTest, APageBeyondItsBoundsIsRefusedAsAFailedLoadIs) {
    struct Row {
        std::string html;
        const char* reason;
    };
    // Each row breaks the bound that it names while staying within those that would be reported in
    // its place. The last one has 21000 tags of 3 bytes, about 63 kB, so it is still below the
    // limit on size and is refused for its tags.
    const std::vector<Row> rows{
        {repeated("<b>", 200) + "deep", "nests elements more than 128 deep"},
        {repeated("<table><tr><td>", 5) + "cell", "nests tables more than 4 deep"},
        {std::string(9'000'000, 'x'), "is larger than 64 kB"},
        {repeated("<div>Casino</div>", 601), "holds more than 600 elements"},
        {repeated("word ", 3001), "holds more than 3000 words"},
        // What a parser has to read before anything can count what it builds.
        {"<!--" + repeated("<b>", 2'401) + "-->", "holds more than 2400 tags"},
        {"<!-->" + repeated("<b>", 21'000) + "many", "holds more than 2400 tags"},
    };
    const auto shown = [&] {
        // Joined with spaces, so that a message that is drawn in several pieces can be found as
        // one sentence.
        std::string all;
        for (const std::string& text : platform.texts()) {
            all += text + " ";
        }
        return all;
    };
    const auto view = addView();
    for (const Row& row : rows) {
        platform.network().reply("/casinos", row.html);
        view->load("http://host/casinos");
        platform.advanceFrames(2);
        EXPECT_THAT(shown(),
                    testing::HasSubstr("This page cannot be shown. The page " + std::string(row.reason)));
    }

    // The bounds hold on the page that the parser builds, whatever a quick reading of its text makes of
    // it: behind a comment that the parser closes at once, or a quote that it takes as a name.
    const std::vector<Row> hidden{
        {"<!-->" + repeated("<a>", 2'000) + "many", "holds more than 600 elements"},
        {"<!--->" + repeated("<div>", 300) + "deep", "nests elements more than 128 deep"},
        {"<p a\">" + repeated("<table><tr><td>", 5) + "cell <p \"b>", "nests tables more than 4 deep"},
        {"<!-->" + repeated("word ", 3001), "holds more than 3000 words"},
    };
    // These pages stay below 2400 tags, so counting tags does not stop them. In the third, a
    // reader that took the quote as an opening one would skip the tables up to the next quote.
    // They come through showHtml(), which shows that the bounds also hold for pages that were not
    // fetched.
    for (const Row& row : hidden) {
        view->showHtml(row.html, "http://host/");
        platform.advanceFrames(2);
        EXPECT_THAT(shown(),
                    testing::HasSubstr("This page cannot be shown. The page " + std::string(row.reason)));
    }

    // Paragraphs, items and cells that a page leaves open end where a parser ends them.
    const std::string open = "<h1>In</h1>" + repeated("<p>Hall", 200) + "<ul>" + repeated("<li>Bar", 150) +
                             "</ul><table>" + repeated("<tr><td>a<td>b", 60) + "</table>" +
                             repeated("<table><tr><td>", 4) + "In";
    // The tags written here open 545 elements, fewer than 600, and the last tables nest exactly 4
    // deep. Were the 200 open paragraphs taken as nested, the page would be refused for being more
    // than 128 deep.
    view->showHtml(open, "http://host/");
    platform.advanceFrames(1);
    EXPECT_FALSE(platform.showsText("This page cannot be shown."));
    EXPECT_TRUE(platform.showsText("In"));
    EXPECT_TRUE(platform.showsText("Hall"));
}

TEST_F(WebViewTest, PicturesAreBoundInCountBytesAndPixelsAndLeaveNothingInTheCaches) {
    const std::string png = Files::getInstance().read({"GameCore_Media_GFX_exitApp.png"}).value();
    platform.network().reply("/pics/", png);
    // A header that claims 400 million pixels in a file of about a kilobyte: the limit on bytes
    // lets it pass, so the one on pixels has to catch it before it is decoded.
    platform.network().reply("huge.png", pngHeader(20'000, 20'000) + std::string(1000, '\0'));
    std::string page = R"(<body><img src="huge.png"><p>Halls</p>)";
    for (int picture = 0; picture < 40; ++picture) {
        page += fmt::format(R"(<img src="pics/{}.png">)", picture);
    }
    platform.network().reply("page.html", page);
    auto view = addView();
    view->load("http://host/page.html");
    platform.advanceFrames(4);

    // The huge picture comes first in the page and counts too: with these 31, the view asks for 32
    // pictures, and the last 9 of the 40 are not fetched.
    EXPECT_EQ(platform.network().requestsTo("/pics/").size(), 31U);
    EXPECT_FALSE(platform.showsPicture("huge.png"));
    EXPECT_TRUE(platform.showsPicture("pics/0.png"));
    EXPECT_TRUE(platform.showsText("Halls"));
    EXPECT_THAT(platform.network().requestsTo("huge.png").at(0).maxReplyBytes, testing::Le(1'000'000U));
    // One file for each small picture. The refused one leaves none behind.
    EXPECT_EQ(webCache().size(), 31U);

    // The files go with the view, which lives until both the stage and the test have let go of it.
    view->removeSelf();
    view.reset();
    EXPECT_THAT(webCache(), testing::IsEmpty());
}

TEST_F(WebViewTest, ExtremeStyleValuesAndTheLongestWordAreDrawnWithoutHarm) {
    const std::string word(1500, 'M');
    const auto view = addView();
    // The lengths are just below the largest 32-bit int, 2147483647. Converting 2000000000 points
    // to pixels, at 4/3 each, already goes past it, as does adding two such lengths.
    view->showHtml(fmt::format(R"(<body><p><a href="response!1*2!{0}">{0}</a></p>
        <div style="width:100px;height:100px;background:url(pics/x.png) 2000000000px 2000000000px"></div>
        <p>Placed</p><p style="font-size:2000000000pt;margin-left:-2000000000px">Wide</p>
        <p style="font-size:2000000000px">Huge</p></body>)",
                               word),
                   "http://host/");
    platform.advanceFrames(1);
    EXPECT_TRUE(platform.showsText(word));
    EXPECT_TRUE(platform.showsText("Placed"));
    // Laying out does not draw. Values that pass the layout can still do harm here, where sizes
    // and positions are put to use.
    EXPECT_NO_THROW(platform.render());
    platform.tapText(word);
    platform.advanceFrames(2);
    // The address comes back whole, with all 1500 letters. It is the only entry, so showHtml() did
    // not ask the owner.
    EXPECT_THAT(navigations, ElementsAre("http://host/response!1*2!" + word));
}

/// The largest pages of each kind that the bounds let through.
std::vector<std::string> largestPages() {
    // The table has 59 rows of one row element and nine cells, which makes 591 elements with the
    // table itself. The other pages come close to the bounds on elements, words and bytes: 65003
    // bytes still fit, as 64 kB are 65536.
    std::string cells = "<table>";
    for (int row = 0; row < 59; ++row) {
        cells += "<tr>" + repeated("<td>Hall 12", 9);
    }
    return {cells + "</table>", repeated("<div>Casino Hall</div>", 599), "<p>" + repeated("word ", 2999),
            "<p>" + std::string(65'000, 'M')};
}

TEST_F(WebViewTest, TheLargestPagesAreLaidOutAndTheirTypeSetBesideTheFrameLoopAndShown) {
    const auto view = addView();
    // A reference, so the checks at the end read the counts as they stand after all pages.
    const LineSetter::Count& count = platform.letteringCount();
    for (const std::string& page : largestPages()) {
        platform.network().reply("/casinos", page);
        view->load("http://host/casinos");
        for (int frame = 0; frame < 2; ++frame) {
            platform.advanceFrames(1);
            platform.render();
        }
        EXPECT_FALSE(view->isLoading());
        EXPECT_FALSE(platform.showsText("This page cannot be shown."));
        EXPECT_THAT(platform.texts(), testing::Not(testing::IsEmpty()));
        // The page shows whole in its first frame: as it does once everything has settled.
        const Snapshot first = platform.render();
        // Were a picture of a word still on its way after the first frame, it would arrive in
        // these three and change the pixels.
        platform.advanceFrames(3);
        EXPECT_EQ(platform.render().pixels, first.pixels);
    }
    // The frame thread only uploads: every word that the pages measured or set was measured and set by
    // the worker.
    EXPECT_EQ(platform.rulerCount().onFrameThread, 0);
    // The lower limits matter as much as the zeros, which would also hold if nothing had been
    // measured or counted.
    EXPECT_GT(platform.rulerCount().elsewhere, 3000);
    EXPECT_EQ(count.setHere, 0);
    EXPECT_GT(count.setBeside, 0);
}

TEST_F(WebViewTest, UntilAPageIsLaidOutTheViewShowsWhatItShowedBefore) {
    const auto view = addView();
    view->showHtml("<p>Old Hall</p>", "http://host/");
    platform.advanceFrames(1);
    view->showHtml("<p>New Hall</p>", "http://host/");
    // Markup that is passed in directly is laid out beside the frame loop too. The old page stays
    // until a frame takes over the result, so the view does not go blank in between.
    EXPECT_TRUE(view->isLoading());
    EXPECT_TRUE(platform.showsText("Old Hall"));
    platform.advanceFrames(1);
    EXPECT_FALSE(view->isLoading());
    EXPECT_TRUE(platform.showsText("New Hall"));
    EXPECT_FALSE(platform.showsText("Old Hall"));
}

TEST_F(WebViewTest, ANewerNavigationAbandonsALayoutUnderWay) {
    platform.network().reply("/first", repeated("<div>First Hall</div>", 599));
    platform.network().reply("/second", "<p>Second Hall</p>");
    const auto view = addView();
    view->load("http://host/first");
    platform.advanceFrames(1);  // the first page has come, and is being laid out
    view->load("http://host/second");
    bool isFirstShown = false;
    for (int frame = 0; frame < 10; ++frame) {
        platform.advanceFrames(1);
        // Looked for after every frame, since a first page that flashed up and was then replaced
        // would escape a check at the end.
        isFirstShown = isFirstShown || platform.showsText("First Hall");
    }
    EXPECT_FALSE(isFirstShown);
    EXPECT_TRUE(platform.showsText("Second Hall"));
}

TEST_F(WebViewTest, ClosingTheViewAbandonsALayoutUnderWay) {
    auto view = addView();
    view->showHtml("<p>" + repeated("word ", 2999), "http://host/");
    // Closed before any frame could take over the layout. The frames that follow must not bring
    // its result to the stage.
    view->removeSelf();
    view.reset();
    platform.advanceFrames(3);
    EXPECT_THAT(platform.texts(), testing::IsEmpty());
}

TEST_F(WebViewTest, ClosingTheViewWaitsForNoWorkUnderWay) {
    // One measurement that takes far longer than a player waits for a screen to close, as a parser busy
    // with a page does, which nothing can break into.
    constexpr auto STUCK = std::chrono::seconds(20);
    platform.rulerCount().delay = STUCK;
    auto view = addView();
    view->showHtml("<p>Stuck", "http://host/");
    // Waits until the worker is inside the long measurement. Closing any earlier could find the
    // work not yet begun, and the test would prove nothing.
    while (platform.rulerCount().elsewhere == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto closing = std::chrono::steady_clock::now();
    view->removeSelf();
    view.reset();
    platform.advanceFrames(2);
    // A view that waited for its worker would need nearly the whole 20 seconds to close. Half of
    // that leaves slow machines plenty of room.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, STUCK / 2);
}

TEST_F(WebViewTest, APageThatTakesTooLongToLayOutIsRefused) {
    // Each word takes a millisecond to measure: the page would take some seconds.
    platform.rulerCount().delay = std::chrono::milliseconds(1);
    const auto view = addView();
    // With 2999 words the page keeps within the bound on words, so the time it takes is what
    // refuses it.
    view->showHtml("<p>" + repeated("word ", 2999), "http://host/");
    platform.advanceFrames(1);
    EXPECT_FALSE(view->isLoading());
    EXPECT_TRUE(platform.showsText("This page cannot be shown."));
    EXPECT_TRUE(platform.showsText("The page takes too long to lay out."));
}

// A relative path starts from the folder of the page and drops the page's query and fragment,
// while a bare fragment keeps the query. In "../up/./page.html", the two dots remove CasinoFinder
// and the single dot vanishes. An address that starts with two slashes takes over the scheme
// alone, so the port 80 is gone, and one with its own scheme is left as it is.
TEST(WebViewResolveTest, MakesLinksWholeAgainstThePage) {
    const std::string base = "http://host:80/quenzy/app/CasinoFinder/index.php?latitude=1#top";
    struct Row {
        const char* href;
        const char* whole;
    };
    for (const Row& row :
         std::vector<Row>{{"index.php?x=1", "http://host:80/quenzy/app/CasinoFinder/index.php?x=1"},
                          {"?x=1", "http://host:80/quenzy/app/CasinoFinder/index.php?x=1"},
                          {"#end", "http://host:80/quenzy/app/CasinoFinder/index.php?latitude=1#end"},
                          {"../up/./page.html", "http://host:80/quenzy/app/up/page.html"},
                          {"/support/EULA.html", "http://host:80/support/EULA.html"},
                          {"//other/x", "http://other/x"},
                          {"https://else.example/a", "https://else.example/a"},
                          {"mailto:someone@example.org", "mailto:someone@example.org"}}) {
        EXPECT_EQ(WebView::resolve(base, row.href), row.whole) << row.href;
    }
}

}  // namespace
}  // namespace quenzy::test
