/*
 * Shows a map that can be dragged and zoomed, with pins on top. Its state is a centre in the unit
 * square and a zoom; moves change these and mark the picture stale, and the frame callback then
 * repaints once, however many moves there were. Positions pass through three spaces: the view's
 * local units, the pixels of the canvas as it appears on the stage, and the unit square. The
 * outlines arrive from a reader that is polled on each frame and dropped once it has delivered.
 * Until then the map is only sea.
 */
#include "Platform/Ui/MapView.hpp"

#include <cmath>

#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/Ui/CountryTable.hpp"
#include "Platform/Ui/MapCanvas.hpp"

namespace quenzy {
namespace {

constexpr double TILE = 256;
constexpr double MAX_ZOOM = 14;
constexpr Millis FLIGHT_TIME = 700ms;
/// Mouse wheel notches per doubling.
constexpr double NOTCHES_PER_STEP = 2;
/// A region keeps this far from the edges, in pixels, so that the pins on its rim are whole.
constexpr double PIN_ROOM = 30;

constexpr Color PIN{206, 52, 52};
constexpr Color PIN_RIM{255, 236, 170};
constexpr Color USER_DOT{52, 132, 255};
constexpr Color CALLOUT{255, 250, 238, 240};
constexpr Color CALLOUT_INK{44, 30, 56};
constexpr Color CALLOUT_SUBTLE{110, 92, 120};

/// A pin: a round head on a short stem, standing on its point.
void addPin(Group& pins, Vec2 at, Color head) {
    const auto pin = pins.make<Group>();
    pin->make<Rectangle>(Rect{-1.5F, -14, 3, 14}, PIN_RIM);
    pin->make<Circle>(Vec2{0, -18}, 8.0F, PIN_RIM);
    pin->make<Circle>(Vec2{0, -18}, 6.0F, head);
    pin->make<Circle>(Vec2{-2, -20}, 2.0F, WHITE.faded(0.7F));
    pin->setPosition(at);
}

void addCallout(Group& pins, Vec2 at, const MapView::Marker& marker, Size view) {
    const float viewWidth = view.width;
    constexpr float PADDING = 8;
    const auto callout = pins.make<Group>();
    const auto title = std::make_shared<Text>(marker.title, TextStyle{Font::SystemBold, 15, CALLOUT_INK});
    const auto subtitle =
        std::make_shared<Text>(marker.subtitle, TextStyle{Font::System, 13, CALLOUT_SUBTLE});
    title->setMaxWidth(viewWidth * 0.8F);
    subtitle->setMaxWidth(viewWidth * 0.8F);
    const float width = std::max(title->width(), subtitle->width()) + 2 * PADDING;
    // An empty subtitle adds neither height nor, further down, a node.
    const float height = title->height() + (marker.subtitle.empty() ? 0 : subtitle->height()) + PADDING;
    callout->make<Rectangle>(Rect{-width / 2, -height, width, height}, CALLOUT, 7);
    title->place(Anchor::TOP_CENTRE, {0, -height + PADDING / 2});
    subtitle->place(Anchor::TOP_CENTRE, {0, title->bounds().bottom()});
    callout->add(title);
    if (!marker.subtitle.empty()) {
        callout->add(subtitle);
    }
    // Above the pin's head, or below its point where the top is too near; inside the view as far as it fits.
    const float x = std::clamp(at.x, width / 2, std::max(width / 2, viewWidth - width / 2));
    // The callout's origin is its bottom edge, and the pin's head reaches 26 above the point, so
    // 30 leaves a gap of 4. If there is no room below either, it goes above.
    const bool fitsAbove = at.y - 30 - height >= 0 || at.y + 8 + height > view.height;
    callout->setPosition({x, fitsAbove ? at.y - 30 : at.y + 8 + height});
}

}  // namespace

MapView::MapView(Options options)
    : options_(std::move(options)),
      reader_(options_.outlinesRead ? std::move(options_.outlinesRead)
                                    : std::make_shared<OutlineReader>(options_.outlines)) {
    // Outlines that are already there are in the first picture. Otherwise the frame callback picks
    // them up.
    outlines_ = reader_->take();
    setPosition(options_.area.topLeft());
    const Rect local{0, 0, options_.area.width, options_.area.height};
    setClip(local);
    // An invisible surface over the whole area takes the touches. It lies above the picture, which
    // redraw() inserts at the bottom.
    const auto surface = make<Rectangle>(local, TRANSPARENT);
    pins_ = make<Group>();
    zoom_ = minimumZoom();
    scope_.onTouch(*surface, [this](const Touch& touch) { return this->touch(touch); });
    scope_.listen<WheelTurned>([this](const WheelTurned& turn) {
        if (options_.isZoomEnabled && isShown() && stageBounds().contains(turn.position)) {
            zoomBy(turn.notches / NOTCHES_PER_STEP, fromStage(turn.position));
        }
    });
    scope_.everyFrame([this] {
        takeOutlines();
        // A change of the view's size on the stage needs a new picture too, even if the map has
        // not moved.
        if (isStale_ || canvasSize() != drawnSize_) {
            redraw();
        }
    });
    redraw();
}

void MapView::takeOutlines() {
    if (!reader_) {
        return;
    }
    // Gives nothing while the reading goes on. A missing or damaged file throws here, within the
    // frame callback.
    outlines_ = reader_->take();
    if (outlines_) {
        reader_.reset();
        isStale_ = true;
    }
}

GeoPoint MapView::centre() const {
    return MapOutlines::unproject(centre_);
}

// Measures the area as it appears on the stage, so that the picture is painted at that resolution:
// 300 wide under a scale of 1.5 gives 450. A stretch that is not positive counts as 1.
Size MapView::canvasSize() const {
    const Vec2 origin = toStage({0, 0});
    const float wide = toStage({options_.area.width, 0}).x - origin.x;
    const float high = toStage({0, options_.area.height}).y - origin.y;
    const float xStretch = wide > 0 ? wide / options_.area.width : 1;
    const float yStretch = high > 0 ? high / options_.area.height : 1;
    return {std::round(options_.area.width * xStretch), std::round(options_.area.height * yStretch)};
}

// The width of the whole world in canvas pixels, which doubles with each step: 256 at zoom 0 and
// 2048 at zoom 3.
double MapView::worldSize(double zoom) const {
    return TILE * std::exp2(zoom);
}

// The zoom at which the world is as large as the canvas's longer side: 512 by 300 gives log2(512 /
// 256) = 1. Any less would show more than the world's height or width.
double MapView::minimumZoom() const {
    return std::log2(std::max(canvasSize().width, canvasSize().height) / TILE);
}

void MapView::setCentre(GeoPoint centre, bool isAnimated) {
    goTo({MapOutlines::project(centre), zoom_}, isAnimated);
}

void MapView::setRegion(GeoPoint centre, double latitudeSpan, double longitudeSpan, bool isAnimated) {
    goTo(regionView(centre, latitudeSpan, longitudeSpan), isAnimated);
}

// Takes the smaller of the two zooms, so that both spans fit. With 512 pixels of room, 90 degrees
// of longitude are a quarter of the world, and log2(512 / 64) gives 3. A span of zero sets no
// limit of its own and yields the greatest zoom. The result may lie out of range, which goTo()
// corrects.
MapView::View MapView::regionView(GeoPoint centre, double latitudeSpan, double longitudeSpan) const {
    const Size canvas = canvasSize();
    const double north = MapOutlines::project({centre.latitude + std::abs(latitudeSpan) / 2, 0}).y;
    const double south = MapOutlines::project({centre.latitude - std::abs(latitudeSpan) / 2, 0}).y;
    const double wide = std::abs(longitudeSpan) / 360;
    const double high = south - north;
    // At least one pixel, since the logarithm needs a positive number even in a tiny view.
    const double roomWide = std::max(1.0, canvas.width - PIN_ROOM);
    const double roomHigh = std::max(1.0, canvas.height - 2 * PIN_ROOM);
    const double zoomForWidth = wide > 0 ? std::log2(roomWide / (wide * TILE)) : MAX_ZOOM;
    const double zoomForHeight = high > 0 ? std::log2(roomHigh / (high * TILE)) : MAX_ZOOM;
    return {MapOutlines::project(centre), std::min(zoomForWidth, zoomForHeight)};
}

void MapView::zoomBy(double steps, Vec2 localPoint) {
    const Size canvas = canvasSize();
    const double xStretch = canvas.width / options_.area.width;
    const double yStretch = canvas.height / options_.area.height;
    const double offsetX = (localPoint.x * xStretch - canvas.width / 2);
    const double offsetY = (localPoint.y * yStretch - canvas.height / 2);
    const View before{centre_, zoom_};
    // The zoom is limited before the centre is worked out. At the limit both world sizes are then
    // equal and the centre stays, where otherwise the map would slide.
    const View after = clamped({centre_, zoom_ + steps});
    // The point under the finger stays put: it lies the same number of pixels from the middle.
    const Unit held{centre_.x + offsetX / worldSize(before.zoom),
                    centre_.y + offsetY / worldSize(before.zoom)};
    // With the finger 100 pixels right of the middle and the world growing from 1000 to 2000, the
    // held point is centre + 0.1 and the new centre is 0.05 short of it.
    goTo({{held.x - offsetX / worldSize(after.zoom), held.y - offsetY / worldSize(after.zoom)}, after.zoom},
         false);
}

MapView::View MapView::clamped(View view) const {
    view.zoom = std::clamp(view.zoom, minimumZoom(), MAX_ZOOM);
    // Half the canvas as a share of the world. A canvas 512 high in a world of 2048 gives 0.125,
    // so the centre's y stays within 0.125 and 0.875 and nothing beyond the map's ends shows.
    // Where the whole height fits, the map is centred.
    const double halfHigh = canvasSize().height / 2 / worldSize(view.zoom);
    view.centre.y = halfHigh < 0.5 ? std::clamp(view.centre.y, halfHigh, 1 - halfHigh) : 0.5;
    // East and west have no end, so x wraps instead: 1.2 becomes 0.2 and -0.1 becomes 0.9.
    view.centre.x -= std::floor(view.centre.x);
    return view;
}

void MapView::goTo(View view, bool isAnimated) {
    // A new move replaces a flight under way, which would otherwise go on overwriting the centre
    // and zoom on later frames.
    flight_.cancel();
    const View target = clamped(view);
    if (!isAnimated) {
        centre_ = target.centre;
        zoom_ = target.zoom;
        isStale_ = true;
        return;
    }
    const View start{centre_, zoom_};
    // The shorter way round the globe.
    const double eastward = target.centre.x - start.centre.x - std::round(target.centre.x - start.centre.x);
    // Going from x 0.9 to 0.1 gives 0.2 eastward, not 0.8 back, and each step wraps x as it passes
    // 1. The steps set the state directly, because goTo() would cancel the very flight they belong
    // to.
    flight_ = scope_.animate(
        FLIGHT_TIME,
        [this, start, target, eastward](float share) {
            centre_ = {start.centre.x + eastward * share, std::lerp(start.centre.y, target.centre.y, share)};
            centre_.x -= std::floor(centre_.x);
            zoom_ = std::lerp(start.zoom, target.zoom, static_cast<double>(share));
            isStale_ = true;
        },
        Easing::InOutQuad);
}

// Only the pins are laid out again; the picture beneath stays as it is. The callout moves to the
// newest marker.
void MapView::addMarker(Marker marker) {
    markers_.push_back(std::move(marker));
    placePins();
}

void MapView::removeAllMarkers() {
    markers_.clear();
    placePins();
}

// Blocks until the outlines are read, and throws if the reading failed. The reader is let go only
// once the outlines are held, so they can be relied on below whenever it is gone.
std::optional<GeoPoint> MapView::lookUpCountry(std::string_view name) {
    if (reader_) {
        outlines_ = reader_->wait();
        reader_.reset();
        isStale_ = true;
    }
    const WorldAtlas& atlas = outlines_->atlas();
    const WorldAtlas::Country* country = atlas.findByName(name);
    if (country == nullptr) {
        // The atlas may know the country under another name. The table's names are tried in the
        // same normal form, and a match leads back to the atlas through the numeric code, which
        // may still find nothing.
        const std::string wanted = WorldAtlas::normalName(name);
        for (const CountryRow& row : countryTable()) {
            if (WorldAtlas::normalName(row.name) == wanted) {
                country = atlas.findByCode(row.numericCode);
            }
        }
    }
    return country != nullptr ? std::optional(country->centre) : std::nullopt;
}

Vec2 MapView::toLocal(GeoPoint point) const {
    const Unit unit = MapOutlines::project(point);
    const double world = worldSize(zoom_);
    // Picks the copy of the point nearest to the centre. With the centre at 0.95 and the point at
    // 0.05, the difference of -0.9 becomes 0.1, just to the right.
    const double dx = unit.x - centre_.x - std::round(unit.x - centre_.x);
    const float xScale = options_.area.width / canvasSize().width;
    const float yScale = options_.area.height / canvasSize().height;
    return {static_cast<float>(dx * world + canvasSize().width / 2) * xScale,
            static_cast<float>((unit.y - centre_.y) * world + canvasSize().height / 2) * yScale};
}

GeoPoint MapView::toGeo(Vec2 localPoint) const {
    const Size canvas = canvasSize();
    const double world = worldSize(zoom_);
    const double x = localPoint.x * canvas.width / options_.area.width - canvas.width / 2;
    const double y = localPoint.y * canvas.height / options_.area.height - canvas.height / 2;
    // The reverse of toLocal(). A place above or below the map gives its edge, while x may leave
    // the unit square because unproject() wraps it.
    return MapOutlines::unproject({centre_.x + x / world, std::clamp(centre_.y + y / world, 0.0, 1.0)});
}

bool MapView::touch(const Touch& touch) {
    const Vec2 local = fromStage(touch.position);
    if (touch.isOver()) {
        fingers_.erase(touch.id);
        return true;
    }
    // A finger not seen before only has its place noted, even if it is already moving, so the map
    // does not jump to it.
    if (touch.phase == TouchPhase::began || !fingers_.contains(touch.id)) {
        fingers_[touch.id] = local;
        return true;
    }
    const Vec2 last = fingers_.at(touch.id);
    // One finger drags and two or more zoom, never both for the same touch.
    if (fingers_.size() == 1 && options_.isScrollEnabled) {
        panBy(local - last);
    } else if (fingers_.size() >= 2 && options_.isZoomEnabled) {
        const auto other =
            std::ranges::find_if(fingers_, [&](const auto& finger) { return finger.first != touch.id; });
        const float before = (last - other->second).length();
        const float after = (local - other->second).length();
        // Fingers almost on one spot are skipped, as their ratio would be wild or undefined. From
        // 100 to 200 apart is one step, which doubles the map about the point midway between them.
        if (before > 1 && after > 1) {
            zoomBy(std::log2(after / before), (local + other->second) * 0.5F);
        }
    }
    // Noted even when nothing moved, so that a finger left alone after a pinch drags on from where
    // it is.
    fingers_[touch.id] = local;
    return true;
}

void MapView::panBy(Vec2 localStep) {
    const Size canvas = canvasSize();
    const double world = worldSize(zoom_);
    const double dx = localStep.x * canvas.width / options_.area.width / world;
    const double dy = localStep.y * canvas.height / options_.area.height / world;
    // The centre moves against the finger, so that the map follows it.
    goTo({{centre_.x - dx, centre_.y - dy}, zoom_}, false);
}

void MapView::redraw() {
    isStale_ = false;
    drawnSize_ = canvasSize();
    // Limited again here, because the least zoom depends on the canvas's size, which may have
    // changed since the last move.
    const View view = clamped({centre_, zoom_});
    centre_ = view.centre;
    zoom_ = view.zoom;

    MapCanvas canvas(drawnSize_);
    canvas.paintSea();
    const double world = worldSize(zoom_);
    const auto toPixels = [&](Unit unit, double copy) {
        return Vec2{static_cast<float>((unit.x - centre_.x + copy) * world + drawnSize_.width / 2),
                    static_cast<float>((unit.y - centre_.y) * world + drawnSize_.height / 2)};
    };
    // The map repeats to the east and the west, as the globe does.
    const double reach = drawnSize_.width / 2 / world;
    std::vector<std::vector<Vec2>> rings;
    // Until the outlines have come, the sea alone.
    static const std::vector<MapOutlines::Shape> noShapes;
    const auto& shapes = outlines_ ? outlines_->shapes() : noShapes;
    for (const MapOutlines::Shape& shape : shapes) {
        // Covers each copy of the world that might show. In a view exactly one world wide, reach
        // is 0.5 and the copies run from -2 to 2; the test below drops those out of sight.
        for (double copy = -std::ceil(reach) - 1; copy <= std::ceil(reach) + 1; ++copy) {
            const double west = shape.low.x + copy - centre_.x;
            const double east = shape.high.x + copy - centre_.x;
            const double north = shape.low.y - centre_.y;
            const double south = shape.high.y - centre_.y;
            const double halfHigh = drawnSize_.height / 2 / world;
            if (east < -reach || west > reach || south < -halfHigh || north > halfHigh) {
                continue;
            }
            rings.clear();
            for (const auto& ring : shape.rings) {
                auto& pixels = rings.emplace_back();
                for (const Unit& unit : ring) {
                    const Vec2 at = toPixels(unit, copy);
                    // Points closer than a pixel add nothing that shows.
                    if (pixels.empty() ||
                        std::abs(at.x - pixels.back().x) + std::abs(at.y - pixels.back().y) > 0.6F) {
                        // Distance is measured from the last point kept, not the last one read, so
                        // a run of tiny steps still adds up to a new point.
                        pixels.push_back(at);
                    }
                }
            }
            // A country's rings are filled in one call, so that its holes stay open, and outlined
            // afterwards, so that the fill does not cover the border.
            canvas.fillRings(rings, shape.fill);
            canvas.strokeRings(rings);
        }
    }

    if (picture_) {
        picture_->removeSelf();
    }
    picture_ = std::make_shared<Image>(canvas.toTexture());
    insert(0, picture_);
    // The picture was painted at the size it has on the stage, so it is scaled back to fill the
    // local area.
    picture_->setXScale(options_.area.width / drawnSize_.width);
    picture_->setYScale(options_.area.height / drawnSize_.height);
    picture_->place(Anchor::TOP_LEFT, {0, 0});
    // The pins depend on the centre and zoom, so they have to follow each new picture.
    placePins();
}

void MapView::placePins() {
    pins_->removeAll();
    const Size canvas = canvasSize();
    // Undoes the view's stretch, so that pins and text keep their size in canvas pixels. Positions
    // in this group are therefore canvas pixels too, and onCanvas() converts the local ones.
    pins_->setXScale(options_.area.width / canvas.width);
    pins_->setYScale(options_.area.height / canvas.height);
    const auto onCanvas = [&](GeoPoint point) {
        const Vec2 local = toLocal(point);
        return Vec2{local.x * canvas.width / options_.area.width,
                    local.y * canvas.height / options_.area.height};
    };
    if (options_.userPosition) {
        const Vec2 at = onCanvas(*options_.userPosition);
        pins_->make<Circle>(at, 12.0F, USER_DOT.faded(0.25F));
        pins_->make<Circle>(at, 7.0F, WHITE);
        pins_->make<Circle>(at, 5.0F, USER_DOT);
    }
    for (const Marker& marker : markers_) {
        addPin(*pins_, onCanvas(marker.point), PIN);
    }
    // The callout comes last, to lie over all the pins, and belongs to the marker added last.
    if (!markers_.empty()) {
        addCallout(*pins_, onCanvas(markers_.back().point), markers_.back(), canvas);
    }
}

}  // namespace quenzy
