#pragma once

#include <span>
#include <vector>

#include "Platform/Scene/Graphics.hpp"
#include "Platform/Scene/Transform.hpp"

namespace quenzy {

enum class Blend { Normal, Additive };

/// What a display object inherits from the groups above it while a frame is gathered.
struct DrawState {
    /// From the object's own coordinates to the stage's.
    Transform transform;
    Color tint;
    float alpha = 1;
    Blend blend = Blend::Normal;
    /// In stage coordinates.
    Rect clip;
};

/// One frame, flattened into what a back end draws, bottom to top. Whatever is out of sight or fully
/// transparent is left out. Two lists are equal when they look the same.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Color color;

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    /// A textured quad or, without a texture, a run of flat triangles.
    struct Item {
        Blend blend;
        Rect clip;

        /// Weak, so that the last frame holds no texture memory.
        std::weak_ptr<const Texture> texture;
        /// The part of the texture to show. Its top-left corner is the origin of `transform`.
        Rect source;
        Transform transform;
        Color color;

        /// Three vertices to a triangle. A quad has none.
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;

        friend bool operator==(const Item& a, const Item& b);
    };

    void clear();
    /// Draws the `source` part of `texture` with its top-left corner at `at`.
    void addQuad(const DrawState& state, const std::shared_ptr<const Texture>& texture, const Rect& source,
                 Vec2 at = {}, Color color = WHITE);
    /// A convex polygon, clockwise. Slanted edges are softened, upright and level ones stay sharp.
    void addPolygon(const DrawState& state, std::span<const Vertex> outline);

    std::span<const Item> items() const { return items_; }
    std::span<const Vertex> verticesOf(const Item& item) const;

    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    void addSoftEdge(const Vertex& from, const Vertex& to);

    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
};

}  // namespace quenzy
