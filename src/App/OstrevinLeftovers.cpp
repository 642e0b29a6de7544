/*
 * Removes a fixed set of old files from the documents folder, one by one, so that a file that
 * cannot be deleted does not stop the rest. Such failures are printed and counted, while an
 * exception ends the clean-up and is also sent as an error report.
 */
#include "App/OstrevinLeftovers.hpp"

#include <algorithm>
#include <functional>

#include "Platform/System/Console.hpp"
#include "Platform/System/Files.hpp"
#include "Services/Util/NetworkUtils.hpp"

namespace quenzy {
namespace {

bool isLeftover(const std::string& name) {
    return name == "Ostrevin_Splash_DL.png" || name == "Ostrevin.ini" || name.starts_with("Ostrevin_Media");
}

bool deleteDocument(const std::string& name) {
    const Files& files = Files::getInstance();
    const FileRef file{name, Folder::Documents};
    const std::error_code error = files.remove(file);
    if (error) {
        printLine("Failed deleting {}: {}", files.pathOf(file).string(), error.message());
    }
    return !error;
}

void cleanUp() {
    std::vector<std::string> leftovers = Files::getInstance().list(Folder::Documents);
    std::erase_if(leftovers, std::not_fn(isLeftover));
    if (!leftovers.empty()) {
        // count_if does the deleting as it counts: with five leftovers and one failure it prints 4
        // deleted and 1 failed.
        const auto deleted = std::ranges::count_if(leftovers, deleteDocument);
        printLine("Cleaning up Ostrevin deleted {} ({} failed).", deleted, std::ssize(leftovers) - deleted);
    }
}

}  // namespace

void deleteOstrevinLeftovers() {
    try {
        cleanUp();
    } catch (const std::exception& error) {
        const std::string text =
            fmt::format("Failed removing previously downloaded Ostrevin files: {}", error.what());
        printLine("{}", text);
        NetworkUtils::sendErrorReport(text);
    }
}

}  // namespace quenzy
