#pragma once

namespace quenzy {

/// Ostrevin's content now comes with the app: deletes what earlier versions downloaded of it.
/// A failure is printed, not thrown.
void deleteOstrevinLeftovers();

}  // namespace quenzy
