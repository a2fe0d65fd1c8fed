/*
 * Keeps a `Ref` to the splash view found in the scenes.
 */
#include "framework/core/flow/splash.h"

#include "engine/scene/scenes.h"

namespace Corvane {

void Splash::Initialize() { view = FindInScenes<SplashView>(); }

}  // namespace Corvane
