/*
 * Copies a hand-built level into the parallel arrays of its asset, unless the asset is marked as
 * stored. Each group's arrays are cleared and refilled together, which keeps their lengths equal
 * as LevelDataProblem demands.
 */
#include "parkingjam/model/level_recorder.h"

#include <algorithm>

namespace parkingjam {

namespace {

// A group that is present but empty still sets the flag and clears the arrays.
void RecordCharacters(const std::vector<PlacedCharacter>& characters, LevelData& asset) {
    asset.hasCharactersInIt = true;
    asset.characterTemplateIndexArr.clear();
    asset.characterPOSArr.clear();
    asset.characterROTArr.clear();
    asset.characterWPArr.clear();
    for (const PlacedCharacter& c : characters) {
        asset.characterTemplateIndexArr.push_back(c.placed.templateIndex);
        asset.characterPOSArr.push_back(c.placed.position);
        asset.characterROTArr.push_back(c.placed.euler);
        asset.characterWPArr.push_back(c.route.value_or(WaypointInfo{}));
    }
}

}  // namespace

RecordResult RecordHandBuiltLevel(const HandBuiltLevel& built, LevelData& asset) {
    if (asset.dataAlreadyStored) {
        return {};
    }
    RecordResult result{true, {}};
    // Without a group, the asset keeps the pedestrian data it already had.
    if (built.characters) {
        RecordCharacters(*built.characters, asset);
    }
    // A negative total counts as 0; cast directly it would become a huge size. With a total of 5
    // and 3 children, 3 are recorded and the problem is set; with a total of 2, the third is left
    // out silently.
    const auto wanted = static_cast<size_t>(std::max(0, built.totalVehicles));
    const size_t vehicles = std::min(wanted, built.vehicles.size());
    if (vehicles < wanted) {
        result.problem = "totalVehicles is " + std::to_string(wanted) +
                         " but the container holds " + std::to_string(built.vehicles.size()) +
                         " vehicles";
    }
    asset.vehicleTemplateIndexArr.clear();
    asset.vehiclePOSArr.clear();
    asset.vehicleROTArr.clear();
    for (size_t i = 0; i < vehicles; ++i) {
        asset.vehicleTemplateIndexArr.push_back(built.vehicles[i].templateIndex);
        asset.vehiclePOSArr.push_back(built.vehicles[i].position);
        asset.vehicleROTArr.push_back(built.vehicles[i].euler);
    }
    asset.hurdleTemplateIndexArr.clear();
    asset.hurdlePOSArr.clear();
    asset.hurdleROTArr.clear();
    asset.hurdleSCLArr.clear();
    for (const PlacedObject& h : built.hurdles) {
        asset.hurdleTemplateIndexArr.push_back(h.templateIndex);
        asset.hurdlePOSArr.push_back(h.position);
        asset.hurdleROTArr.push_back(h.euler);
        asset.hurdleSCLArr.push_back(h.scale);
    }
    return result;
}

}  // namespace parkingjam
