/*
 * Submit queues a job for the thread and, in the same order, the hand-over of its result. The
 * mutex guards the jobs alone, so Submit, Drain and the loading phase must share one thread.
 */
#include "engine/storage/worker.h"

#include "engine/core/log.h"

namespace Corvane {

Worker::Worker(Engine& engine) : thread([this](std::stop_token stop) { Work(stop); }) {
  connections += engine.During(Phase::Loading, [this] { HandOverSubmitted(); });
  connections += engine.FlushEvent.Subscribe(this, &Worker::Drain);
}

void Worker::Drain() {
  while (!handOvers.empty()) HandOverSubmitted();
}

void Worker::Submit(std::function<void()> job, std::function<void()> handOver) {
  handOvers.push_back(std::move(handOver));
  const std::scoped_lock lock(jobsMutex);
  jobs.push_back(std::move(job));
  jobAdded.notify_one();
}

void Worker::HandOverSubmitted() {
  // Whoever receives a result may submit more, or drain the rest.
  for (size_t due = handOvers.size(); due > 0 && !handOvers.empty(); --due) {
    // Out of the queue before the call, which may itself push to it or drain it.
    const std::function<void()> handOver = std::move(handOvers.front());
    handOvers.pop_front();
    Log::Guard(handOver);
  }
}

void Worker::Work(std::stop_token stop) {
  std::unique_lock lock(jobsMutex);
  // After a stop request this still returns true while jobs are left, so they run before the
  // thread ends.
  while (jobAdded.wait(lock, stop, [this] { return !jobs.empty(); })) {
    const std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace Corvane
