#pragma once

#include <gmock/gmock.h>

#include "Services/Services.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {

/// The headless back end with every service started on a fresh data folder, and no screen.
class ServicesFixture : public testing::Test {
protected:
    explicit ServicesFixture(const HeadlessOptions& options = {}, AppSettings settings = {})
        : platform(options), services(std::move(settings)) {
        services.startStores();
    }

    static MeterStore& meters() { return MeterStore::getInstance(); }
    /// Empty while no alert is shown.
    std::string alertTitle() const { return platform.alert().value_or(Alert()).title; }

    Headless platform;
    Services services;
};

}  // namespace quenzy::test
