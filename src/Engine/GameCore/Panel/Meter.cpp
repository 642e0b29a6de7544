#include "Engine/GameCore/Panel/Meter.hpp"

#include <utility>

namespace quenzy {

Meter::Meter(Group& parent, const MeterPlace& place, Credits value)
    : value_(value),
      text_(parent.make<Text>(std::to_string(value),
                              TextStyle{.font = Font::UnispaceBold, .size = place.size})) {
    text_->setName(place.name);
    text_->place(Anchor::TOP_CENTRE, {place.centreX, place.top});
    text_->setReferencePoint(Anchor::CENTRE);
    text_->setMaxWidth(place.maxWidth);
}

void Meter::set(Credits value) {
    if (std::exchange(value_, value) != value) {
        text_->setText(std::to_string(value));
    }
}

}  // namespace quenzy
