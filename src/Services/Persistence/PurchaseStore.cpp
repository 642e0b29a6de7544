/*
 * Looks up store orders by their id in tbl_purchase and inserts new ones there. A caller asks for
 * the id first and stores the order afterwards, as the insert does not repeat that question. An
 * order is checked for its id and product, given a checksum and only then written, so a rejected
 * one leaves no row.
 */
#include "Services/Persistence/PurchaseStore.hpp"

#include "Services/Persistence/GameDB.hpp"

namespace quenzy {
namespace {

template <typename T>
DbValue orNull(const std::optional<T>& value) {
    return value ? DbValue(*value) : GameDB::DB_NULL;
}

/// Credits are stored as their number; absent ones stay absent.
std::optional<std::int64_t> countOf(const std::optional<Credits>& credits) {
    return credits ? std::optional{credits->count()} : std::nullopt;
}

}  // namespace

bool PurchaseStore::isKnownOrderId(std::string_view orderId) const {
    // COUNT(*) yields one row even when nothing matches, so there is a value to unwrap, and it is
    // an integer: 0 for an unknown id.
    const auto count = db_.selectUniqueResult(
        {"SELECT COUNT(*) FROM tbl_purchase WHERE orderid = :orderid", {{"orderid", std::string(orderId)}}});
    return std::get<std::int64_t>(count.value()) > 0;
}

void PurchaseStore::storePurchasedOrder(const PurchasedOrder& order) {
    if (order.orderId.empty()) {
        throw std::invalid_argument("Missing orderId");
    }
    if (order.product.empty()) {
        throw std::invalid_argument("Missing product");
    }
    // Absent credits go into the checksum as absent, while the row below holds 0 for them.
    const std::string checksum =
        db_.generateAntiTamperChecksum({order.orderId, order.timestamp, order.purchaseDate, order.product,
                                        countOf(order.credits), countOf(order.collectBonus)});
    db_.executeStatement(
        {"INSERT INTO tbl_purchase (orderid, timestamp, purchase_date, product, credits, collect_bonus, "
         "checksum) "
         "VALUES (:orderid, :timestamp, :purchase_date, :product, :credits, :collect_bonus, :checksum)",
         {{"orderid", order.orderId},
          {"timestamp", orNull(order.timestamp)},
          {"purchase_date", orNull(order.purchaseDate)},
          {"product", order.product},
          {"credits", order.credits.value_or(Credits::zero()).count()},
          {"collect_bonus", order.collectBonus.value_or(Credits::zero()).count()},
          {"checksum", checksum}}});
}

}  // namespace quenzy
