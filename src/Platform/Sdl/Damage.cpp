#include "Platform/Sdl/Damage.hpp"

#include <algorithm>
#include <ranges>

namespace quenzy {
namespace {

/// How far past a difference the lists are searched for the next item that both draw, so that an item
/// that comes or goes does not make everything after it look changed.
constexpr std::size_t LOOKAHEAD = 12;
/// More areas than this cost more in the renderer's state changes than the pixels that they spare.
constexpr std::size_t MOST_AREAS = 8;
/// Beyond this many changed items, one area around them all is as cheap to find as it is to draw.
constexpr std::size_t MOST_PIECES = 96;

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// What joining the two would draw that neither alone does.
float wasteOfJoining(const Rect& a, const Rect& b) {
    return areaOf(a.united(b)) - areaOf(a) - areaOf(b) + areaOf(a.intersected(b));
}

class Comparison {
public:
    Comparison(const PaintedFrame& before, const PaintedFrame& after) : before_(before), after_(after) {}

    std::vector<Rect> changes() {
        std::size_t beforeEnd = before_.footprints.size();
        std::size_t afterEnd = after_.footprints.size();
        while (beforeEnd > 0 && afterEnd > 0 && isSame(beforeEnd - 1, afterEnd - 1)) {
            --beforeEnd;
            --afterEnd;
        }
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < beforeEnd && j < afterEnd) {
            if (isSame(i, j)) {
                ++i;
                ++j;
            } else if (const std::size_t gone =
                           skipTo(i, beforeEnd, [&](std::size_t k) { return isSame(k, j); })) {
                markBefore(i, i + gone);
                i += gone;
            } else if (const std::size_t come =
                           skipTo(j, afterEnd, [&](std::size_t k) { return isSame(i, k); })) {
                markAfter(j, j + come);
                j += come;
            } else {
                markBefore(i, i + 1);
                markAfter(j, j + 1);
                ++i;
                ++j;
            }
        }
        markBefore(i, beforeEnd);
        markAfter(j, afterEnd);
        return std::move(pieces_);
    }

private:
    bool isSame(std::size_t i, std::size_t j) const {
        const DrawList::Item& a = before_.list.items()[i];
        const DrawList::Item& b = after_.list.items()[j];
        return before_.footprints[i] == after_.footprints[j] && a == b &&
               std::ranges::equal(before_.list.verticesOf(a), after_.list.verticesOf(b));
    }

    /// How many items from `from` on are to be passed over until `matches` holds; 0 if it holds for
    /// none near.
    template <typename Matches>
    static std::size_t skipTo(std::size_t from, std::size_t end, Matches matches) {
        for (std::size_t skipped = 1; skipped <= LOOKAHEAD && from + skipped < end; ++skipped) {
            if (matches(from + skipped)) {
                return skipped;
            }
        }
        return 0;
    }

    void markBefore(std::size_t from, std::size_t to) { mark(before_, from, to); }
    void markAfter(std::size_t from, std::size_t to) { mark(after_, from, to); }

    void mark(const PaintedFrame& frame, std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            if (const Rect& area = frame.footprints[k].area; areaOf(area) > 0) {
                pieces_.push_back(area);
            }
        }
    }

    const PaintedFrame& before_;
    const PaintedFrame& after_;
    std::vector<Rect> pieces_;
};

/// Joins the two areas whose joining draws the fewest pixels that neither needs, if that is few enough.
bool joinClosest(std::vector<Rect>& areas, bool mustJoin) {
    std::optional<std::pair<std::size_t, std::size_t>> best;
    float leastWaste = 0;
    for (std::size_t a = 0; a < areas.size(); ++a) {
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
            const float waste = wasteOfJoining(areas[a], areas[b]);
            if (!best || waste < leastWaste) {
                best = {a, b};
                leastWaste = waste;
            }
        }
    }
    if (!best || (!mustJoin && leastWaste > 0)) {
        return false;
    }
    areas[best->first] = areas[best->first].united(areas[best->second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best->second));
    return true;
}

std::vector<Rect> joined(std::vector<Rect> areas) {
    if (areas.size() > MOST_PIECES) {
        Rect all = areas.front();
        for (const Rect& area : areas) {
            all = all.united(area);
        }
        return {all};
    }
    while (joinClosest(areas, areas.size() > MOST_AREAS)) {
    }
    return areas;
}

}  // namespace

std::vector<Rect> changedAreas(const PaintedFrame& before, const PaintedFrame& after) {
    return joined(Comparison(before, after).changes());
}

}  // namespace quenzy
