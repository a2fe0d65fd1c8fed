#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/inject/hooks.h"
#include "framework/analytics/parameters.h"

namespace Corvane::Tarnwick {

/// One measure of the frame rate since its last reset.
class IFrameRateEvaluator {
 public:
  virtual ~IFrameRateEvaluator() = default;

  virtual void Reset() = 0;
  virtual void Tick(float fps) = 0;
  virtual void Report(Analytics::Parameters& report) const = 0;
};

class MinMaxEvaluator : public IFrameRateEvaluator {
 public:
  void Reset() override { *this = {}; }
  void Tick(float fps) override;
  void Report(Analytics::Parameters& report) const override { report.Add("min", min).Add("max", max); }

 private:
  float min = std::numeric_limits<float>::max();
  float max = std::numeric_limits<float>::lowest();
};

/// Frames per real second.
class AverageEvaluator : public IFrameRateEvaluator {
 public:
  void Reset() override;
  void Tick(float /*fps*/) override {}
  void Report(Analytics::Parameters& report) const override;

 private:
  double startSeconds = 0;
  int64_t startFrame = 0;
};

/// Keeps every frame's value, which is why the regular report goes without it. It reports nothing until it
/// has two.
class MedianDeviationEvaluator : public IFrameRateEvaluator {
 public:
  void Reset() override { values.clear(); }
  void Tick(float fps) override { values.push_back(fps); }
  void Report(Analytics::Parameters& report) const override;

 private:
  std::vector<float> values;
};

/// Watches the frame rate for as long as the app runs.
class PerformanceEvaluator : public ILateTickable {
 public:
  void LateTick() override;

  void Reset();
  Analytics::Parameters GenerateReport() const;
  Analytics::Parameters ReportAndReset();

 private:
  MinMaxEvaluator minMax;
  AverageEvaluator average;
  IFrameRateEvaluator* const evaluators[2] = {&minMax, &average};
};

}  // namespace Corvane::Tarnwick
