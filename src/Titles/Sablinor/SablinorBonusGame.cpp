/*
 * Runs the chest bonus from the first slide of the banner to the last. `start` brings the banner
 * in, `showChoices` sets out closed chests, and the first pick asks for an award, which comes back
 * through `showAnimatedWin`. From there each step hands on to the next by a callback:
 * `openPicked`, `openOthers`, `offerOk`, `closeChests`, `slideAway`, and then `reportOver`. The
 * steps share `picked_` and `corners_`, so `showChoices` and a pick must come before an award.
 * Tweens and touches live in `scope_` and sprite endings also in `endings_`, so that `deleteDGs`
 * can stop a reveal halfway.
 */
#include "Titles/Sablinor/SablinorBonusGame.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/System/Random.hpp"
#include "Services/Util/Animations.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Titles/Common/PlayThen.hpp"

namespace quenzy {
namespace {

constexpr Vec2 BANNER_TOP{400, 0};
// Extra distance beyond the edge of the stage, for the banner above it and the OK button below it
// while they are out of sight.
constexpr float BANNER_CLEARANCE = 20;
constexpr Millis SLIDE_TIME = 500ms;

/// The chests of the sheet are drawn to the cell, half a point in from its corner.
constexpr Vec2 CHEST_INSET{0.5F, 0.5F};
// Measured from the inset corner that `corners_` keeps. A cell at {100, 200} is kept as {100.5,
// 200.5}, which puts the chest's centre at {163, 263} and its pearl at {160, 256.5}.
constexpr Vec2 CELL_CENTRE{62.5F, 62.5F};
/// Where the pearl lies in the open chest, from the chest's centre.
constexpr Vec2 PEARL_OFFSET{-3, -6.5F};
constexpr Millis MUSIC_FADE = 100ms;
constexpr Millis AMOUNT_FADE_IN = 2000ms;
constexpr Millis AMOUNT_FADE_OUT = 300ms;
constexpr float OK_Y = 560;

// Chest and pearl sprites must both know these two names, because `playAll` plays one name on a
// mixed list of them.
constexpr std::string_view OPEN = "symbolOpen";
constexpr std::string_view CLOSE = "symbolClose";

/// What the chests that were not picked show: the draw leans towards the smaller amounts.
constexpr std::array RAND_TABLE{10, 10, 10, 10, 15, 15, 15, 15, 15, 20, 20, 20, 20, 25, 25, 25, 30, 30};

// What it takes to show one number of games: the sheet of its pearl, and its picture for the
// picked chest and for any other.
struct Amount {
    int games;
    std::string_view pearl;
    std::string_view picked;
    std::string_view other;
};

// Every amount in RAND_TABLE needs a row here, or `amountOf` throws while the other chests are
// being filled.
constexpr std::array AMOUNTS{
    Amount{10, "winAnimationPearlGold", "bonusGame10R", "bonusGame10G"},
    Amount{15, "winAnimationPearlGreen", "bonusGame15R", "bonusGame15G"},
    Amount{20, "winAnimationPearlPink", "bonusGame20R", "bonusGame20G"},
    Amount{25, "winAnimationPearlBlue", "bonusGame25R", "bonusGame25G"},
    Amount{30, "winAnimationPearlBlack", "bonusGame30R", "bonusGame30G"},
};

// Matches the number exactly and does not round: 15 finds the green pearl, while 12 throws. An
// award therefore has to be one of the amounts listed above.
const Amount& amountOf(int games) {
    const auto* const found = std::ranges::find(AMOUNTS, games, &Amount::games);
    if (found == AMOUNTS.end()) {
        throw std::invalid_argument("no chest holds " + std::to_string(games) + " feature games");
    }
    return *found;
}

/// The first half of each sheet opens, the second closes.
std::vector<FrameSequence> chestSequences() {
    return {{std::string(OPEN), {1, 2, 3, 4, 5}, 500ms, 1}, {std::string(CLOSE), {6, 7, 8, 9, 10}, 500ms, 1}};
}

// The pearl's closing starts again from frame 5, on which its opening ends, while the chest's
// closing goes on to a frame of its own. Both last 500 ms, so the two sprites keep step.
std::vector<FrameSequence> pearlSequences() {
    return {{std::string(OPEN), {1, 2, 3, 4, 5}, 500ms, 1}, {std::string(CLOSE), {5, 6, 7, 8, 9}, 500ms, 1}};
}

void play(Sprite& sprite, std::string_view sequence) {
    sprite.setSequence(sequence);
    sprite.play();
}

}  // namespace

SablinorBonusGame::SablinorBonusGame(const SymbolSet& symbols, VerticalScroll& scrollView)
    : symbols_(symbols), media_(symbols.bonusGame), scrollView_(scrollView), files_(symbols) {}

// The class is final, so this virtual call reaches its own `clear`, while the members that it
// empties still exist.
SablinorBonusGame::~SablinorBonusGame() {
    clear();
}

void SablinorBonusGame::start() {
    bonusGameDG_ = std::make_shared<Group>();
    bonusGameDG_->make<Image>(files_[symbols_.featureGame.image("featureBanner")])
        ->place(Anchor::TOP_CENTRE, BANNER_TOP);
    const auto banner = bonusGameDG_->make<Image>(picture("bannerBonusGame"));
    banner->place(Anchor::TOP_CENTRE, BANNER_TOP);
    bannerHeight_ = banner->height();
    scrollView_.add(bonusGameDG_.shared(), Layer::bonusGame);
    // Starts wholly above the stage: a banner 100 high begins at -120. `slideAway` takes it back
    // to the same height, which is why `bannerHeight_` is kept.
    bonusGameDG_->setY(-(bannerHeight_ + BANNER_CLEARANCE));
    scope_.tween(bonusGameDG_.shared(), {.y = 0}, SLIDE_TIME, Easing::InOutExpo).then([] { reportOpened(); });
}

// The order of `positions` gives each chest its index, and `picked_` later refers to `corners_` by
// that index. The corners are kept apart from the sprites because they are needed again once the
// closed chests are gone.
void SablinorBonusGame::showChoices(const std::vector<Vec2>& positions) {
    scatterDG_ = std::make_shared<Group>();
    corners_.clear();
    picked_.reset();
    const SpriteDescriptor& closed = media_.sprite("winAnimation");
    for (const Vec2 position : positions) {
        const auto chest = newAnimation(closed, {.baseDir = folderOf(symbols_), .dg = &*scatterDG_});
        chest->place(Anchor::TOP_LEFT, position + CHEST_INSET);
        chest->play();
        corners_.push_back(position + CHEST_INSET);
        // The index is taken after the corner has been added, hence the minus one: the first chest
        // gets 0.
        chestTouches_.push_back(
            scope_.onTouch(*chest, [this, index = corners_.size() - 1](const Touch& touch) {
                if (touch.phase == TouchPhase::ended) {
                    pick(index);
                }
                return true;
            }));
    }
    scrollView_.insert(scatterDG_.shared());
    AudioManager::play(music_, {.loops = LOOP_FOREVER});
}

/// Two touches that end in one frame still pick one chest, because the first takes every chest away
/// before it returns.
void SablinorBonusGame::pick(std::size_t chest) {
    // `picked_` holds off further touches while the award is on its way, and it stays set through
    // the whole reveal.
    if (picked_ || !scatterDG_) {
        return;
    }
    // Has to be set before the award is asked for, because `showAnimatedWin` throws without it.
    picked_ = chest;
    AudioManager::fadeOut(music_, MUSIC_FADE);
    askForAward();
}

void SablinorBonusGame::showAnimatedWin(int won) {
    if (!picked_) {
        throw std::logic_error("SablinorBonusGame: an award came before a chest was picked");
    }
    // Starting the list with the won amount keeps it off the other chests. With 20 won, they can
    // only show 10, 15, 25 and 30.
    std::vector<int> inUse{won};
    std::vector<std::pair<int, Vec2>> shown;
    othersDG_ = std::make_shared<Group>();
    for (std::size_t index = 0; index < corners_.size(); ++index) {
        const Vec2 corner = corners_[index];
        if (index == *picked_) {
            winImage_ = Owned<Node>(std::make_shared<Image>(picture(amountOf(won).picked), corner));
            winImage_->setAlpha(0);
            // The picked pair gets no group, because it opens before the rest and goes into the
            // scroll view by itself.
            const Reveal reveal = makeReveal(won, corner, nullptr, nullptr);
            winChestSprite_ = reveal.chest;
            winPearlSprite_ = reveal.pearl;
        } else {
            const int amount = drawAmountForShow(inUse);
            othersDG_->make<Image>(picture(amountOf(amount).other), corner);
            shown.emplace_back(amount, corner);
        }
    }
    // The closed chests go in the same call that adds their openable doubles below, so no cell is
    // left empty in between.
    deleteScatterDG();

    // The other chests stay in sight, shut on the first frame of their opening, while the picked one
    // opens; only their pearls wait to come out.
    chestDG_ = std::make_shared<Group>();
    pearlDG_ = std::make_shared<Group>();
    pearlDG_->setVisible(false);
    for (const auto& [amount, corner] : shown) {
        others_.push_back(makeReveal(amount, corner, &*chestDG_, &*pearlDG_));
    }

    scrollView_.add(winChestSprite_.shared());
    scrollView_.add(winPearlSprite_.shared());
    scrollView_.add(chestDG_.shared());
    scrollView_.add(pearlDG_.shared());
    scrollView_.insert(winImage_.shared());
    othersDG_->setAlpha(0);
    scrollView_.add(othersDG_.shared());
    openPicked();
}

void SablinorBonusGame::clear() {
    deleteScatterDG();
    deleteDGs();
}

// Cancels the touches before the chests they listen to are let go. `clear` may call it again after
// an award, and then it finds the list already empty.
void SablinorBonusGame::deleteScatterDG() {
    for (const Handle& touch : std::exchange(chestTouches_, {})) {
        touch.cancel();
    }
    scatterDG_.reset();
}

// Endings and tweens are cancelled first, because their callbacks use the nodes that are dropped
// below. Clearing `picked_` means that another award needs a new pick first.
void SablinorBonusGame::deleteDGs() {
    for (const Handle& ending : std::exchange(endings_, {})) {
        ending.cancel();
    }
    scope_.cancelAll();
    othersDG_.reset();
    bonusGameDG_.reset();
    winImage_.reset();
    okButton_.reset();
    pearlDG_.reset();
    chestDG_.reset();
    others_.clear();
    winChestSprite_.reset();
    winPearlSprite_.reset();
    picked_.reset();
}

// Only builds and places the pair on its first frames; playing it is left to `playAll`. The amount
// decides which pearl is used, while the chest is the same for all.
SablinorBonusGame::Reveal SablinorBonusGame::makeReveal(int amount, Vec2 corner, Group* chests,
                                                        Group* pearls) const {
    const Folder folder = folderOf(symbols_);
    Reveal reveal{newAnimationMultipleSequence(media_.sprite("winAnimationOpenChest").sprite, folder,
                                               chestSequences(), chests),
                  newAnimationMultipleSequence(media_.sprite(amountOf(amount).pearl).sprite, folder,
                                               pearlSequences(), pearls)};
    const Vec2 centre = corner + CELL_CENTRE;
    reveal.chest->place(Anchor::CENTRE, centre);
    reveal.pearl->place(Anchor::CENTRE, centre + PEARL_OFFSET);
    return reveal;
}

/// Each amount is shown once: drawn again until it is one that no chest shows yet.
int SablinorBonusGame::drawAmountForShow(std::vector<int>& inUse) const {
    int amount = 0;
    do {
        // The draw runs from 1 to the size of the table, so one is taken off for the index.
        const int entry = Random::between(1, static_cast<int>(RAND_TABLE.size()));
        amount = RAND_TABLE.at(static_cast<std::size_t>(entry - 1));
    } while (std::ranges::count(inUse, amount) > 0);
    inUse.push_back(amount);
    return amount;
}

// The reveal, step by step.

void SablinorBonusGame::openPicked() {
    AudioManager::play(openingSound_);
    playAll({winChestSprite_.shared(), winPearlSprite_.shared()}, OPEN, [this] {
        scope_.tween(winImage_.shared(), {.alpha = 1}, AMOUNT_FADE_IN, Easing::InExpo);
        playThen(scope_, openedSound_, [this] { openOthers(); });
    });
}

void SablinorBonusGame::openOthers() {
    // The pearls were hidden so as not to lie on shut chests; they have to show before their
    // sequence begins.
    pearlDG_->setVisible(true);
    AudioManager::play(openingSound_);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const Reveal& reveal : others_) {
        sprites.push_back(reveal.chest);
        sprites.push_back(reveal.pearl);
    }
    playAll(sprites, OPEN, [this] {
        scope_.tween(othersDG_.shared(), {.alpha = 1}, AMOUNT_FADE_IN, Easing::InExpo).then([this] {
            offerOk();
        });
    });
}

// The button starts below the stage and takes touches only after it has come to rest, so the
// reveal cannot be ended while it is still rising.
void SablinorBonusGame::offerOk() {
    okButton_ = Owned<Node>(std::make_shared<Image>(picture("okButton")));
    const float below = Stage::HEIGHT + okButton_->height() + BANNER_CLEARANCE;
    okButton_->place(Anchor::CENTRE, {Stage::WIDTH / 2, below});
    scrollView_.add(okButton_.shared(), Layer::bonusGameOkButton);
    scope_.tween(okButton_.shared(), {.y = OK_Y}, SLIDE_TIME, Easing::InOutExpo).then([this] {
        okTouch_ = scope_.onTouch(*okButton_, [this](const Touch& touch) {
            if (touch.phase == TouchPhase::ended) {
                closeChests();
            }
            return true;
        });
    });
}

void SablinorBonusGame::closeChests() {
    // Cancelled first, so that a second touch cannot start the closing again while the chests are
    // still shutting.
    okTouch_.cancel();
    playAll(allSprites(), CLOSE, [this] { slideAway(); });
}

void SablinorBonusGame::slideAway() {
    winChestSprite_.reset();
    winPearlSprite_.reset();
    chestDG_.reset();
    pearlDG_.reset();
    // The group alone does not hold these sprites: `others_` shares them, so it has to be emptied
    // as well.
    others_.clear();
    // The amounts fade in 300 ms and the slides take 500 ms, so they have gone by the time the
    // banner's slide reports the end.
    for (const auto& amount : {winImage_.shared(), std::shared_ptr<Node>(othersDG_.shared())}) {
        scope_.tween(amount, {.alpha = 0}, AMOUNT_FADE_OUT, Easing::InOutExpo);
    }
    const float below = Stage::HEIGHT + okButton_->height() + BANNER_CLEARANCE;
    scope_.tween(okButton_.shared(), {.y = below}, SLIDE_TIME, Easing::InOutExpo);
    scope_
        .tween(bonusGameDG_.shared(), {.y = -(bannerHeight_ + BANNER_CLEARANCE)}, SLIDE_TIME,
               Easing::InOutExpo)
        .then([this] { reportOver(); });
}

/// A sprite tells of the end of every sequence it plays, so each wait is let go once it is over.
void SablinorBonusGame::playAll(const std::vector<std::shared_ptr<Sprite>>& sprites,
                                std::string_view sequence, const std::function<void()>& next) {
    struct Wait {
        std::size_t left;
        std::vector<Handle> endings;
    };
    const auto wait = std::make_shared<Wait>(Wait{sprites.size(), {}});
    for (const std::shared_ptr<Sprite>& sprite : sprites) {
        wait->endings.push_back(sprite->onEnded(scope_.bind([wait, next] {
            if (--wait->left == 0) {
                // Let go before `next` runs, or the picked chest's later closing would still count
                // in the wait for its opening.
                for (const Handle& ending : wait->endings) {
                    ending.cancel();
                }
                next();
            }
        })));
        // A second hold on the same ending, through which `deleteDGs` can cancel a wait that has
        // not finished.
        endings_.push_back(wait->endings.back());
        play(*sprite, sequence);
    }
}

// The picked pair and all the others in one list, so that `closeChests` goes on after a single
// wait.
std::vector<std::shared_ptr<Sprite>> SablinorBonusGame::allSprites() const {
    std::vector<std::shared_ptr<Sprite>> sprites{winChestSprite_.shared(), winPearlSprite_.shared()};
    for (const Reveal& reveal : others_) {
        sprites.push_back(reveal.chest);
        sprites.push_back(reveal.pearl);
    }
    return sprites;
}

}  // namespace quenzy
