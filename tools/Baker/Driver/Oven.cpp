/*
 * Decides whether a job's file is still good by comparing a fingerprint of its ingredients with
 * the one in the ledger, and bakes it if they differ. The constructor loads the ledger into a map;
 * bake and sweep change the map and write it back. The mutex guards the map while workers run, and
 * loading, sweeping and saving happen outside that time.
 */
#include "Baker/Driver/Oven.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "Baker/Driver/Files.hpp"

namespace quenzy::baker {

namespace fs = std::filesystem;

namespace {

// Workers draw the next index until count is reached, and are joined when the vector is destroyed,
// so the work is done on return. The work must not let an exception out, which would end the
// program.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

}  // namespace

Oven::Oven(fs::path folder, fs::path ledger, std::string edition)
    : folder_(std::move(folder)), ledger_(std::move(ledger)), edition_(std::move(edition)) {
    std::ifstream in(ledger_);
    for (std::string print, output; in >> print >> std::ws && std::getline(in, output);) {
        fingerprints_[output] = print;
    }
}

std::vector<std::string> Oven::bake(const std::vector<Job>& jobs) {
    // One slot a job, so workers need no lock to report a failure.
    std::vector<std::string> failures(jobs.size());
    forEachInParallel(jobs.size(), [&](std::size_t index) {
        try {
            bakeOne(jobs[index]);
        } catch (const std::exception& error) {
            failures[index] = jobs[index].output.path + ": " + error.what();
        }
    });
    saveLedger();
    std::erase(failures, "");
    return failures;
}

void Oven::sweep(const std::vector<Job>& jobs) {
    std::erase_if(fingerprints_, [&](const auto& entry) {
        // Needs the full list of jobs, as the file of one left out is deleted.
        if (std::ranges::any_of(jobs, [&](const Job& job) { return job.output.path == entry.first; })) {
            return false;
        }
        fs::remove(folder_ / entry.first);
        return true;
    });
    saveLedger();
}

void Oven::bakeOne(const Job& job) {
    const std::string print = fingerprint(job);
    if (isFresh(job.output.path, print)) {
        return;
    }
    // Runs outside the lock. The print is noted after the write, so a job that throws is tried
    // again.
    writeFile(folder_ / job.output.path, job.recipe());
    const std::scoped_lock lock(mutex_);
    fingerprints_[job.output.path] = print;
}

std::string Oven::fingerprint(const Job& job) const {
    std::string ingredients = edition_;
    for (const std::string& input : job.inputs) {
        ingredients += sha1(readFile(input));
    }
    return sha1(ingredients);
}

bool Oven::isFresh(const std::string& output, const std::string& print) {
    const std::scoped_lock lock(mutex_);
    const auto known = fingerprints_.find(output);
    return known != fingerprints_.end() && known->second == print && fs::exists(folder_ / output);
}

void Oven::saveLedger() const {
    std::string text;
    for (const auto& [output, print] : fingerprints_) {
        text.append(print).append("  ").append(output).append("\n");
    }
    writeFile(ledger_, text);
}

}  // namespace quenzy::baker
