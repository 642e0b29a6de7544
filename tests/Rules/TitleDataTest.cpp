/*
 * Checks what the titles' data turns into once makeRules() has built it: download lists, paytable
 * layout, pay ids and pay amounts. Two tests walk through allTitleData(), so a new title is held
 * to them without a change here, while the others pick titles by key through rulesOf(). The
 * DoublingWildTitle fixture repeats its tests for three named titles and builds the rules afresh
 * for each test.
 */
#include <algorithm>
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

using testing::MatchesRegex;

TEST(TitleData, ManifestsNameEachFileOnceUnderTheTitlesFolder) {
    for (const TitleData& title : allTitleData()) {
        SCOPED_TRACE(title.key);
        const TitleRules rules = title.makeRules();
        const std::string& folder = rules.symbols->folder;
        std::set<std::string> names;
        for (const auto& [name, isSplash] : rules.symbols->downloadContent()) {
            // insert() reports false for a name already in the set, so a file listed twice fails
            // here.
            EXPECT_TRUE(names.insert(name).second) << name;
            // The pattern has to fit the whole name, and \w takes neither slash nor dot, so a file
            // in a subfolder fails.
            EXPECT_THAT(name, MatchesRegex(folder + (isSplash ? "_Splash_DL\\.png"
                                                              : "_Media_(GFX_\\w+\\.png|Audio_\\w+\\.mp3)")));
        }
        // An equality, so it also fails if tarnekh gains a splash picture.
        EXPECT_EQ(names.contains(folder + "_Splash_DL.png"), title.key != "tarnekh");
        EXPECT_EQ(lastNumber(rules.symbols->fillers), rules.reelLogic->regularReels().numberOfReels());
        // IsSubsetOf pairs each element with a different file name, so a reel that uses one file
        // twice would fail as a vector; the set drops the repeats first.
        for (const std::vector<std::string>& reel : rules.symbols->getExtensionSymbols()) {
            EXPECT_THAT(std::set(reel.begin(), reel.end()), testing::IsSubsetOf(names));
        }
    }
    // Fixed counts catch a file lost from a list, which the loop above cannot notice.
    EXPECT_EQ(rulesOf("chezzaro").symbols->downloadContent().size(), 38U);
    EXPECT_EQ(rulesOf("bravlet").symbols->downloadContent().size(), 30U);
}

TEST(TitleData, AskingForAFileThatATitleLacksIsAnError) {
    const TitleRules rules = rulesOf("chezzaro");
    EXPECT_THROW((void)rules.symbols->gameAudio.audio("reelStopWild"), std::out_of_range);
    EXPECT_THROW((void)rules.symbols->gameAudio.image("welcome"), std::out_of_range);
    EXPECT_THROW((void)rules.symbols->gameGraphics.sprite("background"), std::out_of_range);
}

TEST(TitleData, NoValueOfAPaytablePageCoversAnother) {
    constexpr int WIDEST_VALUE = 100;
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        const WintableDefinition& wintable = *rules.wintableDefinition;
        for (const WintableEntry& row : wintable.entry()) {
            // A printed row overlaps itself, so a count of 1 means that no other printed value is
            // near. Two printed rows at the same height with x 80 apart would give 2.
            const auto overlaps = [&](const WintableEntry& other) {
                return other.printed && std::abs(other.x - row.x) < WIDEST_VALUE &&
                       std::abs(other.y - row.y) < wintable.style().fontSize;
            };
            EXPECT_EQ(std::ranges::count_if(wintable.entry(), overlaps), 1)
                << title.key << ' ' << row.id[0].text();
            EXPECT_TRUE(row.x < 800 && row.y > -600 && row.y < 0) << title.key << ' ' << row.id[0].text();
        }
    }
}

// An id runs count, symbol number and multiplier together: 5131 is five of symbol 13 at multiplier
// 1, and 4112 is four of symbol 11 at multiplier 2. A row that pays for several symbols has an id
// for each, compared in stored order, which need not be ascending.
TEST(TitleData, NamesEachPaytableRowByItsCountAndWhatItPaysFor) {
    const auto idsOf = [](std::string_view title, std::string_view name) {
        const TitleRules rules = rulesOf(title);
        std::string ids;
        for (const PayId& id : rules.wintableDefinition->row(name).id) {
            ids += (ids.empty() ? "" : " ") + id.text();
        }
        return ids;
    };
    for (const auto& [title, name, ids] : std::vector<std::array<std::string_view, 3>>{
             {"chezzaro", "fiveSeven", "511"},
             {"chezzaro", "twoCherry", "271"},
             {"chezzaro", "threeScatter", "381"},
             {"bravlet", "threeStar", "391"},
             {"velmorra", "treeWitch", "351"},
             {"velmorra", "fiveLowRoyals", "561 5131"},
             {"quimbly", "treeIgloo", "351"},
             {"quimbly", "fourHighRoyals", "481 491"},
             {"sablinor", "twoNine", "221"},
             {"sablinor", "twoScatter", "291"},
             {"tarnekh", "fiveTarnekh", "5121"},
             {"tarnekh", "fourScarabWithWild", "4112"},
             {"tazzuko", "fiveHighRoyals", "561 511"},
             {"ostrevin", "threeLowRoyals", "331 311 321"},
         }) {
        EXPECT_EQ(idsOf(title, name), ids) << title << ' ' << name;
    }
    // Rows are found by their exact key, and velmorra's is spelled treeWitch.
    EXPECT_THROW((void)rulesOf("velmorra").wintableDefinition->row("threeWitch"), std::out_of_range);
}

class DoublingWildTitle : public testing::TestWithParam<const char*> {
protected:
    [[nodiscard]] std::int64_t pay(int count, const SymbolEntry& symbol, int multi = 1) const {
        return rules_.wintableDefinition->betMulti({count, symbol.num, multi});
    }

    // GoogleTest sets the parameter before it builds the fixture, so GetParam() already works in a
    // member initializer.
    TitleRules rules_ = rulesOf(GetParam());
};

TEST_P(DoublingWildTitle, PaysRiseWithTheCountAndTheWildDoublesThem) {
    for (const SymbolEntry& symbol : rules_.symbols->symbols) {
        SCOPED_TRACE(symbol.key);
        // A scatter has to pay from two on, the other symbols from three.
        EXPECT_GT(pay(symbol.scatter ? 2 : 3, symbol), 0);
        for (int count = 2; count <= MAX_REELS; ++count) {
            EXPECT_TRUE(count == 2 || pay(count, symbol) > pay(count - 1, symbol));
            // Wilds and scatters have no doubled pay. Another symbol may pay 0 for a count of 2,
            // and then 0 equals 2 * 0.
            EXPECT_EQ(pay(count, symbol, 2), symbol.wild || symbol.scatter ? 0 : 2 * pay(count, symbol));
        }
    }
}

TEST_P(DoublingWildTitle, EveryPictureSymbolPaysMoreThanAnyCard) {
    const std::set<std::string> cards{"nine", "ten", "jack", "queen", "king", "ace"};
    for (const SymbolEntry& picture : rules_.symbols->symbols) {
        // The wild is neither scatter nor card, so it is compared as a picture too.
        if (picture.scatter || cards.contains(picture.key)) {
            continue;
        }
        for (const std::string& card : cards) {
            for (int count = 3; count <= MAX_REELS; ++count) {
                EXPECT_GT(pay(count, picture), pay(count, rules_.symbols->symbolMap(card))) << picture.key;
            }
        }
    }
}

// The lambda puts the title key into the test name in place of an index, so keys here must be
// unique and hold only characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(TitleData, DoublingWildTitle, testing::Values("sablinor", "tarnekh", "tazzuko"),
                         [](const auto& title) { return title.param; });

}  // namespace
}  // namespace quenzy::test
