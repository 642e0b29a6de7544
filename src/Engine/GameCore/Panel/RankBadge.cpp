/*
 * Shows the rank known at construction and replaces the text at each `LeaderboardUpdate`. The
 * plate and the text are separate children of the parent, so `tuck` has to fade both.
 */
#include "Engine/GameCore/Panel/RankBadge.hpp"

#include "Services/Online/Leaderboard.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr TextStyle RANK_STYLE{.font = Font::Helvetica, .size = 18, .embossed = true};
constexpr Vec2 RANK_CORNER{110, 35};
constexpr float RANK_WIDTH = 66;
constexpr float PLATE_ALPHA = 0.8F;
constexpr Millis TUCK_TIME = 200ms;

}  // namespace

RankBadge::RankBadge(Group& parent, const std::string& picture)
    : plate_(MemoryManager::newImage(parent, picture)),
      rank_(parent.make<Text>(Leaderboard::rank(), RANK_STYLE)) {
    plate_->setAlpha(PLATE_ALPHA);
    rank_->setName("LeaderboardText");
    rank_->place(Anchor::BOTTOM_RIGHT, RANK_CORNER);
    rank_->setMaxWidth(RANK_WIDTH);
    // Changes the text alone, so a rank that arrives while the badge is tucked away does not bring
    // it back.
    scope_.listen<LeaderboardUpdate>(
        [this](const LeaderboardUpdate& update) { rank_->setText(update.rank); });
}

void RankBadge::tuck(bool tucked) {
    // Each returns to its own resting alpha, 0.8 for the plate and 1 for the text.
    scope_.tween(plate_, {.alpha = tucked ? 0 : PLATE_ALPHA}, TUCK_TIME);
    scope_.tween(rank_, {.alpha = tucked ? 0.0F : 1.0F}, TUCK_TIME);
}

}  // namespace quenzy
