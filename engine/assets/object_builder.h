#pragma once

#include "engine/assets/template_data.h"

namespace Corvane {

/// Creates the objects and components of `plan`, then reads their fields, then validates them. The tree is
/// dormant and belongs to no scene. With `stampedIds`, identifiers must come from a "uid" and be unique.
std::unique_ptr<Object> BuildObjects(const ObjectPlan& plan, bool stampedIds);

/// The identifiers that `plan` claims when it is built with `stampedIds`, each with its holder's path.
std::map<std::string, std::string> ListIdentifiers(const ObjectPlan& plan);

}  // namespace Corvane
