#pragma once

#include "Platform/Core/Scope.hpp"
#include "Services/Online/Promotion.hpp"

namespace quenzy {

struct ListedPromotion;

/// Fetches the promotions that the game server has for this platform, with their pictures, and runs them.
class PromotionsManager : public Singleton<PromotionsManager> {
public:
    void startUpdateData();
    /// Those whose picture is there. The list only grows.
    const std::vector<Promotion>& getReadyPromotions() const { return promotions_; }
    static Promotion createTournamentButtonPromotion();

    void runPromotion(const PromotionInfo& info);

private:
    /// Readies the promotions listed for this platform, as many as are prepared: those whose picture is
    /// here at once, the others once it has been downloaded. Cached pictures that none of them names go.
    void updatePromotionsForPlatform(const std::vector<ListedPromotion>& listed);
    void download(const ListedPromotion& listed);
    void addReadyPromotion(const Promotion& promotion);

    void ask(const std::string& title, const std::string& question, std::function<void()> onYes);
    void act(const PromotionInfo& info);
    void offerStore(const PromotionInfo& info);

    std::vector<Promotion> promotions_;
    /// What the pictures of the ready promotions take in the caches folder.
    std::uintmax_t cachedBytes_ = 0;
    Scope scope_;
};

}  // namespace quenzy
