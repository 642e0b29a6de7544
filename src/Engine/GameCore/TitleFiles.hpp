#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Platform/Scene/Textures.hpp"
#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// The folder in which a title's files lie.
Folder folderOf(const SymbolSet& symbols);

/// Those files of a title that one component uses. What it asks to have ready is loaded at once,
/// so that no frame of play waits for the disk, and is released with it.
class TitleFiles {
public:
    explicit TitleFiles(const SymbolSet& symbols) : folder_(folderOf(symbols)) {}
    ~TitleFiles();
    TitleFiles(const TitleFiles&) = delete;
    TitleFiles& operator=(const TitleFiles&) = delete;

    FileRef operator[](const std::string& name) const { return {name, folder_}; }

    FileRef keepPicture(const std::string& name);
    /// Has pictures decoded in the background, so that the frame that first shows them need not wait.
    void prefetch(const std::string& name) const;
    /// Every picture of the group: its stills and the sheets of its animations.
    void prefetch(const MediaGroup& group) const;
    /// Has every sound of the groups read ahead, so that the frame that puts them into the sound cache
    /// need not read them.
    void prefetchSounds(std::initializer_list<const MediaGroup*> groups) const;
    /// Puts a sound into the sound cache and answers its name. An empty name stands for silence.
    std::string keepSound(const std::string& name);

private:
    Folder folder_;
    std::vector<Textures::Lease> pictures_;
    std::vector<std::string> sounds_;
};

}  // namespace quenzy
