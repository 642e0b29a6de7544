#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Ui/GeoPoint.hpp"

namespace quenzy {

/// The outlines of the world's countries, read from a TopoJSON topology whose objects hold a
/// collection named "countries" with an ISO 3166-1 numeric `id` and a `name` for each.
class WorldAtlas {
public:
    /// Closed, without repeating the first point at the end.
    using Ring = std::vector<GeoPoint>;

    struct Country {
        /// 0 where the topology gives none.
        int numericCode = 0;
        std::string name;
        /// Outer rings and holes alike: they are filled even-odd.
        std::vector<Ring> rings;
        /// The middle of the bounding box of its largest ring.
        GeoPoint centre;
    };

    /// Throws, telling what is wrong, if the text is not such a topology.
    static WorldAtlas parse(std::string_view topoJson);

    const std::vector<Country>& countries() const { return countries_; }
    const Country* findByCode(int numericCode) const;
    /// Letters alone count, in any case: "Bosnia and Herz." and "BOSNIA AND HERZ" are the same.
    const Country* findByName(std::string_view name) const;

    /// Upper-case ASCII letters and digits, the rest dropped; UTF-8 letters stay as they are.
    static std::string normalName(std::string_view name);

private:
    std::vector<Country> countries_;
};

}  // namespace quenzy
