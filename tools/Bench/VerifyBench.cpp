/*
 * Measures how quickly the resource loader verifies a title whose files are all present.
 * Registration walks the title table and adds a benchmark for a downloadable title if its content
 * is built. When the library later runs it, the benchmark links that content into a temporary
 * documents folder, checks that a manifest can be made from it, and verifies it once per
 * iteration. A listener counts completions, so a run in which some verification did not complete
 * is reported as an error instead of a speed.
 */
#include "Bench/VerifyBench.hpp"

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Platform/Core/Dispatcher.hpp"
#include "Platform/Core/Scope.hpp"
#include "Platform/System/Files.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/ResourceLoader/ResourceLoader.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy {
namespace {

namespace fs = std::filesystem;

/// The build folder that holds this program's bin/, resources/ and content/.
fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// A documents folder in which every file of the title is in order, as after a finished download.
class CompleteTitle {
public:
    explicit CompleteTitle(const std::string& folder)
        : documents_(fs::temp_directory_path() /
                     ("quenzy-bench-" + std::to_string(getpid()) + "-" + folder)) {
        fs::create_directories(documents_);
        for (const fs::directory_entry& file : fs::directory_iterator(buildFolder() / "content" / folder)) {
            // Links avoid copying the content, and remove_all later deletes the links without
            // following them, so the built files stay.
            fs::create_symlink(file.path(), documents_ / file.path().filename());
        }
    }
    CompleteTitle(const CompleteTitle&) = delete;
    CompleteTitle& operator=(const CompleteTitle&) = delete;
    ~CompleteTitle() { fs::remove_all(documents_); }

    const fs::path& documents() const { return documents_; }

private:
    fs::path documents_;
};

void verifyCompleteTitle(benchmark::State& state, const TitleData* title) {
    const TitleRules rules = title->makeRules();
    const SymbolSet& symbols = *rules.symbols;
    // Declared before files, so that the folder is still there for as long as files refers to it.
    const CompleteTitle complete(symbols.folder);
    const Files files({.resources = buildFolder() / "resources",
                       .documents = complete.documents(),
                       .caches = complete.documents()});
    try {
        // A title whose pictures are still being drawn has files without a digest.
        ContentManifest::of(symbols.downloadContent());
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    const Dispatcher dispatcher;
    const GameCoreFiles gameCoreRes;
    ResourceLoader loader(gameCoreRes);

    int completions = 0;
    Scope scope;
    // The counter is declared before the scope, so it outlives the listener that writes to it.
    scope.listen<LoadingComplete>([&] { ++completions; });
    for (auto _ : state) {
        loader.verifyContent(symbols.folder, symbols.downloadContent());
    }
    if (completions != state.iterations()) {
        state.SkipWithError("the title's content is not complete");
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

void registerVerifyBenchmarks() {
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        if (rules.symbols->baseDir == ContentDir::Documents &&
            fs::is_directory(buildFolder() / "content" / rules.symbols->folder)) {
            // The benchmark keeps the address of title until it runs, so the table must outlive
            // this function.
            benchmark::RegisterBenchmark(("verify/" + rules.symbols->folder).c_str(), verifyCompleteTitle,
                                         &title)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace quenzy
