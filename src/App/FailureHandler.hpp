#pragma once

#include "Platform/Core/ErrorTrap.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// The last-chance handler: reports every error that nothing caught, and when the database is at fault
/// tells the player before the app ends.
class FailureHandler {
public:
    /// It is installed for as long as it lives.
    FailureHandler();

    /// For a database that is damaged, or is not the game's. The app ends whatever the player answers.
    void offerToDeleteDatabase(std::string_view error);

private:
    bool handle(const UncaughtError& error);
    void showDatabaseError();
    /// Answers whether the file is gone. If not, an alert says why, and the app ends on its answer.
    bool wipeDatabase();

    Handle databaseErrorAlert_;
    Scope scope_;
};

}  // namespace quenzy
