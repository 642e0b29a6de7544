#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Core/Worker.hpp"
#include "Platform/Scene/Color.hpp"
#include "Platform/System/FileRef.hpp"
#include "Platform/Ui/WorldAtlas.hpp"

namespace quenzy {

/// The countries of a map as it draws them: each country's rings in Web Mercator, with its bounds and
/// its colour, beside the atlas that names them.
class MapOutlines {
public:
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

    explicit MapOutlines(WorldAtlas atlas);

    static Unit project(GeoPoint point);
    static GeoPoint unproject(Unit unit);

    const WorldAtlas& atlas() const { return atlas_; }
    const std::vector<Shape>& shapes() const { return shapes_; }

private:
    WorldAtlas atlas_;
    std::vector<Shape> shapes_;
};

/// Reads, parses and projects a map's outlines on a thread of its own from the moment it is made, so
/// that no frame waits for them: a screen that will show a map starts one as it opens, well before the
/// map is built.
class OutlineReader {
public:
    explicit OutlineReader(FileRef file);
    /// Waits for the reading if it is under way, which it is only where the reader goes at once.
    ~OutlineReader() = default;
    OutlineReader(const OutlineReader&) = delete;
    OutlineReader& operator=(const OutlineReader&) = delete;

    /// The outlines once they are read, and nothing before. Throws, naming the file, if it is missing
    /// or damaged.
    std::shared_ptr<const MapOutlines> take();
    /// The same, waiting for the reading if it has not finished.
    std::shared_ptr<const MapOutlines> wait();

private:
    std::shared_ptr<const MapOutlines> answer();

    std::mutex mutex_;
    std::condition_variable read_;
    bool isRead_ = false;
    std::shared_ptr<const MapOutlines> outlines_;
    std::exception_ptr error_;
    /// Last, so that it stops before the rest goes.
    Worker worker_;
};

}  // namespace quenzy
