#pragma once

#include "engine/services/analytics.h"

namespace Corvane::Analytics {

std::string ToString(const AnalyticsValue& value);

/// The named values of an event, in the order they were first added.
class Parameters {
 public:
  using Entry = AnalyticsParameters::value_type;

  /// Replaces the value of a key that is already there.
  Parameters& Add(std::string key, AnalyticsValue value);
  const AnalyticsParameters& Dictionary() const { return entries; }

 private:
  AnalyticsParameters entries;
};

}  // namespace Corvane::Analytics
