/*
 * Answers the time from two clocks that stand still until they are told to move, and searches the
 * lists of links and printed lines that the device keeps.
 */
#include "Support/Headless/HeadlessDevice.hpp"

#include <algorithm>

namespace quenzy::test {

std::int64_t HeadlessDevice::wallSeconds() const {
    // Sixty frames make a second only to within rounding.
    return FIRST_SECOND + std::chrono::floor<std::chrono::seconds>(wallTime_ + 1ms).count();
}

double HeadlessDevice::processorSeconds() const {
    return processorTime_ / 1s;
}

bool HeadlessDevice::openUrl(const std::string& url) {
    // Noted before the answer is worked out, so a link that no program opens is listed too.
    openedUrls.push_back(url);
    return std::ranges::none_of(unhandledUrls,
                                [&](const std::string& start) { return url.starts_with(start); });
}

bool HeadlessDevice::hasPrinted(std::string_view part) const {
    return std::ranges::any_of(console,
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace quenzy::test
