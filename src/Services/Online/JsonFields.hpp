#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace quenzy {

// Reading JSON that came from outside. A field of the wrong type or out of range counts as absent.

using Json = nlohmann::json;

/// Null if the text does not decode.
Json decodeJson(std::string_view text);
/// Null if there is no such field, or `object` is no object.
const Json& fieldOf(const Json& object, const char* name);
std::optional<std::string> textField(const Json& object, const char* name, std::size_t maxLength = 2000);
/// A number, or a text that is one, from `low` to `high`.
std::optional<double> numberField(const Json& object, const char* name, double low, double high);

}  // namespace quenzy
