/*
 * Reads JSON so that bad input ends as null or an empty optional. textField() and numberField()
 * both go through fieldOf(), which accepts a value of any type, so lookups can be nested without a
 * test in between.
 */
#include "Services/Online/JsonFields.hpp"

#include <charconv>

namespace quenzy {
namespace {

// A null that lives as long as the program, so that fieldOf() can return a reference to it.
const Json ABSENT;

std::optional<double> asNumber(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12" counts, "12px" stops early and "" is an error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

Json decodeJson(std::string_view text) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return nullptr;
    }
    return value;
}

const Json& fieldOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() ? *found : ABSENT;
}

std::optional<std::string> textField(const Json& object, const char* name, std::size_t maxLength) {
    const auto* text = fieldOf(object, name).get_ptr<const std::string*>();
    return text != nullptr && text->size() <= maxLength ? std::optional(*text) : std::nullopt;
}

std::optional<double> numberField(const Json& object, const char* name, double low, double high) {
    const std::optional<double> number = asNumber(fieldOf(object, name));
    // Both bounds are included. The text "nan" parses, but fails these comparisons and counts as
    // absent.
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

}  // namespace quenzy
