#include "Services/Persistence/PurchaseStore.hpp"

#include "Services/Persistence/GameDB.hpp"

namespace quenzy {
namespace {

template <typename T>
DbValue orNull(const std::optional<T>& value) {
    return value ? DbValue(*value) : GameDB::DB_NULL;
}

}  // namespace

bool PurchaseStore::isKnownOrderId(std::string_view orderId) const {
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
    const std::string checksum =
        db_.generateAntiTamperChecksum({order.orderId, order.timestamp, order.purchaseDate, order.product,
                                        order.credits, order.collectBonus});
    db_.executeStatement(
        {"INSERT INTO tbl_purchase (orderid, timestamp, purchase_date, product, credits, collect_bonus, "
         "checksum) "
         "VALUES (:orderid, :timestamp, :purchase_date, :product, :credits, :collect_bonus, :checksum)",
         {{"orderid", order.orderId},
          {"timestamp", orNull(order.timestamp)},
          {"purchase_date", orNull(order.purchaseDate)},
          {"product", order.product},
          {"credits", order.credits.value_or(0)},
          {"collect_bonus", order.collectBonus.value_or(0)},
          {"checksum", checksum}}});
}

}  // namespace quenzy
