/*
 * Plays the opening animation as several timed sequences, all started in the constructor, and then
 * makes way for the lobby. The pictures hang in one group, and the sequences meet at `IMPACT`,
 * where the logo's run-up ends and the pyramid starts to move. The last sequence builds the lobby,
 * and the group is dropped a while later.
 */
#include "Lobby/LoadScreen/LoadScreen.hpp"

#include "Lobby/SplashScreen/LobbyView.hpp"
#include "Lobby/SplashScreen/SplashScreen.hpp"
#include "Platform/Scene/Rectangle.hpp"

namespace quenzy {
namespace {

constexpr Vec2 PYRAMID_CENTRE{400, 282};
constexpr Rect COVER_AREA{250, 150, 300, 350};
constexpr Vec2 LOGO_CENTRE{-300, 300};
constexpr Vec2 SECOND_LOGO_CORNER{50, 390};

constexpr Millis UNCOVER_TIME = 1300ms;
constexpr Millis RUN_UP_TIME = 200ms;
/// When the logo strikes the pyramid and pushes it aside.
constexpr Millis IMPACT = UNCOVER_TIME + RUN_UP_TIME;
constexpr Millis PUSH_TIME = 500ms;
constexpr Millis FLASH_TIME = 150ms;
/// Long enough for the lobby to have covered the logos.
constexpr Millis LINGER_TIME = 1000ms;

}  // namespace

LoadScreen::LoadScreen() : group_(Stage::root()->make<Group>()) {
    // The logo animation leaves the lobby's pictures time to be decoded before it is built.
    LobbyView::prefetchPictures(GameCoreFiles());
    const auto files = GameCoreFiles().loadScreen;
    group_->make<Rectangle>(Stage::screenArea());
    const auto pyramid = group_->make<Image>(files.pyramid);
    const auto cover = group_->make<Rectangle>(COVER_AREA);
    const auto logo = group_->make<Image>(files.logo);
    const auto secondLogo = group_->make<Image>(files.secondLogo, SECOND_LOGO_CORNER);
    const auto flash = group_->make<Rectangle>(Stage::screenArea());
    pyramid->setPosition(PYRAMID_CENTRE);
    logo->setPosition(LOGO_CENTRE);
    logo->setAlpha(0);
    secondLogo->setAlpha(0);
    flash->setAlpha(0);

    // The uncovering and the run-up take 1300 + 200 = 1500 ms, which is `IMPACT`. A step added
    // before the push has to be added to that constant too, or the pyramid moves before it is
    // struck.
    scope_.tween(cover, {.y = 0}, UNCOVER_TIME)
        .tween(logo, {.x = 60, .alpha = 1}, RUN_UP_TIME)
        .then([cover] { cover->removeSelf(); })
        .tween(logo, {.x = 280}, PUSH_TIME, Easing::OutExpo);
    scope_.wait(IMPACT).tween(pyramid, {.x = 630}, PUSH_TIME, Easing::OutExpo);
    scope_.wait(IMPACT).tween(flash, {.alpha = 0.8F}, FLASH_TIME).tween(flash, {.alpha = 0}, FLASH_TIME);
    // The lobby is built at 1500 + 200 + 100 + 100 = 1900 ms, when the push has 100 ms left to
    // run.
    scope_.wait(IMPACT + 200ms).tween(secondLogo, {.alpha = 1}, 100ms).wait(100ms).then([this] {
        handOver();
    });
}

// Defined here, where `SplashScreen` is a complete type, because the `unique_ptr` needs that to
// delete it.
LoadScreen::~LoadScreen() = default;

void LoadScreen::handOver() {
    lobby_ = std::make_unique<SplashScreen>();
    lobby_->fadeIn();
    scope_.after(LINGER_TIME, [this] { group_.reset(); });
}

}  // namespace quenzy
