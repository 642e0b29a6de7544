/*
 * Reads country outlines from TopoJSON, in which neighbours share their border lines as arcs, and
 * answers lookups by numeric code or by name. The static parse decodes all arcs to degrees first,
 * then stitches them into closed rings for each country and picks a centre from those rings.
 * Damaged input ends in a std::runtime_error, and no partly filled atlas is returned. Lookups go
 * through the list in order, so the first of several matches wins.
 */
#include "Platform/Ui/WorldAtlas.hpp"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quenzy {
namespace {

using Json = nlohmann::json;
using Arc = std::vector<GeoPoint>;

/// Undoes the quantisation and the delta coding of every arc.
std::vector<Arc> decodeArcs(const Json& topology) {
    const Json& transform = topology.value("transform", Json::object());
    const auto factor = [&](const char* key, std::size_t axis, double fallback) {
        return transform.contains(key) ? transform.at(key).at(axis).get<double>() : fallback;
    };
    const double scaleX = factor("scale", 0, 1);
    const double scaleY = factor("scale", 1, 1);
    const double shiftX = factor("translate", 0, 0);
    const double shiftY = factor("translate", 1, 0);
    // With a scale, positions are whole-number steps from the one before; without one, they are
    // absolute coordinates.
    const bool isQuantised = transform.contains("scale");

    std::vector<Arc> arcs;
    for (const Json& encoded : topology.at("arcs")) {
        Arc& arc = arcs.emplace_back();
        // The running sum starts anew for each arc. With a scale of 0.5 and a shift of -180, the x
        // steps 10 and 3 add up to 10 and 13, which are the longitudes -175 and -173.5.
        double x = 0;
        double y = 0;
        for (const Json& position : encoded) {
            const double dx = position.at(0).get<double>();
            const double dy = position.at(1).get<double>();
            x = isQuantised ? x + dx : dx;
            y = isQuantised ? y + dy : dy;
            // Positions come as x, y, that is longitude first, while GeoPoint takes the latitude
            // first.
            arc.push_back({y * scaleY + shiftY, x * scaleX + shiftX});
        }
    }
    return arcs;
}

[[noreturn]] void damaged(const std::string& why) {
    throw std::runtime_error("The map outlines are damaged: " + why);
}

// Joins arcs end to end into one ring that does not repeat its first point: the arcs A-B-C and
// C-D-A give A, B, C, D.
WorldAtlas::Ring stitch(const Json& arcIndices, const std::vector<Arc>& arcs) {
    WorldAtlas::Ring ring;
    for (const Json& index : arcIndices) {
        // The complement makes -1 stand for arc 0 run backwards and -3 for arc 2, so arc 0 can be
        // reversed too.
        const int number = index.get<int>();
        // A negative index is the one's complement of an arc that runs backwards.
        const auto arcIndex = static_cast<std::size_t>(number >= 0 ? number : ~number);
        if (arcIndex >= arcs.size()) {
            damaged(fmt::format("arc {} of {} is asked for", number, arcs.size()));
        }
        const Arc& arc = arcs[arcIndex];
        const auto append = [&](auto begin, auto end) {
            // Each arc begins where the one before it ended, so that shared point is skipped
            // except at the start of the ring.
            ring.insert(ring.end(), ring.empty() ? begin : std::next(begin), end);
        };
        if (number >= 0) {
            append(arc.begin(), arc.end());
        } else {
            append(arc.rbegin(), arc.rend());
        }
    }
    if (ring.size() > 1 && ring.front() == ring.back()) {
        ring.pop_back();
    }
    return ring;
}

// Takes the middle of the bounding box of the ring whose box is largest in square degrees, so that
// small islands do not pull the centre away from the mainland. A box from 10 to 20 north and 30 to
// 50 east counts 200 and gives 15, 40.
GeoPoint middleOfLargest(const std::vector<WorldAtlas::Ring>& rings) {
    GeoPoint centre;
    // Below zero, so that even a ring of a single point, whose box has no area, can set the
    // centre.
    double largest = -1;
    for (const auto& ring : rings) {
        double south = 90;
        double north = -90;
        double west = 180;
        double east = -180;
        for (const GeoPoint& point : ring) {
            south = std::min(south, point.latitude);
            north = std::max(north, point.latitude);
            west = std::min(west, point.longitude);
            east = std::max(east, point.longitude);
        }
        // An empty ring keeps its inverted bounds, whose two negative spans multiply to 64,800, so
        // it has to be ruled out by itself.
        if (const double area = (north - south) * (east - west); !ring.empty() && area > largest) {
            largest = area;
            centre = {(south + north) / 2, (west + east) / 2};
        }
    }
    return centre;
}

// Answers 0 for a country without a usable code, which findByCode never matches. Codes may be
// numbers or strings of digits with leading zeros: "004" becomes 4.
int codeOf(const Json& geometry) {
    const Json& id = geometry.value("id", Json());
    if (id.is_number_integer()) {
        return id.get<int>();
    }
    if (id.is_string()) {
        const std::string text = id.get<std::string>();
        // At most four digits are let through, so std::stoi can neither fail nor overflow.
        return text.find_first_not_of("0123456789") == std::string::npos && !text.empty() && text.size() < 5
                   ? std::stoi(text)
                   : 0;
    }
    return 0;
}

}  // namespace

WorldAtlas WorldAtlas::parse(std::string_view topoJson) {
    WorldAtlas atlas;
    try {
        const Json topology = Json::parse(topoJson);
        const std::vector<Arc> arcs = decodeArcs(topology);
        for (const Json& geometry : topology.at("objects").at("countries").at("geometries")) {
            const std::string type = geometry.value("type", "");
            if (type != "Polygon" && type != "MultiPolygon") {
                continue;
            }
            Country country{.numericCode = codeOf(geometry),
                            .name = geometry.value("properties", Json::object()).value("name", "")};
            const Json& polygons = geometry.at("arcs");
            // A polygon is a list of rings, and a MultiPolygon is a list of polygons. All rings
            // end up in one flat list, holes among them.
            const auto addPolygon = [&](const Json& polygon) {
                for (const Json& ring : polygon) {
                    country.rings.push_back(stitch(ring, arcs));
                }
            };
            if (type == "Polygon") {
                addPolygon(polygons);
            } else {
                std::ranges::for_each(polygons, addPolygon);
            }
            country.centre = middleOfLargest(country.rings);
            atlas.countries_.push_back(std::move(country));
        }
    } catch (const Json::exception& error) {
        damaged(error.what());
    }
    return atlas;
}

// The pointer leads into the atlas's own list, so it must not outlive the atlas.
const WorldAtlas::Country* WorldAtlas::findByCode(int numericCode) const {
    const auto found = std::ranges::find(countries_, numericCode, &Country::numericCode);
    return numericCode != 0 && found != countries_.end() ? &*found : nullptr;
}

const WorldAtlas::Country* WorldAtlas::findByName(std::string_view name) const {
    const std::string wanted = normalName(name);
    const auto found = std::ranges::find_if(
        countries_, [&](const Country& country) { return normalName(country.name) == wanted; });
    // A name with no letters or digits, such as "--", normalises to nothing and would otherwise
    // match a country that has no name.
    return !wanted.empty() && found != countries_.end() ? &*found : nullptr;
}

// Makes names comparable despite case, spaces and punctuation: "Guinea-Bissau" becomes
// "GUINEABISSAU". Bytes from 0x80 up are kept as they are, so UTF-8 letters stay whole, but their
// case and accents still count.
std::string WorldAtlas::normalName(std::string_view name) {
    std::string normal;
    for (const char byte : name) {
        // std::isalnum and std::toupper are undefined for negative values, which a plain char may
        // hold.
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x80U || std::isalnum(code) != 0) {
            normal += static_cast<char>(code < 0x80U ? std::toupper(code) : code);
        }
    }
    return normal;
}

}  // namespace quenzy
