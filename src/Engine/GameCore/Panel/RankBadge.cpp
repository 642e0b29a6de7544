#include "Engine/GameCore/Panel/RankBadge.hpp"

#include "Services/Online/Leaderboard.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr TextStyle RANK_STYLE{.font = Font::Helvetica, .size = 18, .embossed = true};
constexpr Vec2 RANK_CORNER{110, 35};
constexpr float RANK_WIDTH = 66;

}  // namespace

RankBadge::RankBadge(Group& parent, const std::string& picture)
    : plate_(MemoryManager::newImage(parent, picture)),
      rank_(parent.make<Text>(Leaderboard::rank(), RANK_STYLE)) {
    plate_->setAlpha(0.8F);
    rank_->setName("LeaderboardText");
    rank_->place(Anchor::BOTTOM_RIGHT, RANK_CORNER);
    rank_->setMaxWidth(RANK_WIDTH);
    scope_.listen<LeaderboardUpdate>(
        [this](const LeaderboardUpdate& update) { rank_->setText(update.rank); });
}

}  // namespace quenzy
