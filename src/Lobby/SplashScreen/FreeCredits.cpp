/*
 * Pays out the stored collect amount and sets the time of the next collect, with the meters, the
 * balance and that time written in one transaction.
 */
#include "Lobby/SplashScreen/FreeCredits.hpp"

#include <chrono>

#include "Platform/System/Device.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/Persistence/MeterStore.hpp"

namespace quenzy {
namespace {

constexpr std::chrono::seconds COLLECT_PERIOD = std::chrono::hours(4);

std::int64_t createNextCollectTimestamp() {
    // Runs from the moment of collecting, 14400 seconds ahead, and not from when the collect fell
    // due, so a late collect puts off the next one.
    return Device::getInstance().wallSeconds() + COLLECT_PERIOD.count();
}

}  // namespace

Credits collectFreeCredits() {
    MeterStore& meters = MeterStore::getInstance();
    const Credits bonus = meters.getCollectCredits();
    GameDB::getInstance().doInTransaction([&] {
        meters.addToCreditMeter(MeterStore::GAME_MACHINE, MeterStore::METER_TOTAL_IN, bonus);
        meters.addToCreditMeter(MeterStore::GAME_MACHINE, MeterStore::METER_TOTAL_COLLECT, bonus);
        meters.addToMeter(MeterStore::GAME_MACHINE, MeterStore::METER_NUMBER_OF_COLLECTS, 1);
        meters.addToCredits(bonus);
        meters.setCollectTimestamp(createNextCollectTimestamp());
    });
    return bonus;
}

}  // namespace quenzy
