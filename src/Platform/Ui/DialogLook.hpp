#pragma once

#include "Platform/Scene/Group.hpp"

namespace quenzy {

// Dialogs are drawn from shapes alone: they must be able to say that the pictures are damaged.

struct Gradient {
    Color top;
    Color bottom;
};

inline constexpr Gradient GOLD{{255, 240, 170}, {214, 140, 24}};

/// Darkens the whole screen.
std::shared_ptr<Node> addVeil(Group& parent);
/// A rounded rectangle.
std::shared_ptr<Node> addSlab(Group& parent, const Rect& area, Gradient fill, float cornerRadius);
/// A slab in a golden rim, on a soft shadow.
void addPlate(Group& parent, const Rect& area, Gradient fill, float cornerRadius, float rim);
/// The violet plate that a dialog stands on.
void addPanel(Group& parent, const Rect& area);

}  // namespace quenzy
