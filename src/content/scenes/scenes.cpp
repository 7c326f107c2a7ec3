#include "content/scenes/scenes.h"

#include "content/scenes/gameplay.h"
#include "core/collision_layers.h"

namespace content {

void RegisterScenes() {
    SetUpCollisionLayers();
    RegisterScene(0, "Boot", [] { NewObject("Boot"); });
    RegisterScene(6, "GamePlayMain", BuildGameplayScene);
}

}  // namespace content
