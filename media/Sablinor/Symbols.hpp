#pragma once

#include "Sablinor/Reef.hpp"

namespace quenzy::baker::reef {

/// The ground of every cell: water that is lighter in the middle of the drum.
Image cell(Size size);
std::map<std::string, SymbolArt> symbols();

}  // namespace quenzy::baker::reef
