#include "Baker/Driver/Seal.hpp"

#include <map>

#include "Baker/Driver/Files.hpp"
#include "Baker/Driver/Job.hpp"

namespace quenzy::baker {

namespace fs = std::filesystem;

void writeDigestList(const fs::path& folder) {
    fs::create_directories(folder / "content");
    std::map<std::string, std::string> digests;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "content")) {
        if (entry.is_regular_file()) {
            digests[entry.path().filename()] = sha1(readFile(entry));
        }
    }
    std::string list;
    for (const auto& [name, digest] : digests) {
        list += digest + "  " + name + "\n";
    }
    writeFile(folder / resource("digests.sha1").path, list);
}

}  // namespace quenzy::baker
