#pragma once

#include "Platform/Core/Scope.hpp"
#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Plays a title's greeting once, and frees it when it has ended or the title goes.
class WelcomeSound {
public:
    explicit WelcomeSound(const SymbolSet& symbols);
    ~WelcomeSound();

private:
    std::string name_;
    Scope scope_;
};

}  // namespace quenzy
