#pragma once

#include "Engine/GameCore/TitlePages.hpp"
#include "Engine/Reels/ReelHandlerMath.hpp"
#include "Engine/Reels/ReelsMessage.hpp"
#include "Platform/Time/Timeline.hpp"
#include "Rigging/BuiltContent.hpp"
#include "Support/ServicesFixture.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::test {

/// Notes the messages of one class, and when they came.
template <typename Message>
class Inbox {
public:
    using Id = typename Message::Id;

    explicit Inbox(Headless& platform) : platform_(platform) {
        scope_.listen<Message>([this](const Message& message) { ids_.push_back(message.id); });
    }

    /// Those that have come since it was last asked.
    std::vector<Id> take() { return std::exchange(ids_, {}); }

    /// Plays on until this message has come, and answers the milliseconds that it took.
    double timeUntil(Id id) {
        const Millis start = Timeline::now();
        platform_.advanceUntil([&] { return std::erase(ids_, id) > 0; });
        return (Timeline::now() - start).count();
    }

private:
    Headless& platform_;
    std::vector<Id> ids_;
    Scope scope_;
};

/// A time that ends in the frame in which so many milliseconds are up.
inline auto lasts(double milliseconds) {
    return testing::AllOf(testing::Ge(milliseconds - 0.01), testing::Lt(milliseconds + 16.6));
}

/// Chezzaro's pages with nothing on them, for testing one of a title's components without its state machine.
class TitlePageFixture : public ServicesFixture {
protected:
    /// Per reel the first letters of its three symbols, from the top; '7' is the seven and 's' the scatter.
    using Window = std::vector<std::string>;

    TitlePageFixture() {
        // Where the panel's veil would be, above which the win frames go.
        pages.verticalScroll().add(std::make_shared<Group>(), Layer::backgroundRect);
        platform.advance(2s);
    }

    const SymbolEntry& symbol(char letter) const {
        const auto matches = [letter](const SymbolEntry& one) {
            return (one.key == "seven" ? '7' : one.key.front()) == letter;
        };
        return *std::ranges::find_if(symbols.symbols, matches);
    }

    Finals finalsOf(const Window& window) const {
        Finals finals;
        for (const std::string& reel : window) {
            finals.addReel({&symbol('p'), {&symbol(reel[0]), &symbol(reel[1]), &symbol(reel[2])}});
        }
        return finals;
    }

    ReelHandlerMath makeReels(Anticipation anticipation = {}) {
        return {symbols, *rules.reelLogic, pages.verticalScroll(), res, options, anticipation};
    }

    /// The pictures in sight whose file name holds `part`, bottom to top.
    static std::vector<std::shared_ptr<Node>> inSight(std::string_view part) {
        auto nodes = nodesInSight();
        std::erase_if(nodes, [part](const auto& node) {
            return pictureOf(*node).value_or("").find(part) == std::string::npos;
        });
        return nodes;
    }

    static TitleRules installedChezzaro() {
        TitleRules chezzaro = titleData("chezzaro").makeRules();
        const BuiltContent install(bakedContent());
        install(*chezzaro.symbols);
        return chezzaro;
    }

    const TitleRules rules = installedChezzaro();
    const SymbolSet& symbols = *rules.symbols;
    const GameCoreRes res;
    OptionSettings options;
    TitlePages pages{symbols, TitlePages::BAR_GROUND};
    Inbox<ReelsMessage> reelsMessages{platform};
};

}  // namespace quenzy::test
