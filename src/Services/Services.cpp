/*
 * The settings go into the globals before the database takes its key from there, an order that the
 * member declarations fix.
 */
#include "Services/Services.hpp"

namespace quenzy {

Services::Services(AppSettings settings)
    : globals_(std::move(settings)), database_(Globals::settings().checksumKey) {}

// The database must be open before the stores use it.
void Services::startStores() {
    database_.open();
    meterStore_.emplace(database_).addToMeter(MeterStore::GAME_MACHINE, MeterStore::METER_GAME_OPENED, 1);
    settingsStore_.emplace(database_).loadSettings();
    purchaseStore_.emplace(database_);
}

}  // namespace quenzy
