/*
 * Turns failures that nothing else dealt with into a report, an alert or both. Uncaught errors
 * arrive at handle(), which picks out database errors by a mark in their message; a corrupt
 * database comes in through offerToDeleteDatabase() instead. The answers to the alerts come back
 * later through callbacks bound to scope_, and those callbacks are what quits the app.
 */
#include "App/FailureHandler.hpp"

#include "Platform/Runtime.hpp"
#include "Platform/System/Console.hpp"
#include "Services/Persistence/DbError.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/Util/MemoryManager.hpp"
#include "Services/Util/NetworkUtils.hpp"

namespace quenzy {
namespace {

// Bound to the order of the labels in databaseCorruptAlert(): reorder them and another answer
// deletes the file.
constexpr int DELETE_BUTTON = 1;

Alert databaseCorruptAlert() {
    return {"Database corrupt",
            "Unfortunately the database file seems to have been corrupted.\n"
            "Unfortunately you will lose your game progress.\n\n"
            "The DB needs to be deleted and the application needs to be restarted.",
            {"Delete and exit", "Keep corrupted file and exit"}};
}

Alert databaseErrorAlert() {
    return {"Database error",
            "There was a problem reading or writing from/to your database.\n\n"
            "Please check if your storage is write protected or full.\n\n"
            "The application will quit. Please restart once the storage problems have been resolved.",
            {"Close Application"}};
}

void report(const UncaughtError& error) {
    const std::string text = fmt::format("RUNTIME ERROR: {}\n\n{}", error.message, error.stackTrace);
    if (MemoryManager::isSimulator()) {
        printLine("{}", text);
    } else {
        NetworkUtils::sendErrorReport(text);
    }
}

}  // namespace

FailureHandler::FailureHandler() {
    ErrorTrap::getInstance().setHandler(
        scope_.bind([this](const UncaughtError& error) { return handle(error); }));
}

void FailureHandler::offerToDeleteDatabase(std::string_view error) {
    // Closed before the question is put, so that the database is not in use when wipeDatabase()
    // deletes it.
    GameDB::getInstance().close();
    const std::string text = fmt::format("Database is corrupt: {}", error);
    printLine("{}", text);
    NetworkUtils::sendErrorReport(text);

    Dialogs& dialogs = Dialogs::getInstance();
    dialogs.setActivityIndicator(true);
    dialogs.showAlert(databaseCorruptAlert(), scope_.bind([this](std::optional<int> button) {
        // A failed wipe must not quit here, for its own alert has yet to be read and quits on its
        // answer. Other answers, and an alert that ends without one, skip the wipe and quit.
        if (button == DELETE_BUTTON && !wipeDatabase()) {
            return;
        }
        Runtime::getInstance().quit();
    }));
}

bool FailureHandler::wipeDatabase() {
    try {
        GameDB::getInstance().wipeDB();
        return true;
    } catch (const std::system_error& error) {
        // Such as a folder in the file's place: the player has to be told, or the next start looks the same.
        const std::string text = fmt::format("Database could not be deleted: {}", error.what());
        printLine("{}", text);
        NetworkUtils::sendErrorReport(text);
        Dialogs::getInstance().showAlert(
            {"Database corrupt",
             fmt::format("The database file could not be deleted.\n\n{}", error.what()),
             {"Close Application"}},
            scope_.bind([](std::optional<int>) { Runtime::getInstance().quit(); }));
        return false;
    }
}

bool FailureHandler::handle(const UncaughtError& error) {
    // The mark in the text is all that tells a database error apart, so code that rewords such a
    // message on its way here must keep it.
    const bool isDatabaseError = error.message.find(DbError::MARK) != std::string::npos;
    if (isDatabaseError) {
        showDatabaseError();
    }
    report(error);
    return isDatabaseError;
}

void FailureHandler::showDatabaseError() {
    // The game runs on behind the alert, and may well fail again.
    if (!databaseErrorAlert_.isActive()) {
        // Keeping the handle is what lets isActive() hold back a second alert while this one is
        // up.
        databaseErrorAlert_ = Dialogs::getInstance().showAlert(
            databaseErrorAlert(), scope_.bind([](std::optional<int>) { Runtime::getInstance().quit(); }));
    }
}

}  // namespace quenzy
