/*
 * Reads the resident size that Linux reports for the process, or 0 where there is none to read.
 */
#include "Bench/Resident.hpp"

#include <fstream>
#include <string>

namespace quenzy {

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            // The kernel counts in units of 1024 bytes: 200,000 becomes 204.8 megabytes.
            return std::stod(line.substr(line.find_first_of("0123456789"))) * 1024 / 1e6;
        }
    }
    return 0;
}

}  // namespace quenzy
