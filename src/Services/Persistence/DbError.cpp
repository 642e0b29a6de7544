/*
 * Sorts failures by their SQLite result code.
 */
#include "Services/Persistence/DbError.hpp"

#include <sqlite3.h>

namespace quenzy {
namespace {

constexpr int PRIMARY_CODE_MASK = 0xff;

}  // namespace

bool DbError::isDamage() const {
    // An extended code keeps its primary in the low byte: 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code_ & PRIMARY_CODE_MASK;
    return isDamage_ || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool DbError::isSharedMemoryFailure() const {
    // Compared unmasked, since other disk failures share the primary code SQLITE_IOERR.
    switch (code_) {
        case SQLITE_IOERR_SHMOPEN:
        case SQLITE_IOERR_SHMSIZE:
        case SQLITE_IOERR_SHMLOCK:
        case SQLITE_IOERR_SHMMAP: return true;
        default: return false;
    }
}

}  // namespace quenzy
