#pragma once

#include "Baker/TitleKit.hpp"

namespace quenzy::baker::temple {

/// The ground of a reel: papyrus, with its fibres running down.
Image papyrusCell(Size size);

std::map<std::string, SymbolArt> symbols();

}  // namespace quenzy::baker::temple
