#pragma once

#include "Baker/Title/Sheet.hpp"
#include "Tarnekh/Inlay.hpp"

/// Tarnekh's world: a temple on the edge of the desert, at dusk.
namespace quenzy::baker::temple {

/// The view over the temple's wall, as wide as the stage.
Image desert(double height);

/// Courses of sandstone, carved with writing.
Image wall(Size size);

/// A row of signs in one paint, as many as fit.
Image writing(Size size, const Paint& paint, unsigned seed);

/// A painted column with a lotus capital.
Image column(Size size);

/// A bowl of fire, low in the frame.
Image brazier(const Beat& beat, unsigned seed);

/// The scene of the title's tile in the lobby.
Image lobbyTile();

}  // namespace quenzy::baker::temple
