#include "Platform/Ui/TableView.hpp"

namespace quenzy {
namespace {

constexpr Color PRESSED_SHEEN{255, 255, 255, 40};
/// Beyond this a touch is a scroll and no longer a press.
constexpr float SCROLL_SLOP = 10;

}  // namespace

TableView::TableView(Options options) : options_(std::move(options)), column_(make<Group>()) {
    setPosition(options_.area.topLeft());
    setClip({0, 0, options_.area.width, options_.area.height});
}

void TableView::insertRow(Color background) {
    const Rect area{0, 0, options_.area.width, options_.rowHeight};
    const auto row = column_->make<Group>();
    row->setY(static_cast<float>(rows_.size()) * options_.rowHeight);
    const auto plate = row->make<Rectangle>(area, background);
    rows_.push_back({row->make<Rectangle>(area, TRANSPARENT), row->make<Group>()});

    const int number = static_cast<int>(rows_.size());
    scope_.onTouch(*plate, [this, number](const Touch& touch) {
        touchRow(number, touch);
        return true;
    });
    renderRow(number);
}

void TableView::renderRow(int number) {
    Group& content = *rows_.at(number - 1).content;
    content.removeAll();
    options_.onRowRender(number, content);
}

void TableView::touchRow(int number, const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        scrolledByTouch_ = 0;
    } else if (!options_.isLocked) {
        scrollBy(touch.position.y - lastFingerY_);
    }
    lastFingerY_ = touch.position.y;

    Rectangle& highlight = *rows_.at(number - 1).highlight;
    const bool isPressed =
        scrolledByTouch_ <= SCROLL_SLOP && highlight.stageBounds().contains(touch.position);
    highlight.setFill(isPressed && !touch.isOver() ? PRESSED_SHEEN : TRANSPARENT);
    if (touch.phase == TouchPhase::began) {
        options_.onRowTouch(number, RowPhase::press);
    } else if (touch.phase == TouchPhase::ended && isPressed) {
        options_.onRowTouch(number, RowPhase::release);
    }
}

void TableView::scrollBy(float step) {
    const float hidden = static_cast<float>(rows_.size()) * options_.rowHeight - options_.area.height;
    column_->setY(std::clamp(column_->y() + step, -std::max(hidden, 0.0F), 0.0F));
    scrolledByTouch_ += std::abs(step);
}

}  // namespace quenzy
