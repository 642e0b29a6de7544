#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Image.hpp"
#include "Platform/System/FileRef.hpp"
#include "Platform/Ui/GeoPoint.hpp"
#include "Platform/Ui/WorldAtlas.hpp"

namespace quenzy {

/// A map of the world's countries that draws itself: one finger drags it, two fingers or the mouse
/// wheel zoom it. It shows pins with a title and a subtitle, and the player's own position where the
/// device knows it, and it finds countries by name.
class MapView : public Group {
public:
    struct Options {
        Rect area;
        /// A TopoJSON topology of the countries.
        FileRef outlines{"maps/countries-50m.json"};
        bool isZoomEnabled = true;
        bool isScrollEnabled = true;
        /// Where the device is, if it can tell.
        std::optional<GeoPoint> userPosition;
    };

    struct Marker {
        GeoPoint point;
        std::string title;
        std::string subtitle;
    };

    /// Throws, naming the file, if the outlines are missing or damaged.
    explicit MapView(Options options);

    GeoPoint centre() const;
    /// 0 shows the whole world 256 points wide; each step doubles the scale.
    double zoom() const { return zoom_; }

    void setCentre(GeoPoint centre, bool isAnimated = false);
    /// Shows at least `latitudeSpan` by `longitudeSpan` degrees around `centre`.
    void setRegion(GeoPoint centre, double latitudeSpan, double longitudeSpan, bool isAnimated = false);
    /// Zooms about a point of the view's own, which stays where it is.
    void zoomBy(double steps, Vec2 localPoint);

    void addMarker(Marker marker);
    void removeAllMarkers();
    const std::vector<Marker>& markers() const { return markers_; }

    /// Absent unless the device can tell.
    std::optional<GeoPoint> userPosition() const { return options_.userPosition; }
    /// The middle of a country, by its name as the outlines or the ISO list write it.
    std::optional<GeoPoint> lookUpCountry(std::string_view name) const;

    /// Where a place is drawn, in the view's own coordinates: the copy nearest to the middle.
    Vec2 toLocal(GeoPoint point) const;
    GeoPoint toGeo(Vec2 localPoint) const;

private:
    /// A point of the map in Web Mercator, the whole world from 0 to 1 either way.
    struct Unit {
        double x;
        double y;
    };
    struct Shape {
        std::vector<std::vector<Unit>> rings;
        Unit low;
        Unit high;
        Color fill;
    };
    struct View {
        Unit centre;
        double zoom;
    };

    static Unit project(GeoPoint point);
    static GeoPoint unproject(Unit unit);

    /// The drawn size in pixels, which differs from the local one where a group stretches the map.
    Size canvasSize() const;
    double worldSize(double zoom) const;
    double minimumZoom() const;
    void goTo(View view, bool isAnimated);
    View clamped(View view) const;
    View regionView(GeoPoint centre, double latitudeSpan, double longitudeSpan) const;

    bool touch(const Touch& touch);
    void panBy(Vec2 localStep);
    void redraw();
    void placePins();

    Options options_;
    WorldAtlas atlas_;
    std::vector<Shape> shapes_;
    Unit centre_{0.5, 0.5};
    double zoom_ = 0;
    bool isStale_ = true;
    Size drawnSize_;

    std::shared_ptr<Image> picture_;
    std::shared_ptr<Group> pins_;
    std::vector<Marker> markers_;
    std::map<int, Vec2> fingers_;
    Handle flight_;
    Scope scope_;
};

}  // namespace quenzy
