/*
 * Makes the HTTP Basic authorization value from the configured credential, encoded as Base64.
 */
#include "Services/Globals.hpp"

#include "Platform/System/Digest.hpp"

namespace quenzy {

std::string Globals::GLOBAL_UP() {
    return "Basic " + base64(settings().credential);
}

}  // namespace quenzy
