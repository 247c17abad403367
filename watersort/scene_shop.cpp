#include "watersort/scenes.h"

namespace watersort {

void BuildShopScene(platform::Engine& engine) {
    BuildWorld(engine, 0);
}

}  // namespace watersort
