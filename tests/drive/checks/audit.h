#pragma once

#include <string>
#include <vector>

#include "tests/drive/checks/ledger.h"

namespace Corvane {

/// Goes through the books every second or so, for as long as it lives: no count is negative, no storage
/// overflows, and nothing is made or lost. Food, water and money, which are earned and spent in many ways,
/// are exempt from the last.
class Audit {
 public:
  /// In the game scene.
  Audit();

  void Look();
  /// Each once.
  const std::vector<std::string>& Faults() const { return faults; }

 private:
  void CheckCounts(const Ledger& ledger);
  void CheckTotal(const Tarnwick::Resource& resource, Ledger& ledger);
  void Report(std::string fault);

  Bookkeeper bookkeeper;
  Ledger last = bookkeeper.Read();
  std::vector<std::string> faults;
  Connection looking;
};

}  // namespace Corvane
