#pragma once

#include <optional>

#include "Services/Globals.hpp"
#include "Services/Online/Leaderboard.hpp"
#include "Services/Online/PromotionsManager.hpp"
#include "Services/Online/Vouchers.hpp"
#include "Services/ParticleSystem/ParticleSystem.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/Persistence/MeterStore.hpp"
#include "Services/Persistence/PurchaseStore.hpp"
#include "Services/Persistence/SettingsStore.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {

/// Owns the service singletons, each after those that it needs. It lives on a `Runtime`, and outlives
/// every screen. Building it touches neither a file nor the network.
class Services {
public:
    explicit Services(AppSettings settings = {});

    /// Opens the database unless it is open, builds the stores on it and counts an opening of the app.
    /// Throws the database's errors.
    void startStores();

private:
    Globals globals_;
    AudioManager audioManager_;
    MemoryManager memoryManager_;
    GameDB database_;
    std::optional<MeterStore> meterStore_;
    std::optional<SettingsStore> settingsStore_;
    std::optional<PurchaseStore> purchaseStore_;
    Leaderboard leaderboard_;
    PromotionsManager promotionsManager_;
    Vouchers vouchers_;
    ParticleSystem particleSystem_;
    Purchase purchase_;
};

}  // namespace quenzy
