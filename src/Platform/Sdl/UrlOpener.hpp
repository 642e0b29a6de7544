#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace quenzy {

/// Hands links to the desktop's `xdg-open`, as one argument and without waiting for it.
class UrlOpener {
public:
    /// False if `url` is no link, if no program has claimed its scheme, or if the opener cannot be run.
    bool open(const std::string& url);

private:
    std::vector<pid_t> children_;
};

}  // namespace quenzy
