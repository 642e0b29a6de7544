#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace quenzy {

/// The whole of `quenzy-odds`, given the arguments after its name. Returns the exit status.
int runOddsCommand(const std::vector<std::string_view>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& errors);

}  // namespace quenzy
