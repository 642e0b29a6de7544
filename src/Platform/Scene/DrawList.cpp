/*
 * Gathers a frame as items in drawing order, with polygon triangles in one shared vertex list.
 * Both kinds of shape are placed and shaded by the inherited state first, then dropped if
 * invisible or outside the clip. A polygon's item records where its run of vertices starts and how
 * long it is, which `verticesOf` turns back into a span.
 */
#include "Platform/Scene/DrawList.hpp"

#include <tuple>

namespace quenzy {
namespace {

constexpr float SOFT_EDGE_WIDTH = 0.8F;

Color shade(Color color, const DrawState& state) {
    return (color * state.tint).faded(state.alpha);
}

}  // namespace

// `firstVertex` is not compared, as it follows from the vertex counts of the items before.
bool operator==(const DrawList::Item& a, const DrawList::Item& b) {
    const auto fields = [](const DrawList::Item& item) {
        return std::tie(item.blend, item.clip, item.source, item.transform, item.color, item.vertexCount);
    };
    // Compares owners rather than locked pointers, so two different textures that are both gone
    // still count as different.
    return fields(a) == fields(b) && !a.texture.owner_before(b.texture) && !b.texture.owner_before(a.texture);
}

void DrawList::clear() {
    items_.clear();
    vertices_.clear();
}

void DrawList::addQuad(const DrawState& state, const std::shared_ptr<const Texture>& texture,
                       const Rect& source, Vec2 at, Color color) {
    const Transform transform = state.transform * Transform{.origin = at};
    const Color shaded = shade(color, state);
    if (shaded.alpha > 0 && transform.boundsOf({0, 0, source.width, source.height}).overlaps(state.clip)) {
        items_.push_back({state.blend, state.clip, texture, source, transform, shaded});
    }
}

void DrawList::addPolygon(const DrawState& state, std::span<const Vertex> outline) {
    std::vector<Vertex> placed;
    placed.reserve(outline.size());
    std::optional<Rect> bounds;
    bool isSeen = false;
    for (const Vertex& vertex : outline) {
        const Vertex& added =
            placed.emplace_back(Vertex{state.transform.apply(vertex.position), shade(vertex.color, state)});
        const Rect point = Rect::between(added.position, added.position);
        bounds = bounds.value_or(point).united(point);
        isSeen = isSeen || added.color.alpha > 0;
    }
    // An empty outline leaves `isSeen` false, so `bounds` is not read while unset.
    if (!isSeen || !bounds->overlaps(state.clip)) {
        return;
    }

    const std::size_t first = vertices_.size();
    // A fan around the first vertex, which is why the outline must be convex: four corners give
    // triangles 0-1-2 and 0-2-3.
    for (std::size_t index = 2; index < placed.size(); ++index) {
        vertices_.insert(vertices_.end(), {placed.front(), placed[index - 1], placed[index]});
    }
    for (std::size_t index = 0; index < placed.size(); ++index) {
        addSoftEdge(placed[index], placed[(index + 1) % placed.size()]);
    }
    items_.push_back({.blend = state.blend,
                      .clip = state.clip,
                      .firstVertex = first,
                      .vertexCount = vertices_.size() - first});
}

std::span<const DrawList::Vertex> DrawList::verticesOf(const Item& item) const {
    return std::span(vertices_).subspan(item.firstVertex, item.vertexCount);
}

void DrawList::addSoftEdge(const Vertex& from, const Vertex& to) {
    const Vec2 along = to.position - from.position;
    // Also catches two equal points, whose zero length would be divided by below.
    if (along.x == 0 || along.y == 0) {
        return;
    }
    // Points out of a clockwise outline, as y grows downwards: an edge along (3, 4) has length 5
    // and gives (0.64, -0.48). The colour fades to nothing over that width.
    const Vec2 outwards = Vec2{along.y, -along.x} * (SOFT_EDGE_WIDTH / along.length());
    const Vertex outerFrom{from.position + outwards, from.color.faded(0)};
    const Vertex outerTo{to.position + outwards, to.color.faded(0)};
    vertices_.insert(vertices_.end(), {from, outerFrom, outerTo, from, outerTo, to});
}

}  // namespace quenzy
