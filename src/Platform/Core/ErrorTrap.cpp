#include "Platform/Core/ErrorTrap.hpp"

#include "Platform/Core/ThrowSite.hpp"

namespace quenzy {
namespace {

UncaughtError describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return {error.what(), describeThrowSite(error)};
    } catch (...) {
        return {"unknown error", ""};
    }
}

}  // namespace

void ErrorTrap::reportCurrentException() {
    const UncaughtError error = describeCurrentException();
    if (!isHandled(error)) {
        defaultReaction_(error);
    }
}

bool ErrorTrap::isHandled(const UncaughtError& error) const {
    try {
        return handler_(error);
    } catch (...) {
        // The first error is the one worth telling, and the default reaction will.
        return false;
    }
}

}  // namespace quenzy
