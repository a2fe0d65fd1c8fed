#pragma once

#include "engine/assets/template_data.h"

namespace Corvane {

/// Creates the objects and components of `plan`, then reads their fields, then validates them. The tree is
/// dormant and belongs to no scene. With `stampedIds`, identifiers must come from a "uid" and be unique.
std::unique_ptr<Object> BuildObjects(const ObjectPlan& plan, bool stampedIds);

}  // namespace Corvane
