#pragma once

#include <stdexcept>
#include <string>

namespace quenzy {

/// A failure of the database. The last-chance handler knows one by the mark in its text.
class DbError : public std::runtime_error {
public:
    static constexpr std::string_view MARK = "GameDB:";

    explicit DbError(const std::string& text) : std::runtime_error(std::string(MARK) + " " + text) {}
};

}  // namespace quenzy
