#pragma once

#include "framework/saves/model/save_converter.h"

namespace Corvane::Tarnwick {

class PawnsSettings;

/// Version 3 began the story anew: of an older save only the paid pawns are kept.
class TutorialSaveDropper : public Saves::IncrementalSaveConverter {
 public:
  explicit TutorialSaveDropper(const PawnsSettings& pawnsSettings) : pawnsSettings(&pawnsSettings) {}

  int GoalVersion() const override { return 3; }
  bool CanConvertFromVersion(int version) const override { return version < GoalVersion(); }

 private:
  void ConvertInternal(Json& json) const override;

  const PawnsSettings* pawnsSettings;
};

}  // namespace Corvane::Tarnwick
