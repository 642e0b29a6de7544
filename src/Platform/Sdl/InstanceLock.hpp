#pragma once

#include <filesystem>

namespace quenzy {

/// Claims a data folder for this process: two games on one folder would overwrite each other's balance.
/// The system drops the claim however the process ends.
class InstanceLock {
public:
    /// Creates the folder if need be. Throws if it cannot be written or is claimed already.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int descriptor_;
};

}  // namespace quenzy
