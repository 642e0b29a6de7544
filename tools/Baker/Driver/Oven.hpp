#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Baker/Driver/Job.hpp"

namespace quenzy::baker {

/// Runs the jobs that are out of date, on all cores, and remembers in a ledger what each was made from.
class Oven {
public:
    /// `edition` stands for everything that all recipes depend on: when it changes, all run again.
    Oven(std::filesystem::path folder, std::filesystem::path ledger, std::string edition);

    /// Returns one line for each job that failed; the others are baked all the same.
    std::vector<std::string> bake(const std::vector<Job>& jobs);

    /// Deletes the files that were baked earlier and that no job makes any more.
    void sweep(const std::vector<Job>& jobs);

private:
    void bakeOne(const Job& job);
    std::string fingerprint(const Job& job) const;
    bool isFresh(const std::string& output, const std::string& print);
    void saveLedger() const;

    std::filesystem::path folder_;
    std::filesystem::path ledger_;
    std::string edition_;
    std::map<std::string, std::string> fingerprints_;
    std::mutex mutex_;
};

}  // namespace quenzy::baker
