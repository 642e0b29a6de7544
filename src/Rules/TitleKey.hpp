#pragma once

#include <string_view>

namespace quenzy {

/// The key of each title, spelled here alone: the game key of its meters and its older version's files,
/// and what its tables, its class and its lobby tile are found by.
struct TitleKey {
    static constexpr std::string_view CHEZZARO = "chezzaro";
    static constexpr std::string_view BRAVLET = "bravlet";
    static constexpr std::string_view VELMORRA = "velmorra";
    static constexpr std::string_view QUIMBLY = "quimbly";
    static constexpr std::string_view TAZZUKO = "tazzuko";
    static constexpr std::string_view SABLINOR = "sablinor";
    static constexpr std::string_view OSTREVIN = "ostrevin";
    static constexpr std::string_view TARNEKH = "tarnekh";
};

}  // namespace quenzy
