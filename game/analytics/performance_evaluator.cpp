/*
 * Measures the frame rate between resets and writes it out as analytics parameters.
 * `PerformanceEvaluator` hands the rate of each frame to its evaluators; the extremes are built
 * from those values, while the average needs just the clock and frame number noted at the reset.
 */
#include "game/analytics/performance_evaluator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

void MinMaxEvaluator::Tick(float fps) {
  min = std::min(min, fps);
  max = std::max(max, fps);
}

void AverageEvaluator::Reset() {
  startSeconds = Time::RealNow();
  startFrame = Time::Frame();
}

void AverageEvaluator::Report(Analytics::Parameters& report) const {
  const double seconds = Time::RealNow() - startSeconds;
  const auto frames = static_cast<double>(Time::Frame() - startFrame);
  // 300 frames in 5 seconds give 60. The check avoids dividing by zero when no time has passed
  // since the reset.
  report.Add("average", static_cast<float>(seconds > 0 ? frames / seconds : 0));
}

void MedianDeviationEvaluator::Report(Analytics::Parameters& report) const {
  if (values.size() < 2) return;
  const auto count = static_cast<double>(values.size());
  const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
  double squares = 0;
  for (const float value : values) squares += (value - mean) * (value - mean);
  // Dividing by one less than the count is why two values are needed: 50 and 70 have mean 60 and
  // squares 200, giving about 14.14.
  report.Add("standard_deviation", static_cast<float>(std::sqrt(squares / (count - 1))));

  std::vector<float> sorted = values;
  std::ranges::sort(sorted);
  report.Add("median", sorted[sorted.size() / 2]);
}

void PerformanceEvaluator::LateTick() {
  // A delta of 0 would give an infinite rate, which would remain the maximum until the next reset.
  if (Time::RealDelta() <= 0) return;
  for (IFrameRateEvaluator* evaluator : evaluators) evaluator->Tick(1 / Time::RealDelta());
}

void PerformanceEvaluator::Reset() {
  for (IFrameRateEvaluator* evaluator : evaluators) evaluator->Reset();
}

Analytics::Parameters PerformanceEvaluator::GenerateReport() const {
  Analytics::Parameters report;
  for (const IFrameRateEvaluator* evaluator : evaluators) evaluator->Report(report);
  return report;
}

Analytics::Parameters PerformanceEvaluator::ReportAndReset() {
  Analytics::Parameters report = GenerateReport();
  Reset();
  return report;
}

}  // namespace Corvane::Tarnwick
