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
#include "Platform/Ui/MapOutlines.hpp"

namespace quenzy {

/// A map of the world's countries that draws itself: one finger drags it, two fingers or the mouse
/// wheel zoom it. It shows pins with a title and a subtitle, and the player's own position where the
/// device knows it, and it finds countries by name. Its outlines are read beside the frames: until they
/// are there it shows the sea.
class MapView : public Group {
public:
    struct Options {
        Rect area;
        /// A TopoJSON topology of the countries.
        FileRef outlines{OUTLINES};
        /// The outlines already being read, as a screen starts them ahead of its map; without one the
        /// view starts reading `outlines` as it is made.
        std::shared_ptr<OutlineReader> outlinesRead;
        bool isZoomEnabled = true;
        bool isScrollEnabled = true;
        /// Where the device is, if it can tell.
        std::optional<GeoPoint> userPosition;
    };

    static constexpr std::string_view OUTLINES = "maps/countries-50m.json";

    struct Marker {
        GeoPoint point;
        std::string title;
        std::string subtitle;
    };

    /// A frame after the outlines have come, throws, naming the file, if they are missing or damaged.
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
    /// The middle of a country, by its name as the outlines or the ISO list write it. Waits for the
    /// outlines if they are still being read.
    std::optional<GeoPoint> lookUpCountry(std::string_view name);

    /// Where a place is drawn, in the view's own coordinates: the copy nearest to the middle.
    Vec2 toLocal(GeoPoint point) const;
    GeoPoint toGeo(Vec2 localPoint) const;

private:
    using Unit = MapOutlines::Unit;
    struct View {
        Unit centre;
        double zoom;
    };

    /// The drawn size in pixels, which differs from the local one where a group stretches the map.
    Size canvasSize() const;
    double worldSize(double zoom) const;
    double minimumZoom() const;
    void goTo(View view, bool isAnimated);
    View clamped(View view) const;
    View regionView(GeoPoint centre, double latitudeSpan, double longitudeSpan) const;

    bool touch(const Touch& touch);
    void panBy(Vec2 localStep);
    /// Takes the outlines once they have been read.
    void takeOutlines();
    void redraw();
    void placePins();

    Options options_;
    /// Until the outlines have come.
    std::shared_ptr<OutlineReader> reader_;
    std::shared_ptr<const MapOutlines> outlines_;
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
