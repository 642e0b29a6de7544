#pragma once

namespace quenzy {

/// The process's resident memory now, in megabytes.
double residentMegabytes();

}  // namespace quenzy
