#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Singleton.hpp"
#include "Services/Persistence/GameDB.hpp"

namespace quenzy {

/// The shape of a store of checksummed rows: the one `Store` over the game database, which writes each row
/// whole, key, value and checksum, in place of the row that held the key. It issues single statements; a
/// writer that changes several rows together wraps them in a transaction of its own.
template <typename Store>
class ChecksummedStore : public Singleton<Store> {
protected:
    explicit ChecksummedStore(GameDB& db) : db_(db) {}

    GameDB& db() const { return db_; }

    /// Of a row's key columns and its value, in that order.
    std::string checksumOf(const std::vector<std::optional<DbValue>>& columns) const {
        return db_.generateAntiTamperChecksum(columns);
    }

    /// Runs an INSERT OR REPLACE whose parameters are `values` and `:checksum`.
    void replaceRow(std::string sql, DbRow values, std::string checksum) const {
        values.insert_or_assign("checksum", std::move(checksum));
        db_.executeStatement({std::move(sql), std::move(values)});
    }

private:
    GameDB& db_;
};

}  // namespace quenzy
