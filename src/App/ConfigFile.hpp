#pragma once

#include <filesystem>

#include "Services/AppSettings.hpp"

namespace quenzy {

/// The settings that a file of "name = value" lines gives; "quenzy.example.conf" describes them all.
/// Errors are thrown with the file's name and the line's number, and never quote the line, which may
/// hold a secret.
struct ConfigFile {
    static ConfigFile read(const std::filesystem::path& file);
    static ConfigFile parse(const std::string& text, std::string_view fileName);

    /// Throws std::invalid_argument unless it has the form "user:password".
    void setCredential(std::string_view credential);

    AppSettings settings;
    bool namesServer = false;
};

}  // namespace quenzy
