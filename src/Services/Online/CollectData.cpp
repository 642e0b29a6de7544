/*
 * Posts the device's facts and the meters of each stored game to "collect.php". sendUserData()
 * queues the game keys and a task takes one off in each frame; sendData() then adds that game's
 * meters to the fields of getSytemData() and sends the form without a handler for the reply.
 */
#include "Services/Online/CollectData.hpp"

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>

#include <fmt/core.h>

#include "Platform/Net/Http.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Persistence/MeterStore.hpp"

namespace quenzy {

void CollectData::sendUserData(Scope& scope) {
    auto games = std::make_shared<std::deque<std::string>>();
    std::ranges::move(MeterStore::getInstance().getStoredGameNames(true), std::back_inserter(*games));
    // The task reads front() before it tests for the end, so it must not start on an empty queue.
    if (games->empty()) {
        return;
    }
    // The task has to cancel itself, but its handle exists only once everyFrame() has returned.
    // The shared slot is therefore made first, captured, and filled by the assignment, before the
    // first run in the next frame.
    auto sending = std::make_shared<Handle>();
    *sending = scope.everyFrame([games, sending] {
        sendData(games->front());
        games->pop_front();
        if (games->empty()) {
            sending->cancel();
        }
    });
}

NetworkUtils::Form CollectData::getSytemData() {
    const DeviceFacts& device = Device::getInstance().facts();
    NetworkUtils::Form form = NetworkUtils::deviceFields();
    form.insert(form.begin(), {{"CC", device.country}, {"LNG", device.language}});
    // The app's version stays the last field.
    form.insert(form.end() - 1, {"RES", resolution()});
    return form;
}

std::string CollectData::resolution() {
    return fmt::format("{}x{}", Stage::screenArea().width, Stage::screenArea().height);
}

void CollectData::sendData(const std::string& game) {
    MeterStore& meters = MeterStore::getInstance();
    // `own` reads a meter of this game, while `machine` below reads one kept for all games under
    // GAME_MACHINE, so the latter repeats in each game's request. A meter with no value is sent as
    // "0".
    const auto own = [&](std::string_view meter) {
        return std::to_string(meters.getMeter(game, meter).value_or(0));
    };
    const auto machine = [&](std::string_view meter) {
        return std::to_string(meters.getMeter(MeterStore::GAME_MACHINE, meter).value_or(0));
    };

    NetworkUtils::Form form = getSytemData();
    form.insert(form.end(), {{"G", game},
                             {"C", machine(MeterStore::METER_CREDITS)},
                             {"TB", own(MeterStore::METER_TOTAL_BET)},
                             {"TW", own(MeterStore::METER_TOTAL_WIN)},
                             {"GP", own(MeterStore::METER_GAMES_PLAYED)},
                             {"GO", own(MeterStore::METER_GAME_OPENED)},
                             {"TI", machine(MeterStore::METER_TOTAL_IN)},
                             {"TC", machine(MeterStore::METER_TOTAL_COLLECT)},
                             {"NC", machine(MeterStore::METER_NUMBER_OF_COLLECTS)},
                             {"MI", meters.isAllMetersTrusted() ? "1" : "0"}});
    Http::getInstance().send(NetworkUtils::formPost("collect.php", form));
}

}  // namespace quenzy
