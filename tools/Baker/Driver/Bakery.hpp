#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Baker/Driver/Job.hpp"
#include "Baker/Kit/Image.hpp"

namespace quenzy::baker {

/// The order book that a set of media fills in: which files there are and how each is made.
class Bakery {
public:
    /// Throws when the output already has a job.
    void add(Job job);
    void picture(Output output, std::function<Image()> draw);
    void copy(Output output, const std::string& from);

    /// Keeps something that recipes refer to alive for as long as the jobs.
    template <typename T>
    T& keep(T value) {
        const auto kept = std::make_shared<T>(std::move(value));
        kept_.push_back(kept);
        return *kept;
    }

    const std::vector<Job>& jobs() const { return jobs_; }

private:
    std::vector<std::shared_ptr<void>> kept_;
    std::vector<Job> jobs_;
};

/// Defined once by each folder of `media/`. It only lists jobs: all drawing belongs in their recipes.
void describe(Bakery& bakery);

}  // namespace quenzy::baker
