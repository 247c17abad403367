#include "watersort/scenes.h"

namespace watersort {

void BuildMenuScene(platform::Engine& engine) {
    BuildWorld(engine, 0);
}

}  // namespace watersort
