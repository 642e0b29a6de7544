/*
 * Builds a title's regular and optional feature strips and derives the opening screen from the
 * regular ones.
 */
#include "Rules/ReelLogic.hpp"

#include <stdexcept>

namespace quenzy {
namespace {

/// The stop whose column begins with the first symbol of the strip.
constexpr int FIRST_SCREEN_STOP = 3;

}  // namespace

ReelLogic::ReelLogic(const SymbolSet& symbols, const StripTable& regular) : regularReels_(symbols, regular) {}

ReelLogic::ReelLogic(const SymbolSet& symbols, const StripTable& regular, const StripTable& feature)
    : regularReels_(symbols, regular), featureReels_(std::in_place, symbols, feature) {}

Finals ReelLogic::firstScreen() const {
    // The parentheses matter: they make one element of value 3 per reel, where braces would list
    // two numbers. A strip of fewer than three stops makes finalsAt throw.
    return regularReels_.finalsAt(std::vector(regularReels_.numberOfReels(), FIRST_SCREEN_STOP));
}

const ReelStrips& ReelLogic::featureReels() const {
    if (!featureReels_) {
        throw std::logic_error("the title has no feature games");
    }
    return *featureReels_;
}

}  // namespace quenzy
