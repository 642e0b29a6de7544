/*
 * Keeps a number and its text in step, formatting the text again only when the number differs from
 * the last one.
 */
#include "Engine/GameCore/Panel/Meter.hpp"

#include <utility>

namespace quenzy {

template <typename Value>
Meter<Value>::Meter(Group& parent, const MeterPlace& place, Value value)
    : value_(value),
      text_(parent.make<Text>(fmt::format("{}", value),
                              TextStyle{.font = Font::UnispaceBold, .size = place.size})) {
    text_->setName(place.name);
    text_->place(Anchor::TOP_CENTRE, {place.centreX, place.top});
    text_->setReferencePoint(Anchor::CENTRE);
    text_->setMaxWidth(place.maxWidth);
}

template <typename Value>
void Meter<Value>::set(Value value) {
    if (std::exchange(value_, value) != value) {
        text_->setText(fmt::format("{}", value));
    }
}

// The member bodies are defined in this source file, so a `Meter` of another type needs its own
// line here to link.
template class Meter<int>;
template class Meter<Credits>;

}  // namespace quenzy
