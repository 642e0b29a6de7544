/*
 * Turns the text of a config file into settings. read() loads the file and hands it to parse(),
 * which gives each trimmed line to applyLine(); that looks the name up in SETTINGS and calls its
 * setter with the unquoted value. What a line has wrong is thrown as std::invalid_argument, to
 * which parse() adds the file and line as it rethrows it as std::runtime_error. Lines apply in
 * order, so the last one wins where a name occurs twice.
 */
#include "App/ConfigFile.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "Services/Util/Trim.hpp"

namespace quenzy {
namespace {

constexpr double MAX_LATITUDE = 90;
constexpr double MAX_LONGITUDE = 180;
constexpr std::size_t CHECKSUM_KEY_LENGTH = 64;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Takes a fixed message, not a composed one, which helps to keep values out of the errors.
void require(bool holds, const char* otherwise) {
    if (!holds) {
        throw std::invalid_argument(otherwise);
    }
}

// The whole text must be a number: "12.5N" is refused because reading stops before the N. The
// comparison is also false for "nan", so that is refused too. The decimal sign is a point in every
// locale.
double parseDegrees(std::string_view text, double limit) {
    text = trimmed(text);
    double degrees = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), degrees);
    require(error == std::errc() && end == text.end() && std::abs(degrees) <= limit,
            "the latitude must be a number within 90 degrees, the longitude within 180");
    return degrees;
}

GeoPoint parsePlace(std::string_view text) {
    // The first comma divides the two, so "48,5, 2" fails: its longitude would be "5, 2".
    const std::size_t comma = text.find(',');
    require(comma != std::string_view::npos, "expected \"latitude, longitude\"");
    return {parseDegrees(text.substr(0, comma), MAX_LATITUDE),
            parseDegrees(text.substr(comma + 1), MAX_LONGITUDE)};
}

void setServerHost(ConfigFile& config, std::string_view host) {
    config.settings.server.host = ServerAddress::parseHost(host);
    config.namesServer = true;
}

void setChecksumKey(ConfigFile& config, std::string_view key) {
    // isalnum() is undefined for negative values, which a plain char may have, hence the unsigned
    // char.
    require(key.size() == CHECKSUM_KEY_LENGTH &&
                std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) != 0; }),
            "the checksum key must be 64 letters and digits");
    config.settings.checksumKey = key;
}

struct Setting {
    std::string_view name;
    void (*set)(ConfigFile&, std::string_view value);
};

// The array's size must equal the number of entries. A larger size would add entries with an empty
// name and a null setter, which a line such as "= x" would find and call.
constexpr std::array<Setting, 11> SETTINGS{{
    {"server-host", setServerHost},
    {"server-port",
     [](auto& config, auto value) { config.settings.server.port = ServerAddress::parsePort(value); }},
    {"server-credential", [](auto& config, auto value) { config.setCredential(value); }},
    {"company", [](auto& config, auto value) { config.settings.maker.company = value; }},
    {"web-site", [](auto& config, auto value) { config.settings.maker.webSite = value; }},
    {"support-address", [](auto& config, auto value) { config.settings.maker.supportAddress = value; }},
    {"copyright", [](auto& config, auto value) { config.settings.maker.copyright = value; }},
    {"map-centre", [](auto& config, auto value) { config.settings.mapCentre = parsePlace(value); }},
    {"map-host", [](auto& config, auto value) { config.settings.mapHost = ServerAddress::parseHost(value); }},
    {"user-position", [](auto& config, auto value) { config.settings.userPosition = parsePlace(value); }},
    {"checksum-key", setChecksumKey},
}};

std::string_view unquoted(std::string_view value) {
    if (!value.starts_with('"')) {
        return value;
    }
    // The size check refuses a lone quotation mark, which both starts and ends the value.
    require(value.size() > 1 && value.ends_with('"'),
            "the value does not end with its closing quotation mark");
    return value.substr(1, value.size() - 2);
}

void applyLine(ConfigFile& config, std::string_view line) {
    if (line.empty() || line.starts_with('#')) {
        return;
    }
    // The first equals sign divides the line, so a value may contain more of them. A '#' counts as
    // a comment only at the start of a line; later it belongs to the value.
    const std::size_t equals = line.find('=');
    require(equals != std::string_view::npos, "expected \"name = value\"");
    const auto setting = std::ranges::find(SETTINGS, trimmed(line.substr(0, equals)), &Setting::name);
    require(setting != SETTINGS.end(), "there is no setting of this name");
    // Trimming comes before unquoting, so spaces inside the quotation marks survive. A value of
    // just "" is refused below as missing.
    const std::string_view value = unquoted(trimmed(line.substr(equals + 1)));
    require(!value.empty(), "the value is missing");
    setting->set(config, value);
}

}  // namespace

ConfigFile ConfigFile::read(const std::filesystem::path& file) {
    // Opening a pipe or a device could wait for ever for a writer, before the window has even shown.
    std::error_code error;
    std::ifstream stream;
    // With the error code, a path that cannot be examined answers false instead of throwing, and
    // so ends in the same message as a file that does not open.
    if (std::filesystem::is_regular_file(file, error)) {
        stream.open(file);
    }
    if (!stream.is_open()) {
        throw std::runtime_error(fmt::format("cannot read the config file {}", file.string()));
    }
    return parse({std::istreambuf_iterator<char>(stream), {}}, file.string());
}

ConfigFile ConfigFile::parse(const std::string& text, std::string_view fileName) {
    ConfigFile config;
    // Some editors put this mark at the start of a file; left in, it would become part of the
    // first line's name.
    std::istringstream lines(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
    std::string line;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            applyLine(config, trimmed(line));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("{}, line {}: {}", fileName, number, error.what()));
        }
    }
    return config;
}

// Configuration::resolve() calls this as well, for the credential from the environment; an error
// there carries no file or line.
void ConfigFile::setCredential(std::string_view credential) {
    require(credential.find(':') != std::string_view::npos,
            "the server credential must have the form user:password");
    settings.credential = credential;
}

}  // namespace quenzy
