#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The conditions of a `StateMachine`'s transitions.
namespace Corvane::StateMachines {

class Rule : public Component {
 public:
  virtual bool IsValid() const = 0;

  FIELDS(Rule, (Component), (), ());
};

class TrueRule : public Rule {
 public:
  bool IsValid() const override { return true; }

  FIELDS(TrueRule, (Rule), (), ());
};

class NoRule : public Rule {
 public:
  bool IsValid() const override { return !rule->IsValid(); }

 private:
  Ref<Rule> rule;

  FIELDS(NoRule, (Rule), (rule), ());
};

/// Valid when it has no rules.
class AndRule : public Rule {
 public:
  bool IsValid() const override;

 private:
  std::vector<Ref<Rule>> rules;

  FIELDS(AndRule, (Rule), (), (rules));
};

/// Not valid when it has no rules.
class OrRule : public Rule {
 public:
  bool IsValid() const override;

 private:
  std::vector<Ref<Rule>> rules;

  FIELDS(OrRule, (Rule), (), (rules));
};

/// Valid once it has been running for `delay` game seconds on end.
class DelayRule : public Rule {
 public:
  bool IsValid() const override { return delay <= timer; }

 private:
  void OnEnable() override { timer = 0; }
  void OnDisable() override { timer = 0; }
  void Update() override;

  float delay = 0;
  float timer = 0;

  FIELDS(DelayRule, (Rule), (delay), ());
};

}  // namespace Corvane::StateMachines
