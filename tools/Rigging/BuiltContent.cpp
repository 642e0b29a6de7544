/*
 * Copies the files of a title into the documents folder and then reports that loading is complete.
 */
#include "Rigging/BuiltContent.hpp"

#include "Platform/Core/Dispatcher.hpp"
#include "Platform/System/Files.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"

namespace quenzy {

void BuiltContent::operator()(const SymbolSet& symbols) const {
    namespace fs = std::filesystem;
    for (const ContentFile& file : symbols.downloadContent()) {
        if (file.isSplash) {
            continue;  // only the lobby shows it
        }
        const fs::path target = Files::getInstance().pathOf({file.name, Folder::Documents});
        // Files left by an earlier run are replaced; without this option the copy would fail on
        // them.
        fs::copy_file(contentFolder_ / symbols.folder / file.name, target,
                      fs::copy_options::overwrite_existing);
    }
    // Comes last, so that listeners find the files in place; a failed copy throws before it.
    dispatch(LoadingComplete{});
}

}  // namespace quenzy
