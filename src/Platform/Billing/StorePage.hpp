#pragma once

#include <string>
#include <vector>

namespace quenzy {

/// Opens an app's page in the system's store. `androidStores`, unless empty, names the stores that
/// carry the app. False if there is no store to show it in.
bool showStorePage(const std::string& storeId, const std::vector<std::string>& androidStores);

}  // namespace quenzy
