/*
 * Acts as a store that charges nothing and keeps its orders in a small text file. A purchase asks
 * the player, writes the order to the ledger and only then reports it; consuming removes it, which
 * makes the product buyable again. An empty ledger_ means that the store is closed, as after a
 * damaged file. init comes first, as it sets the listener that deliver calls.
 */
#include "Platform/Billing/TestStore.hpp"

#include <sstream>

#include "Platform/System/Console.hpp"
#include "Platform/System/Digest.hpp"
#include "Platform/System/Files.hpp"
#include "Platform/Ui/Dialogs.hpp"

namespace quenzy {
namespace {

using State = StoreTransaction::State;

constexpr int BUY_BUTTON = 1;
constexpr int STORE_ERROR = 6;

FileRef ledgerFile() {
    return {TestStore::LEDGER_FILE, Folder::Documents};
}

Alert purchaseSheet(std::string_view product) {
    return {"Test Store",
            fmt::format("This is a test store: no money is charged.\n\nBuy \"{}\"?", product),
            {"Buy", "Cancel"}};
}

StoreTransaction failed(const std::string& productId, int code, std::string reason) {
    return {.state = State::failed,
            .errorType = code,
            .errorString = std::move(reason),
            .productIdentifier = productId};
}

}  // namespace

void TestStore::init(Listener listener) {
    listener_ = std::move(listener);
    ledger_ = readLedger();
    if (!ledger_) {
        printLine("The test store is closed: {} is damaged.", LEDGER_FILE);
        return;
    }
    // Orders not yet consumed are reported anew at each init, so a purchase cut short by the app's
    // end is not lost.
    for (const Order& order : ledger_->owned) {
        deliver(purchased(order));
    }
}

void TestStore::purchase(const std::string& productId) {
    if (!ledger_) {
        deliver(failed(productId, STORE_ERROR, "The store is closed."));
    } else if (std::ranges::count(ledger_->owned, productId, &Order::productId) > 0) {
        deliver(failed(productId, StoreTransaction::ALREADY_OWNED, "The item is already owned."));
    } else {
        Dialogs::getInstance().showAlert(
            purchaseSheet(titleOf(productId)), scope_.bind([this, productId](std::optional<int> button) {
                // A dialog closed without a choice gives an empty optional, which is unequal to 1
                // and so counts as cancelled.
                deliver(button == BUY_BUTTON
                            ? sell(productId)
                            : StoreTransaction{.state = State::cancelled, .productIdentifier = productId});
            }));
    }
}

// Works on a copy, so that a failed write leaves the ledger as it was. A closed store has an empty
// copy, finds nothing to erase and leaves the damaged file untouched.
void TestStore::consume(const std::vector<std::string>& productIds) {
    Ledger ledger = ledger_.value_or(Ledger{});
    const auto isListed = [&](const Order& order) {
        return std::ranges::count(productIds, order.productId) > 0;
    };
    if (std::erase_if(ledger.owned, isListed) == 0) {
        return;
    }
    try {
        commit(std::move(ledger));
    } catch (const std::system_error& error) {
        // The order stays owned and is delivered again, which its buyer knows to expect.
        printLine("The test store could not consume an order: {}", error.what());
    }
}

std::string TestStore::titleOf(const std::string& productId) const {
    const auto listed = listings_.find(productId);
    // "com.example.coins" becomes "coins". Without a dot, rfind gives npos, and npos + 1 wraps to
    // 0, which keeps the whole id.
    return listed != listings_.end() ? listed->second : productId.substr(productId.rfind('.') + 1);
}

// A missing file is a new, empty ledger, but one that cannot be read or parsed gives nullopt. A
// single broken order refuses the whole file.
std::optional<TestStore::Ledger> TestStore::readLedger() {
    const Files& files = Files::getInstance();
    if (!files.exists(ledgerFile())) {
        return Ledger{};
    }
    std::istringstream words(files.read(ledgerFile()).value_or(""));
    Ledger ledger;
    words >> ledger.ordersTaken;
    // Blanks are skipped before the test for the end, or the last line break would pass for the
    // start of another order.
    for (Order order; words && !(words >> std::ws).eof();) {
        words >> order.productId >> order.number >> order.epochSeconds;
        ledger.owned.push_back(order);
    }
    return words.fail() ? std::nullopt : std::optional(ledger);
}

// The first line holds the count, and each further line one order. As blanks part the fields, a
// product id must not contain any. Memory follows only after the write, so an exception leaves
// ledger_ unchanged.
void TestStore::commit(Ledger ledger) {
    std::string text = fmt::format("{}\n", ledger.ordersTaken);
    for (const Order& order : ledger.owned) {
        text += fmt::format("{} {} {}\n", order.productId, order.number, order.epochSeconds);
    }
    Files::getInstance().write(ledgerFile(), text);
    ledger_ = std::move(ledger);
}

StoreTransaction TestStore::sell(const std::string& productId) {
    Ledger ledger = ledger_.value_or(Ledger{});
    // The count goes up with each sale and is not lowered by consuming, so numbers are not reused
    // while the ledger lasts.
    const Order order{productId, ++ledger.ordersTaken, Device::getInstance().wallSeconds()};
    ledger.owned.push_back(order);
    try {
        commit(std::move(ledger));
    } catch (const std::system_error& error) {
        // An order that could not be written is reported as failed, since it would be forgotten at
        // the next start.
        return failed(productId, STORE_ERROR, error.what());
    }
    return purchased(order);
}

StoreTransaction TestStore::purchased(const Order& order) {
    // The time keeps ids apart even if the ledger, and with it the count, is ever lost.
    const std::string orderId = fmt::format("TEST.{}-{}", order.epochSeconds, order.number);
    const std::string receipt =
        fmt::format(R"({{"orderId":"{}","productId":"{}","purchaseState":0}})", orderId, order.productId);
    // Built from the stored order alone, so a later delivery carries the same id, receipt and
    // signature as the first.
    return {.state = State::purchased,
            .productIdentifier = order.productId,
            .identifier = orderId,
            .date = StoreTransaction::formatDate(order.epochSeconds),
            .receipt = receipt,
            .signature = sha1(receipt)};
}

// The delay of 0 ms keeps the listener from being called within init or purchase, as Billing
// promises. The closure owns the transaction, which outlives this call.
void TestStore::deliver(StoreTransaction transaction) {
    scope_.after(0ms, [this, transaction = std::move(transaction)] { listener_(transaction); });
}

}  // namespace quenzy
