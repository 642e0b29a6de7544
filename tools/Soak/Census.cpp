/*
 * Takes figures of what the process holds, such as texture bytes, listeners, timers and sounds,
 * and tells two such sets apart. takeCensus reads the live singletons, fewest merges several
 * samples into their lowest figures, and growth reports what exceeds an earlier set by more than
 * hasGrown allows. textureHolders stands beside these: it walks the stage tree to name the
 * pictures that account for texture memory. Nothing is stored here, so the caller keeps the census
 * that it wants to compare with.
 */
#include "Soak/Census.hpp"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Platform/Core/Dispatcher.hpp"
#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Sprite.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/Time/Timeline.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy::soak {
namespace {

constexpr std::string_view TEXTURE_BYTES = "texture bytes";
constexpr std::string_view TIMERS = "timers";
/// Texts that show other numbers, such as the balance, take textures of other sizes. Whatever a title
/// leaves behind is far larger.
constexpr std::size_t TEXT_TEXTURES = 256 * 1024;

/// The lobby's own effects, such as a firework between two bursts, may outlast a wait.
constexpr std::size_t LOBBY_TIMERS = 2;

/// Fewer is no leak: a timer of the lobby's own, such as the collect's countdown, may have ended.
bool hasGrown(std::string_view kind, std::size_t before, std::size_t after) {
    // From 1,000,000 texture bytes, 1,262,144 still passes and one byte more is growth. Timers may
    // go from 3 to 5 but not to 6; other kinds may not rise at all.
    const std::size_t slack = kind == TEXTURE_BYTES ? TEXT_TEXTURES : kind == TIMERS ? LOBBY_TIMERS : 0;
    return after > before + slack;
}

constexpr double BYTES_PER_MEGABYTE = 1'000'000;
constexpr std::size_t HOLDERS_TOLD = 8;

struct Holder {
    int count = 0;
    /// What the pictures would take if none shared its texture with another.
    double bytes = 0;
};

// Depth first. A group is entered and not counted itself, and pictures of the same name share one
// holder wherever they hang.
void gatherPictures(const Group& group, std::map<std::string, Holder>& holders) {
    for (const auto& child : group.children()) {
        if (const auto* const inner = dynamic_cast<const Group*>(child.get())) {
            gatherPictures(*inner, holders);
        } else if (dynamic_cast<const Image*>(child.get()) != nullptr ||
                   dynamic_cast<const Sprite*>(child.get()) != nullptr) {
            const Rect bounds = child->localBounds();
            Holder& holder = holders[child->name()];
            ++holder.count;
            holder.bytes += static_cast<double>(bounds.width * bounds.height) * sizeof(Color);
        }
    }
}

}  // namespace

std::string textureHolders() {
    std::map<std::string, Holder> holders;
    gatherPictures(*Stage::root(), holders);
    std::vector<std::pair<std::string, Holder>> largest(holders.begin(), holders.end());
    std::ranges::sort(
        largest, [](const auto& one, const auto& other) { return one.second.bytes > other.second.bytes; });
    std::string told;
    for (std::size_t place = 0; place < std::min(largest.size(), HOLDERS_TOLD); ++place) {
        const auto& [name, holder] = largest[place];
        told += fmt::format("{}{}{}", place == 0 ? "" : ", ", name,
                            holder.count > 1 ? fmt::format(" x{}", holder.count) : "");
    }
    // The rest counts names, not pictures: with 11 names, eight are told, then "and 3 more".
    if (largest.size() > HOLDERS_TOLD) {
        told += fmt::format(" and {} more", largest.size() - HOLDERS_TOLD);
    }
    const double megabytes = static_cast<double>(Textures::getInstance().bytesInUse()) / BYTES_PER_MEGABYTE;
    return fmt::format("{:.2f} MB in {}", megabytes, told.empty() ? "nothing on the stage" : told);
}

Census takeCensus() {
    // hasGrown finds its slack by these two constants, so the keys must stay the same ones. The
    // last figure counts the root's direct children, so a node left deeper in the tree does not
    // show in it.
    return {{std::string(TEXTURE_BYTES), Textures::getInstance().bytesInUse()},
            {"event listeners", Dispatcher::getInstance().listenerCount()},
            {"input listeners", Input::getInstance().listenerCount()},
            {std::string(TIMERS), Timeline::getInstance().activeCount()},
            {"sounds", AudioManager::loadedCount()},
            {"objects on the stage", Stage::root()->children().size()}};
}

Census fewest(const Census& one, const Census& other) {
    Census lower = one;
    for (const auto& [kind, count] : other) {
        const auto found = lower.find(kind);
        if (found == lower.end() || count < found->second) {
            lower[kind] = count;
        }
    }
    return lower;
}

// A kind that is gone from the later census is passed over; one that is new is told as grown from
// 0, whatever its slack. A result might read "sounds 4 -> 5, timers 3 -> 6".
std::string growth(const Census& before, const Census& after) {
    std::string told;
    for (const auto& [kind, count] : after) {
        const auto was = before.find(kind);
        if (was == before.end() || hasGrown(kind, was->second, count)) {
            told += fmt::format("{}{} {} -> {}", told.empty() ? "" : ", ", kind,
                                was == before.end() ? 0 : was->second, count);
        }
    }
    return told;
}

}  // namespace quenzy::soak
