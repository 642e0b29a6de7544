/*
 * Converts between degrees and the unit square of the map, and projects a whole atlas once so that
 * drawing need not repeat the trigonometry. The reader does this work on its worker thread and
 * publishes the outcome under a mutex, either outlines or an error. Callers poll for it or block
 * until the flag is set.
 */
#include "Platform/Ui/MapOutlines.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Platform/Core/BackgroundWork.hpp"
#include "Platform/System/Files.hpp"

namespace quenzy {
namespace {

/// Web Mercator ends here, where the map is as high as it is wide.
constexpr double MAX_LATITUDE = 85.0511287798;

constexpr std::array<Color, 4> LAND{{{233, 220, 178}, {224, 209, 160}, {229, 214, 170}, {218, 202, 150}}};

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace

MapOutlines::MapOutlines(WorldAtlas atlas) : atlas_(std::move(atlas)) {
    for (const auto& country : atlas_.countries()) {
        // The bounds start inside out, so that the first point sets both corners. The colour
        // follows from the country's number alone: 250 leaves remainder 2 and gets the third
        // shade.
        Shape shape{.low = {1, 1},
                    .high = {0, 0},
                    .fill = LAND.at(static_cast<std::size_t>(country.numericCode) % LAND.size())};
        for (const auto& ring : country.rings) {
            auto& units = shape.rings.emplace_back();
            units.reserve(ring.size());
            for (const GeoPoint& point : ring) {
                const Unit unit = project(point);
                units.push_back(unit);
                shape.low = {std::min(shape.low.x, unit.x), std::min(shape.low.y, unit.y)};
                shape.high = {std::max(shape.high.x, unit.x), std::max(shape.high.y, unit.y)};
            }
        }
        shapes_.push_back(std::move(shape));
    }
}

// North is at the top: latitude 0 gives y = 0.5 and the northern limit gives 0. The clamp keeps
// the poles from going to infinity. Longitude is not wrapped, so 190 degrees gives an x above 1.
MapOutlines::Unit MapOutlines::project(GeoPoint point) {
    const double latitude = std::clamp(point.latitude, -MAX_LATITUDE, MAX_LATITUDE);
    const double y = std::log(std::tan(std::numbers::pi / 4 + radians(latitude) / 2));
    return {(point.longitude + 180) / 360, 0.5 - y / (2 * std::numbers::pi)};
}

GeoPoint MapOutlines::unproject(Unit unit) {
    // Brings any x back to one turn of the globe: 1.25 becomes 270 and then -90. The date line is
    // reported as -180 from either side.
    const double longitude = std::remainder(unit.x * 360 - 180, 360);
    return {degrees(std::atan(std::sinh(std::numbers::pi * (1 - 2 * unit.y)))),
            longitude == 180 ? -180 : longitude};
}

OutlineReader::OutlineReader(FileRef file) {
    const Files& files = Files::getInstance();
    // Counted as in hand until the chore has been done, or dropped with the worker.
    BackgroundWork& backgroundWork = BackgroundWork::getInstance();
    backgroundWork.taken();
    // The pointer holds nothing, but its deleter still runs when the last copy goes. The chore
    // holds a copy, so done() follows however the chore ends.
    const std::shared_ptr<void> inHand(nullptr, [&backgroundWork](void*) { backgroundWork.done(); });
    worker_.post([this, &files, inHand, file = std::move(file)] {
        std::shared_ptr<const MapOutlines> outlines;
        std::exception_ptr error;
        try {
            const std::optional<std::string> text = files.read(file);
            if (!text) {
                throw std::runtime_error("The map outlines " + file.name + " are missing.");
            }
            outlines = std::make_shared<const MapOutlines>(WorldAtlas::parse(*text));
        } catch (const std::exception&) {
            // Kept instead of leaving the worker's thread, and thrown again on the thread that
            // asks for the outlines.
            error = std::current_exception();
        }
        // The slow work is over by now, so a caller of take() waits for these few assignments at
        // most.
        const std::scoped_lock lock(mutex_);
        outlines_ = std::move(outlines);
        error_ = error;
        isRead_ = true;
        read_.notify_all();
    });
}

std::shared_ptr<const MapOutlines> OutlineReader::take() {
    const std::scoped_lock lock(mutex_);
    return isRead_ ? answer() : nullptr;
}

std::shared_ptr<const MapOutlines> OutlineReader::wait() {
    std::unique_lock lock(mutex_);
    read_.wait(lock, [this] { return isRead_; });
    return answer();
}

// The caller must hold the mutex. The error is kept, so each later call throws it again.
std::shared_ptr<const MapOutlines> OutlineReader::answer() {
    if (error_) {
        std::rethrow_exception(error_);
    }
    return outlines_;
}

}  // namespace quenzy
