#include "Platform/Core/ThrowSite.hpp"

#include <algorithm>
#include <array>

#include <boost/stacktrace.hpp>
#include <dlfcn.h>

// By the time a handler runs, the stack that threw is gone. So every throw, the standard
// library's included, passes through a hook here that notes its return addresses.

namespace quenzy {
namespace {

constexpr std::size_t MAX_FRAMES = 48;
/// More than one, because unwinding may throw and catch other exceptions on its way.
constexpr std::size_t REMEMBERED_THROWS = 4;

struct ThrowSite {
    const void* exception = nullptr;
    std::array<void*, MAX_FRAMES> frames{};
};

/// The newest first.
thread_local std::array<ThrowSite, REMEMBERED_THROWS> recentThrows;

/// Always inlined, so that the hook is the only frame to skip however the code is optimised.
[[gnu::always_inline]] inline void remember(const void* exception) {
    constexpr std::size_t OWN_FRAMES = 1;
    std::shift_right(recentThrows.begin(), recentThrows.end(), 1);
    ThrowSite& site = recentThrows.front();
    site = {.exception = exception};
    boost::stacktrace::safe_dump_to(OWN_FRAMES, site.frames.data(), sizeof(site.frames));
}

}  // namespace

std::string describeThrowSite(const std::exception& error) {
    for (const ThrowSite& site : recentThrows) {
        if (site.exception == dynamic_cast<const void*>(&error)) {
            return to_string(
                boost::stacktrace::stacktrace::from_dump(site.frames.data(), sizeof(site.frames)));
        }
    }
    return {};
}

/// Takes the place of the runtime's own entry point and then hands over to it.
[[noreturn]] void throwHook(void* exception, void* type, void (*destroy)(void*)) asm("__cxa_throw");

void throwHook(void* exception, void* type, void (*destroy)(void*)) {
    remember(exception);
    reinterpret_cast<decltype(&throwHook)>(dlsym(RTLD_NEXT, "__cxa_throw"))(exception, type, destroy);
    std::terminate();
}

}  // namespace quenzy
