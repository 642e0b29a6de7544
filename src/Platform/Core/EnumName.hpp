#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quenzy {
namespace enum_name_detail {

/// The compiler spells a template's arguments in its own signature: "[with auto Value = quenzy::State::INIT;
/// ...]" for a declared value, "(quenzy::State)60" for a number that names none.
template <auto Value>
constexpr std::string_view signature() {
    return __PRETTY_FUNCTION__;
}

template <typename Type>
constexpr std::string_view typeSignature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view argumentOf(std::string_view signature, std::string_view parameter) {
    const std::size_t start = signature.find(parameter) + parameter.size();
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// Without the namespaces and classes around it; empty for a number that names no value.
constexpr std::string_view lastName(std::string_view spelled) {
    if (spelled.starts_with('(')) {
        return {};
    }
    const std::size_t scope = spelled.rfind("::");
    return scope == std::string_view::npos ? spelled : spelled.substr(scope + 2);
}

template <typename Enum, int... Numbers>
constexpr auto namesOf(std::integer_sequence<int, Numbers...> /*numbers*/) {
    return std::array{lastName(argumentOf(signature<static_cast<Enum>(Numbers)>(), "Value = "))...};
}

/// The enums that are printed by name number their values from 0 or 1 and stay below this.
constexpr int NAMED_VALUES = 64;

}  // namespace enum_name_detail

/// The name that a value was declared under, as written in the source; empty for any other number.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view enumName(Enum value) {
    using namespace enum_name_detail;
    constexpr auto names = namesOf<Enum>(std::make_integer_sequence<int, NAMED_VALUES>{});
    const auto number = static_cast<std::size_t>(value);
    return number < names.size() ? names.at(number) : std::string_view{};
}

/// A class's name without its namespace.
template <typename Type>
constexpr std::string_view typeName() {
    using namespace enum_name_detail;
    return lastName(argumentOf(typeSignature<Type>(), "Type = "));
}

}  // namespace quenzy
