/*
 * Turns path text into a Path in one forward pass. A loop takes a letter if there is one, obeys
 * it, and lets further numbers repeat it. Text is eaten from the front of one view, while the pen,
 * start and control points carry over between commands; text that does not fit throws
 * std::invalid_argument.
 */
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "Baker/Kit/Path.hpp"

namespace quenzy::baker {

namespace {

/// Reads SVG path data.
class PathData {
public:
    explicit PathData(std::string_view data) : rest_(data) {}

    Path read() {
        for (char command = '?'; skipSeparators();) {
            if (std::isalpha(rest_.front()) != 0) {
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            // Fixed once per command, so that all points of a relative curve count from where the
            // pen stood before it.
            origin_ = std::islower(command) != 0 ? pen_ : Point{};
            obey(static_cast<char>(std::toupper(command)));
            command = repeated(command);
        }
        return path_;
    }

private:
    /// The command that further numbers without a letter belong to.
    static char repeated(char command) {
        // "M0 0 10 0" thus moves to 0,0 and draws a line to 10,0, while a number after Z meets '?'
        // and throws.
        switch (command) {
            case 'M': return 'L';
            case 'm': return 'l';
            case 'Z':
            case 'z': return '?';
            default: return command;
        }
    }

    void obey(char command) {
        // With the pen at 10,10 and the last control point at 8,6 this is 12,14. Commands other
        // than C and S leave the control point on the pen, so a following S starts from the pen
        // itself.
        const Point mirror = pen_ * 2 - control_;
        switch (command) {
            case 'M': path_.moveTo(control_ = start_ = pen_ = point()); break;
            case 'L': line(point()); break;
            case 'H': line({origin_.x + number(), pen_.y}); break;
            case 'V': line({pen_.x, origin_.y + number()}); break;
            case 'C': curve(point()); break;
            case 'S': curve(mirror); break;
            case 'Q': quad(point()); break;
            case 'Z': path_.close().moveTo(control_ = pen_ = start_); break;
            default:
                throw std::invalid_argument("unsupported path command before '" + std::string(rest_) + "'");
        }
    }

    void line(Point to) { path_.lineTo(control_ = pen_ = to); }
    void quad(Point control) { path_.quadTo(control, control_ = pen_ = point()); }
    void curve(Point first) {
        control_ = point();
        path_.curveTo(first, control_, pen_ = point());
    }

    // Braces evaluate from left to right, which reads x before y.
    Point point() { return origin_ + Point{number(), number()}; }

    double number() {
        skipSeparators();
        double value = 0;
        // Parsing stops at the first character that cannot continue the number, so "10-5" gives 10
        // and then -5.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) {
            throw std::invalid_argument("path data lack a number before '" + std::string(rest_) + "'");
        }
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    bool skipSeparators() {
        rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" ,\n")));
        return !rest_.empty();
    }

    std::string_view rest_;
    Path path_;
    Point pen_;
    Point start_;
    Point control_;
    Point origin_;
};

}  // namespace

Path Path::svg(std::string_view data) {
    return PathData(data).read();
}

}  // namespace quenzy::baker
