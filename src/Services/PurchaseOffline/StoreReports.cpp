/*
 * Turns a store transaction into labelled text for the console and for the shop's error reports.
 * `fieldsOf` is the one place that sets the fields and their order; `summaryOf` joins them and
 * `printTransaction` prints them singly, so both show the same content.
 */
#include "Services/PurchaseOffline/StoreReports.hpp"

#include <array>

#include "Platform/Net/Http.hpp"
#include "Platform/System/Console.hpp"
#include "Services/Util/NetworkUtils.hpp"

namespace quenzy {
namespace {

// Indexed by the value of `StoreTransaction::State`, so the order must follow that enum. A value
// past the end makes `at` throw.
constexpr std::array STATE_NAMES{"purchased", "restored", "refunded", "cancelled", "failed", "?"};

std::string errorTypeOf(const StoreTransaction& transaction) {
    // The error type is a variant, so the visitor formats whichever alternative it holds; an
    // absent one becomes "?".
    return std::visit([](const auto& type) { return fmt::format("{}", type); },
                      transaction.errorType.value_or("?"));
}

std::vector<std::string> fieldsOf(const StoreTransaction& transaction) {
    return {"tract:storeTransaction",
            fmt::format("state:{}", STATE_NAMES.at(static_cast<std::size_t>(transaction.state))),
            "errTyp:" + errorTypeOf(transaction),
            "errStr:" + transaction.errorString.value_or("?"),
            "prodId:" + transaction.productIdentifier.value_or("?"),
            "trnsId:" + transaction.identifier.value_or("?"),
            "date:" + transaction.date.value_or("?"),
            fmt::format("recpt: \"{}\"", transaction.receipt.value_or("?")),
            fmt::format("signature: \"{}\"", transaction.signature.value_or(""))};
}

}  // namespace

std::string summaryOf(const StoreTransaction& transaction) {
    std::string summary;
    for (const std::string& field : fieldsOf(transaction)) {
        // The space comes before each field, so a caller can append the summary directly:
        // "Purchase FAILED!" is followed by " tract:storeTransaction state:failed" and so on.
        summary += " " + field;
    }
    return summary;
}

void printTransaction(const StoreTransaction& transaction) {
    for (const std::string& field : fieldsOf(transaction)) {
        printLine("{}", field);
    }
}

void sendShopReport(std::string_view message) {
    NetworkUtils::Form form = NetworkUtils::deviceFields();
    form.push_back({"ERR", std::string(message)});
    const HttpRequest request = NetworkUtils::formPost("error.php", form);
    printLine("sendErrorReport: postdata={}", request.body);
    // Sent without a handler for the reply, so a report that fails to arrive goes unnoticed by the
    // caller.
    Http::getInstance().send(request);
}

}  // namespace quenzy
