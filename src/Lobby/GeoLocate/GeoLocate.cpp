/*
 * Runs the casino finder as a chain in which each step starts the next: the slide-in ends in a
 * network check, then the map is made, two seconds later the position is read or a country takes
 * its place, and after that the page loads. From then on the links followed on the page decide
 * what the lines and the map show. The state of one showing sits in `screen_`. What waits for the
 * network, the clock or an alert is bound to `pending_`, which closing resets first, so that no
 * late answer works on a screen that is going away.
 */
#include "Lobby/GeoLocate/GeoLocate.hpp"

#include <fmt/format.h>

#include "Lobby/GeoLocate/CountryFinder.hpp"
#include "Lobby/GeoLocate/GeoLocateMessage.hpp"
#include "Platform/Net/Http.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Device.hpp"
#include "Platform/Ui/Dialogs.hpp"
#include "Services/Globals.hpp"
#include "Services/Online/UnreachableAlert.hpp"

namespace quenzy {
namespace {

constexpr float LINES_AXIS = 260;
constexpr float FIRST_LINE_Y = 28;
/// How wide a line may be: from beside the exit button in the corner to as far on the other side.
constexpr float LINE_ROOM = 2 * (LINES_AXIS - 60);
// The five lines are centred at y = 28, 55, 82, 109 and 136, above the button at 188.
constexpr float LINE_STEP = 27;
constexpr float OPEN_BUTTON_Y = 188;
constexpr Color JACKPOT_GOLD{228, 202, 66};
constexpr Rect MAP_AREA{0, 220, 520, 380};
constexpr Rect PAGE_AREA{550, 0, 250, 600};
constexpr Millis POSITION_DELAY = 2000ms;
constexpr Millis CLOSE_DELAY = 100ms;
/// Around the map's default centre, before the position is known.
constexpr double FIRST_SPAN = 8;
constexpr double COUNTRY_SPAN = 1;
constexpr double FRAME_MARGIN = 1.1;

constexpr std::array<const char*, 5> FIRST_LINES{"Please select a casino", "on the right side", " ", " ",
                                                 " "};

// Up to 14 significant digits without trailing zeros, so 52.5 stays "52.5". Very small values come
// out with an exponent.
std::string number(double value) {
    return fmt::format("{:.14g}", value);
}

// The steps must run from the longest to the shortest, since the first one exceeded wins. With
// {45, 0.6} and {35, 0.8}, a length of 50 gives 0.6, 40 gives 0.8, and 35 still gives 1.
float scaleForLength(std::size_t length, std::initializer_list<std::pair<std::size_t, float>> steps) {
    for (const auto& [longerThan, scale] : steps) {
        if (length > longerThan) {
            return scale;
        }
    }
    return 1;
}

}  // namespace

std::optional<std::string> GeoLocate::translateCountryName(std::string_view code) {
    return CountryFinder().findCountryName(code);
}

void GeoLocate::showGeoLocate(const GameCoreFiles& gameCoreRes) {
    // On a second showing, the waiting callbacks go before the screen that they work on, and the
    // new screen gets a scope of its own.
    pending_.reset();
    screen_.reset();
    pending_.emplace();
    build(gameCoreRes);
}

void GeoLocate::build(const GameCoreFiles& gameCoreRes) {
    Overlay::Setup setup{
        .background = gameCoreRes.geoLocate.background,
        .closeDelay = CLOSE_DELAY,
        .onOpened = [this] { checkNetworkConnection(); },
        // The map and the page go at once, and nothing that still waits may bring them back.
        .onClosing =
            [this] {
                pending_.reset();
                // Map and page are absent if the player closes before the chain has reached them.
                if (screen_->map) {
                    screen_->map->removeSelf();
                }
                if (screen_->page) {
                    screen_->page->removeSelf();
                }
            },
        .onClosed =
            [this] {
                // The screen goes before the message, so whoever receives it finds `isOpen()`
                // already false.
                screen_.reset();
                GeoLocateMessage::dispatchMessage(GeoLocateMessage::Id::geoLocateClose);
            },
    };
    screen_.emplace(gameCoreRes, std::move(setup));
    Group& group = screen_->overlay.group();

    // Made at the origin and then centred, so that the layout does not depend on the picture's
    // size.
    const auto open =
        screen_->overlay.addButton(gameCoreRes.geoLocate.buttonOpenInMaps, {}, [this] { openInMaps(); });
    open->place(Anchor::CENTRE, {LINES_AXIS, OPEN_BUTTON_Y});
    for (std::size_t line = 0; line < FIRST_LINES.size(); ++line) {
        const bool isName = line == 0;
        const TextStyle style{.font = isName ? Font::SystemBold : Font::System,
                              .size = isName ? 22.0F : 18.0F,
                              .color = line == 4 ? JACKPOT_GOLD : WHITE};
        auto& text = screen_->description.at(line);
        text = group.make<Text>(FIRST_LINES.at(line), style);
        text->place(Anchor::CENTRE, {LINES_AXIS, FIRST_LINE_Y + LINE_STEP * static_cast<float>(line)});
    }
}

void GeoLocate::closeGeoLocate() {
    if (screen_) {
        screen_->overlay.close();
    }
}

void GeoLocate::checkNetworkConnection() {
    Http::getInstance().checkReachability(
        Globals::server().host, pending_->bind([this](const Reachability& reachability) {
            if (reachability.isReachable) {
                showMap();
            } else {
                // Any answer to the alert closes the finder, also one that names no button.
                Dialogs::getInstance().showAlert(
                    unreachableAlert(), pending_->bind([this](std::optional<int>) { closeGeoLocate(); }));
            }
        }));
}

void GeoLocate::showMap() {
    const AppSettings& settings = Globals::settings();
    // The outline reader is handed over here, so this step is for one run per screen.
    screen_->map =
        screen_->overlay.group().make<MapView>(MapView::Options{.area = MAP_AREA,
                                                                .outlinesRead = std::move(screen_->outlines),
                                                                .userPosition = settings.userPosition});
    screen_->map->setRegion(settings.mapCentre, FIRST_SPAN, FIRST_SPAN);
    // Kept for two uses: the wording of the alert in `locate()` and the lookup in `useCountry()`.
    // A code without a name becomes "WORLD".
    screen_->countryName = translateCountryName(Device::getInstance().facts().country).value_or("WORLD");
    pending_->after(POSITION_DELAY, [this] { locate(); });
}

void GeoLocate::locate() {
    const std::optional<GeoPoint> position = screen_->map->userPosition();
    // Exactly 0 on either axis is taken for an unknown position, just like a missing one.
    if (position && position->latitude != 0 && position->longitude != 0) {
        screen_->current = *position;
        screen_->map->setCentre(*position, true);
        openWebPopUp();
        return;
    }
    const Alert alert{"Orvalt Quenzy",
                      fmt::format("Could not determine your current GPS location. Using {} as location.",
                                  screen_->countryName),
                      {"OK", "Try Again"}};
    Dialogs::getInstance().showAlert(alert, pending_->bind([this](std::optional<int> button) {
        // Buttons count from 1, so 2 is "Try Again", which reads the position anew and may end in
        // the same alert. "OK" and an alert left without a choice both fall back to the country.
        if (button == 2) {
            locate();
        } else {
            useCountry();
        }
    }));
}

void GeoLocate::useCountry() {
    // Tells `showCasino()` that `current` is not where the player is, so that it does not frame
    // the two together.
    screen_->noLocation = true;
    // If the map does not find the name, the default point is used, and the page is still opened.
    screen_->current = screen_->map->lookUpCountry(screen_->countryName).value_or(GeoPoint{});
    screen_->map->setRegion(screen_->current, COUNTRY_SPAN, COUNTRY_SPAN, true);
    openWebPopUp();
}

void GeoLocate::openWebPopUp() {
    // The address is built from `current`, which `locate()` or `useCountry()` must have set
    // before.
    const std::string url = Globals::server().appUrl(
        fmt::format("CasinoFinder/index.php?latitude={}&longitude={}", number(screen_->current.latitude),
                    number(screen_->current.longitude)));
    screen_->page = screen_->overlay.group().make<WebView>(WebView::Options{
        .area = PAGE_AREA, .hasBackground = false, .onNavigation = [this](const std::string& target) {
            // Links are the page's way to report a choice. One that names a casino updates the
            // lines and the map; any other leaves them as they are.
            if (const auto casino = CasinoSelection::read(target)) {
                showCasino(*casino);
            }
            return true;
        }});
    screen_->page->load(url);
}

void GeoLocate::showCasino(const CasinoSelection& casino) {
    screen_->urlRequest = fmt::format("https://{}/maps?q={},{}", Globals::settings().mapHost,
                                      number(casino.point.latitude), number(casino.point.longitude));
    for (std::size_t line = 0; line < casino.lines.size(); ++line) {
        screen_->description.at(line)->setText(casino.lines.at(line));
    }
    // The scales must be set from the full texts, before the cutting: the cut measures against
    // them, and a shortened text could land on another step.
    adjustTextScale();
    // The lines come from the page, which may make them any length: each is cut to its room.
    for (const auto& line : screen_->description) {
        const TextStyle& style = line->style();
        // The room in unscaled units: the 400 that a line has on screen let a text at scale 0.8
        // measure 500.
        const float room = LINE_ROOM / line->xScale();
        line->setText(Text::fitted(line->text(), room, [&](std::string_view piece) {
            return Textures::getInstance().measureLine(std::string(piece), style.font, style.size);
        }));
    }

    MapView& map = *screen_->map;
    // A new choice replaces the pin of the one before.
    map.removeAllMarkers();
    // Titled as the lines show them, cut to their room.
    map.addMarker({casino.point, screen_->description.at(0)->text(), screen_->description.at(1)->text()});
    // Without the player's position there is nothing to frame, so the map keeps its span and just
    // moves to the casino.
    if (screen_->noLocation) {
        map.setCentre(casino.point, true);
        return;
    }
    const GeoPoint& player = screen_->current;
    // With the player at 50, 8 and the casino at 52, 10, the centre is 51, 9 and both spans are
    // 2.2, which leaves 0.1 beyond each point.
    const GeoPoint middle{(casino.point.latitude + player.latitude) / 2,
                          (casino.point.longitude + player.longitude) / 2};
    map.setRegion(middle, std::abs(casino.point.latitude - player.latitude) * FRAME_MARGIN,
                  std::abs(casino.point.longitude - player.longitude) * FRAME_MARGIN, true);
}

/// Long names are narrowed by their length in bytes, as the page gives them.
void GeoLocate::adjustTextScale() {
    // Only the first two lines are narrowed; the other three are just cut. A short text after a
    // long one sets the scale back to 1.
    auto& lines = screen_->description;
    lines.at(0)->setXScale(scaleForLength(lines.at(0)->text().size(), {{45, 0.6F}, {35, 0.8F}}));
    lines.at(1)->setXScale(scaleForLength(lines.at(1)->text().size(), {{50, 0.2F}, {45, 0.4F}, {35, 0.8F}}));
}

void GeoLocate::openInMaps() {
    // Stays empty until the first casino has been shown.
    if (!screen_->urlRequest) {
        Dialogs::getInstance().showAlert(
            {"Orvalt Quenzy", "Please select a casino from the right side first.", {"Ok"}});
        return;
    }
    Device::getInstance().openUrl(*screen_->urlRequest);
}

}  // namespace quenzy
