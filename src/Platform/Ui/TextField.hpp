#pragma once

#include <string>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Text.hpp"

namespace quenzy {

/// A one-line field that the player types into. A tap on it gives it the keyboard; the enter key, a
/// hidden field or its end take the keyboard away again. The text is UTF-8 and is edited by whole
/// characters.
class TextField : public Group {
public:
    struct Options {
        Rect area;
        float fontSize = 20;
        /// Longer input is cut at the last whole character that fits.
        std::size_t maxBytes = 128;
    };

    explicit TextField(const Options& options);
    ~TextField() override;
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The byte offset of the caret.
    std::size_t caret() const { return caret_; }

    void focus();
    void blur();
    bool hasFocus() const { return hasFocus_; }

private:
    bool touch(const Touch& touch);
    bool key(Key key);
    void insert(std::string_view typed);
    void refresh();

    Options options_;
    std::shared_ptr<Rectangle> plate_;
    std::shared_ptr<Group> window_;
    std::shared_ptr<Text> line_;
    std::shared_ptr<Rectangle> caretMark_;
    std::string text_;
    std::size_t caret_ = 0;
    bool hasFocus_ = false;
    Scope scope_;
    /// Only while the field has the keyboard.
    Scope typing_;
};

}  // namespace quenzy
