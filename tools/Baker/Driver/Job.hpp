#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quenzy::baker {

/// Where a baked file goes, relative to the build folder.
struct Output {
    std::string path;
    /// Baked only when it is asked for by name.
    bool onRequest = false;
};

/// A file that ships with the app.
Output resource(std::string_view name);

/// A file of the title with this folder word: a resource if the title ships with the app, else content.
Output titleFile(std::string_view folder, std::string_view name);

/// A picture for the artist's eyes, which the game never reads.
Output proof(std::string_view name);

/// One file and the recipe for its bytes. Recipes run in parallel, and only when the file is out of date.
struct Job {
    Output output;
    std::function<std::string()> recipe;
    /// Full paths of the files that the recipe reads: when one changes, the job runs again.
    std::vector<std::string> inputs;
};

}  // namespace quenzy::baker
