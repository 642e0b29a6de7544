/*
 * Puts an empty page on the stage and records the panel's messages, which tests then take out by
 * their ids. The points are the places of the controls, for tapping.
 */
#pragma once

#include <utility>

#include "Engine/GameCore/GamePanel.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Services/GameCoreRes.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {

/// An empty game page for a panel, and an ear for what the panel reports. No state machine answers.
class PanelFixture : public ServicesFixture {
protected:
    using Id = GameUiMessage::Id;
    using Ids = std::vector<Id>;

    static constexpr Vec2 EXIT{35, 560};
    static constexpr Vec2 CREDITS{140, 560};
    static constexpr Vec2 BET{290, 560};
    static constexpr Vec2 TOTAL_BET{410, 560};
    static constexpr Vec2 WIN{560, 560};
    static constexpr Vec2 SPIN{730, 560};
    static constexpr Vec2 REELS{400, 180};
    static constexpr Vec2 RANK_BADGE{30, 20};

    // The background layer gets an empty group before any panel is built.
    PanelFixture() {
        Stage::root()->add(page.getDG());
        page.add(std::make_shared<Group>(), Layer::background);
        scope.listen<GameUiMessage>([this](const GameUiMessage& message) { heard.push_back(message); });
    }

    static Credits stored() { return meters().getCredits(); }

    /// Since this was last asked.
    Ids reports() {
        Ids ids;
        // The exchange hands over the messages and leaves an empty list, so a message is answered
        // once. Its bet has to be read from heard beforehand, as only ids are returned.
        for (const GameUiMessage& message : std::exchange(heard, {})) {
            ids.push_back(message.id);
        }
        return ids;
    }

    Ids reportsAfter(Millis time) {
        platform.advance(time);
        return reports();
    }

    const GameCoreRes res;
    VerticalScroll page;
    std::vector<GameUiMessage> heard;
    // Declared after heard, so the list outlives it.
    Scope scope;
};

}  // namespace quenzy::test
