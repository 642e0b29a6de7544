#pragma once

#include "Platform/Billing/Billing.hpp"

namespace quenzy {

/// A store event on one line, as the shop's reports end with it.
std::string summaryOf(const StoreTransaction& transaction);
/// Writes a store event to the console, one field to a line.
void printTransaction(const StoreTransaction& transaction);
/// The shop's error report. Unlike the app's own it escapes every value.
void sendShopReport(std::string_view message);

}  // namespace quenzy
