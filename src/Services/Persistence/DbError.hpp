#pragma once

#include <stdexcept>
#include <string>

namespace quenzy {

/// A failure of the database. The last-chance handler knows one by the mark in its text.
class DbError : public std::runtime_error {
public:
    static constexpr std::string_view MARK = "GameDB:";

    /// With SQLite's extended result code, where SQLite failed.
    explicit DbError(const std::string& text, int code = 0)
        : std::runtime_error(std::string(MARK) + " " + text), code_(code) {}

    /// The file is not a database, is malformed, fails its check or is not the game's: nothing but
    /// deleting it lets the game start. Any other failure leaves the file as sound as it was.
    static DbError damage(const std::string& text) {
        DbError error(text);
        error.isDamage_ = true;
        return error;
    }

    int code() const { return code_; }
    bool isDamage() const;
    /// The file system cannot share the write-ahead log's index between connections.
    bool isSharedMemoryFailure() const;

private:
    int code_;
    bool isDamage_ = false;
};

}  // namespace quenzy
