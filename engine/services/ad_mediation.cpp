/*
 * Formats an ad's details as one bracketed line for logs and messages, leaving out
 * `networkPlacement`.
 */
#include "engine/services/ad_mediation.h"

#include <fmt/format.h>

namespace Corvane {

std::string AdInfo::ToString() const {
  return fmt::format("[unit: {}, placement: {}, network: {}, creative: {}, revenue: {}]", adUnitId, placement,
                     networkName, creativeId, revenue);
}

}  // namespace Corvane
