/*
 * Turns pictures and copies into jobs and refuses a second job for the same path.
 */
#include "Baker/Driver/Bakery.hpp"

#include <algorithm>
#include <stdexcept>

#include "Baker/Driver/Files.hpp"

namespace quenzy::baker {

void Bakery::add(Job job) {
    if (std::ranges::any_of(jobs_, [&](const Job& other) { return other.output.path == job.output.path; })) {
        throw std::logic_error(job.output.path + " is described twice");
    }
    jobs_.push_back(std::move(job));
}

void Bakery::picture(Output output, std::function<Image()> draw) {
    add({std::move(output), [draw = std::move(draw)] { return draw().png(); }});
}

void Bakery::copy(Output output, const std::string& from) {
    // The source is also listed as an input, so that a change to it makes the copy run again.
    add({std::move(output), [from] { return readFile(from); }, {from}});
}

}  // namespace quenzy::baker
