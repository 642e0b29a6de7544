#pragma once

#include "Sablinor/Reef.hpp"

namespace quenzy::baker::reef {

/// Orders the pictures of the chest pick, of the feature games' banner and of their closing total.
void orderChests(const Title& title);
/// A chest of the pick, shut, for the rules page.
Image closedChest();

}  // namespace quenzy::baker::reef
