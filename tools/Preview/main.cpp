/*
 * Starts the game on the screen named on the command line. Parsing fills and checks a Request, and
 * launch is then given a function that opens the matching preview.
 */
#include <CLI/CLI.hpp>

#include "App/Launch.hpp"
#include "Preview/FinderPreview.hpp"
#include "Preview/TitlePreview.hpp"
#include "Titles/TitleList.hpp"

namespace quenzy {
namespace {

/// What the command line asks for, besides the game's own flags.
struct Request {
    std::string screen;
    TitlePreview::Spins spins;
};

// The finder's key shares one list with the title keys, so it must differ from all of them.
std::vector<std::string> screenNames() {
    std::vector<std::string> names{std::string(FinderPreview::KEY)};
    for (const PlayableTitle& title : playableTitles()) {
        names.emplace_back(title.key);
    }
    return names;
}

void check(const Request& request) {
    if (request.screen == FinderPreview::KEY) {
        if (!request.spins.empty()) {
            throw CLI::ValidationError("--stops", "the casino finder has no reels");
        }
        return;
    }
    try {
        TitlePreview::checkSpins(request.screen, request.spins);
    } catch (const std::invalid_argument& error) {
        // Rethrown as a parser error, so that a bad stop is reported against its option.
        throw CLI::ValidationError("--stops", error.what());
    }
}

void describe(CLI::App& command, Request& request) {
    command.name("quenzy-preview")->description("Opens the game straight on one screen.");
    command.add_option("screen", request.screen, "The screen to open")
        ->required()
        ->check(CLI::IsMember(screenNames()));
    command.add_option("--stops", request.spins, "Force the next spin: per reel, the stop in its middle row")
        ->delimiter(',')
        ->type_name("1,2,3,4,5");
    // Runs after the options are read, because the stops can only be judged once the screen is
    // known. It holds a reference, so the request must outlive the parsing.
    command.final_callback([&request] { check(request); });
}

// The two previews share no base class. A shared_ptr<void> made this way still destroys the object
// by its real type.
std::shared_ptr<void> openScreen(const Request& request) {
    if (request.screen == FinderPreview::KEY) {
        return std::make_shared<FinderPreview>();
    }
    return std::make_shared<TitlePreview>(request.screen, request.spins);
}

}  // namespace
}  // namespace quenzy

int main(int argc, char** argv) {
    using namespace quenzy;
    Request request;
    const auto parsed = Flags::parse(argc, argv, [&](CLI::App& command) { describe(command, request); });
    // Parsing can end the program by itself, and then its status is passed on and no screen opens.
    if (const auto* const exit = std::get_if<Flags::Exit>(&parsed)) {
        return exit->status;
    }
    return launch(std::get<Flags>(parsed), [&] { return openScreen(request); });
}
