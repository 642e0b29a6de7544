// Every sound of the game, from the scores in this folder.

#include <map>
#include <memory>

#include "Baker/Driver/Bakery.hpp"
#include "Baker/Driver/Sources.hpp"
#include "Baker/Sound/ScoreBook.hpp"
#include "Baker/Sound/Studio.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::baker {
namespace {

/// Where each sound goes: those that have a score, and those that the game names, which must have one.
std::map<std::string, Output> outputsOf(const ScoreBook& book) {
    std::map<std::string, Output> outputs;
    for (const auto& names : {book.fileNames(), GameCoreFiles().allSounds()}) {
        for (const std::string& name : names) {
            outputs[name] = resource(name);
        }
    }
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        for (const ContentFile& file : rules.symbols->downloadContent()) {
            if (file.name.ends_with(".mp3")) {
                outputs[file.name] = titleFile(rules.symbols->folder, file.name);
            }
        }
    }
    return outputs;
}

}  // namespace

void describe(Bakery& bakery) {
    const ScoreBook book(sourcePath("Sounds"));
    const auto studio = std::make_shared<const Studio>();
    for (const auto& [name, output] : outputsOf(book)) {
        const std::string folder = name.substr(0, name.find('_'));
        bakery.add({output,
                    [studio, score = book.scoreFor(name)] { return studio->record(score); },
                    {sourcePath("Sounds/" + folder + ".score")}});
    }
}

}  // namespace quenzy::baker
