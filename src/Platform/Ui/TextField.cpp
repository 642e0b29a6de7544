#include "Platform/Ui/TextField.hpp"

#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Textures.hpp"

namespace quenzy {
namespace {

constexpr float PADDING = 8;
constexpr float CARET_WIDTH = 2;
constexpr float CORNER_RADIUS = 6;
constexpr Millis BLINK_TIME = 530ms;
constexpr Color PLATE{250, 246, 236};
constexpr Color RIM{214, 140, 24};
constexpr Color INK{34, 24, 48};
constexpr float RIM_WIDTH = 2;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::size_t previousCharacter(const std::string& text, std::size_t at) {
    while (at > 0 && isContinuation(text[--at])) {
    }
    return at;
}

std::size_t nextCharacter(const std::string& text, std::size_t at) {
    while (at < text.size() && isContinuation(text[++at])) {
    }
    return std::min(at, text.size());
}

/// Whatever a keyboard cannot type goes: control bytes, and bytes that are not well-formed UTF-8.
std::string typeable(std::string_view typed) {
    std::string kept;
    for (std::size_t at = 0; at < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[at]);
        const std::size_t length = lead < 0x80U            ? 1
                                   : (lead >> 5U) == 0x6U  ? 2
                                   : (lead >> 4U) == 0xEU  ? 3
                                   : (lead >> 3U) == 0x1EU ? 4
                                                           : 0;
        bool isWhole = length != 0 && at + length <= typed.size();
        for (std::size_t next = 1; isWhole && next < length; ++next) {
            isWhole = isContinuation(typed[at + next]);
        }
        if (isWhole && (length > 1 || (lead >= 0x20U && lead != 0x7FU))) {
            kept.append(typed.substr(at, length));
        }
        at += isWhole ? length : 1;
    }
    return kept;
}

/// The longest start of `text` of at most `limit` bytes that ends on a whole character.
std::string_view cutTo(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    while (end > 0 && isContinuation(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace

TextField::TextField(const Options& options)
    : options_(options),
      plate_(make<Rectangle>(Rect{0, 0, options.area.width, options.area.height}, RIM, CORNER_RADIUS)),
      window_(make<Group>()),
      line_(window_->make<Text>("", TextStyle{.font = Font::System, .size = options.fontSize, .color = INK})),
      caretMark_(window_->make<Rectangle>(Rect{0, 0, CARET_WIDTH, options.fontSize * 1.2F}, INK)) {
    setPosition(options.area.topLeft());
    make<Rectangle>(
        Rect{RIM_WIDTH, RIM_WIDTH, options.area.width - 2 * RIM_WIDTH, options.area.height - 2 * RIM_WIDTH},
        PLATE, CORNER_RADIUS - RIM_WIDTH)
        ->toFront();
    window_->toFront();
    window_->setClip({PADDING, 0, options.area.width - 2 * PADDING, options.area.height});
    caretMark_->setVisible(false);
    scope_.onTouch(*plate_, [this](const Touch& touch) { return this->touch(touch); });
    refresh();
}

TextField::~TextField() {
    // The stage may outlive the input router when the whole app goes.
    if (hasFocus_ && Input::hasInstance()) {
        Input::getInstance().setWantsText(false);
    }
}

void TextField::setText(std::string text) {
    text_ = cutTo(typeable(text), options_.maxBytes);
    caret_ = text_.size();
    refresh();
}

void TextField::focus() {
    if (hasFocus_) {
        return;
    }
    hasFocus_ = true;
    Input::getInstance().setWantsText(true);
    typing_.listen<TextEntered>([this](const TextEntered& entered) {
        if (isShown()) {
            insert(entered.text);
        }
    });
    typing_.onKey([this](Key pressed) { return key(pressed); });
    typing_.every(BLINK_TIME, [this] { caretMark_->setVisible(!caretMark_->isVisible()); });
    refresh();
}

void TextField::blur() {
    if (!hasFocus_) {
        return;
    }
    hasFocus_ = false;
    typing_.cancelAll();
    Input::getInstance().setWantsText(false);
    refresh();
}

bool TextField::touch(const Touch& touch) {
    if (touch.phase == TouchPhase::ended && isShown()) {
        focus();
    }
    return true;
}

bool TextField::key(Key key) {
    if (!isShown()) {
        blur();
        return false;
    }
    switch (key) {
        case Key::backspace:
            if (caret_ > 0) {
                const std::size_t start = previousCharacter(text_, caret_);
                text_.erase(start, caret_ - start);
                caret_ = start;
            }
            break;
        case Key::deleteForward: text_.erase(caret_, nextCharacter(text_, caret_) - caret_); break;
        case Key::left: caret_ = previousCharacter(text_, caret_); break;
        case Key::right: caret_ = nextCharacter(text_, caret_); break;
        case Key::home: caret_ = 0; break;
        case Key::end: caret_ = text_.size(); break;
        case Key::enter: blur(); return true;
        default: return false;
    }
    refresh();
    return true;
}

void TextField::insert(std::string_view typed) {
    const std::string kept = typeable(typed);
    const std::string_view fitting =
        cutTo(kept, options_.maxBytes - std::min(options_.maxBytes, text_.size()));
    text_.insert(caret_, fitting);
    caret_ += fitting.size();
    refresh();
}

/// Keeps the caret in sight: the text slides left once it is wider than the field.
void TextField::refresh() {
    line_->setText(text_);
    const float height = options_.area.height;
    const float caretX =
        Textures::getInstance().measureLine(text_.substr(0, caret_), Font::System, options_.fontSize);
    const float room = options_.area.width - 2 * PADDING - CARET_WIDTH;
    const float shift = std::max(0.0F, caretX - room);
    line_->place(Anchor::CENTRE_LEFT, {PADDING - shift, height / 2});
    caretMark_->place(Anchor::CENTRE_LEFT, {PADDING - shift + caretX, height / 2});
    caretMark_->setVisible(hasFocus_);
    plate_->setFill(hasFocus_ ? RIM : RIM.faded(0.6F));
}

}  // namespace quenzy
