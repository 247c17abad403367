/*
 * Gives the lot's five layers their names in the engine's layer table; calling it again just
 * writes the same names.
 */
#include "parkingjam/pj_layers.h"

#include "platform/physics/layer_mask.h"

namespace parkingjam {

void NameLotLayers() {
    using platform::LayerMask;
    LayerMask::SetLayerName(kVehiclesLayer, "vehicles");
    LayerMask::SetLayerName(kMovingVehicleLayer, "movingVehicle");
    LayerMask::SetLayerName(kIgnoreVehicleLayer, "ignoreVehicle");
    LayerMask::SetLayerName(kHurdleLayer, "Hurdle");
    LayerMask::SetLayerName(kCharactersLayer, "characters");
}

}  // namespace parkingjam
