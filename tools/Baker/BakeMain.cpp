// bake-<Set> [WORD]...: bakes one folder of media/, or only its files whose names hold one of the words.

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "Baker/Driver/Bakery.hpp"
#include "Baker/Driver/Files.hpp"
#include "Baker/Driver/Oven.hpp"
#include "Baker/Driver/Sources.hpp"

namespace quenzy::baker {
namespace {

/// The recipes are code, so the program itself stands for them, together with the pinned packages.
std::string edition() {
    return sha1(readFile(ownProgram())) + sha1(readFile(sourcePath("package-lock.json")));
}

std::vector<Job> chosen(std::vector<Job> jobs, const std::vector<std::string>& words) {
    std::erase_if(jobs, [&](const Job& job) {
        const auto isInName = [&](const std::string& word) {
            return job.output.path.find(word) != std::string::npos;
        };
        return words.empty() ? job.output.onRequest : std::ranges::none_of(words, isInName);
    });
    if (jobs.empty()) {
        throw std::runtime_error("no file to bake");
    }
    return jobs;
}

/// A file of this program's own in the build folder.
std::filesystem::path ownFile(std::string_view extension) {
    return buildFolder() / "media" / (ownProgram().filename() += extension);
}

/// Names the baked files as prerequisites of the stamp, so that the build comes back when one is deleted.
void writeDepfile(const std::vector<Job>& jobs) {
    const auto escaped = [](const std::filesystem::path& path) {
        std::string text;
        for (const char letter : path.string()) {
            text += letter == ' ' ? "\\ " : std::string(1, letter);
        }
        return text;
    };
    std::string rule = escaped(ownFile(".stamp")) + ":";
    for (const Job& job : chosen(jobs, {})) {
        rule += " " + escaped(buildFolder() / job.output.path);
    }
    writeFile(ownFile(".d"), rule + "\n");
}

int bake(const std::vector<std::string>& words) {
    Bakery bakery;
    describe(bakery);
    writeDepfile(bakery.jobs());
    Oven oven(buildFolder(), ownFile(".ledger"), edition());
    oven.sweep(bakery.jobs());
    const std::vector<std::string> failures = oven.bake(chosen(bakery.jobs(), words));
    for (const std::string& failure : failures) {
        fmt::print(stderr, "error: {}\n", failure);
    }
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quenzy::baker

int main(int argc, char** argv) {
    try {
        return quenzy::baker::bake({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
