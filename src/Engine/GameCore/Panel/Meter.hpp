#pragma once

#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Text.hpp"
#include "Rules/Credits.hpp"

namespace quenzy {

/// Where a number stands on the bar.
struct MeterPlace {
    const char* name;
    float centreX;
    float top;
    float size;
    /// A longer number is set smaller, so that it stays on its plate.
    float maxWidth;
};

/// A number and the text that shows it: an amount of credits, or a count such as the lines played.
template <typename Value>
class Meter {
public:
    Meter(Group& parent, const MeterPlace& place, Value value = Value{});

    Value value() const { return value_; }
    void set(Value value);
    void add(Value amount) { set(value_ + amount); }

    const std::shared_ptr<Text>& text() const { return text_; }

private:
    Value value_;
    std::shared_ptr<Text> text_;
};

}  // namespace quenzy
