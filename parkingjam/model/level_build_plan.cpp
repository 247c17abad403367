/*
 * Translates a level asset into a plan of plain values, without touching the scene. PlanLevelBuild
 * copies the asset's parallel arrays entry by entry, keeping their order, while helpers settle the
 * environment variants, the direction flags and the route points. Array lengths are not checked
 * here, so the level has to be validated first.
 */
#include "parkingjam/model/level_build_plan.h"

#include <utility>

namespace parkingjam {

namespace {

bool EngineEqual(const glm::vec3& a, const glm::vec3& b) {
    // The limit is a distance of 1e-5. Neighbouring floats near 180 are about 1.5e-5 apart, so
    // there just the exact value matches, while near 90 the next float still passes.
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

bool IsVariant(int k) {
    return k >= 0 && k < kEnvVariantCount;
}

EnvironmentPlan PlanEnvironment(const LevelData& level, GeneratorKind kind, int currentEnv) {
    EnvironmentPlan plan;
    plan.patchIndex = level.envPatchIndex;
    const bool byAsset = kind == GeneratorKind::GenerateLevel;
    for (int k = 0; k < kEnvVariantCount; ++k) {
        VariantAction& action = plan.variants[static_cast<size_t>(k)];
        // By asset, a variant is either activated or destroyed. Otherwise the unchosen ones keep
        // the default, Leave, and a currentEnv outside the range changes none.
        if (byAsset) {
            action = k == level.envNum ? VariantAction::Activate : VariantAction::Destroy;
        } else if (k == currentEnv) {
            action = VariantAction::Activate;
        }
    }
    const int chosen = byAsset ? level.envNum : currentEnv;
    // The car-out test comes first, so a level with both flags set gets the car-out decoration.
    if (level.isCarOutLevel) {
        if (IsVariant(chosen)) {
            plan.decorationVariant = chosen;
            plan.decorationChild = 1;
        }
    } else if (level.isBossLevel && IsVariant(level.envNum)) {
        plan.decorationVariant = level.envNum;
        plan.decorationChild = 0;
    }
    return plan;
}

std::vector<RoutePoint> RouteOf(const WaypointInfo& info) {
    std::vector<RoutePoint> route;
    // Both arrays need at least waypointsCount entries; a count of zero gives an empty route.
    for (int e = 0; e < info.waypointsCount; ++e) {
        const auto at = static_cast<size_t>(e);
        route.push_back(
            {"WP" + std::to_string(e), info.waypointPOSArr[at], info.waypointROTArr[at]});
    }
    return route;
}

}  // namespace

std::optional<ForwardFlag> ForwardFlagOf(const glm::vec3& e) {
    constexpr std::array<std::pair<float, ForwardFlag>, 7> kAngles{
        {{0.0f, ForwardFlag::PositiveZ},
         {-180.0f, ForwardFlag::NegativeZ},
         {180.0f, ForwardFlag::NegativeZ},
         {90.0f, ForwardFlag::PositiveX},
         {-270.0f, ForwardFlag::PositiveX},
         {270.0f, ForwardFlag::NegativeX},
         {-90.0f, ForwardFlag::NegativeX}}};
    for (const auto& [yaw, flag] : kAngles) {
        if (EngineEqual(e, {0.0f, yaw, 0.0f})) {
            return flag;
        }
    }
    return std::nullopt;
}

LevelBuildPlan PlanLevelBuild(const LevelData& level, int levelIndex, GeneratorKind kind,
                              int currentEnv) {
    LevelBuildPlan plan;
    plan.environment = PlanEnvironment(level, kind, currentEnv);
    // The asset's order has to be kept, since the tutorial is given the first three vehicles.
    for (size_t i = 0; i < level.VehicleCount(); ++i) {
        plan.vehicles.push_back({level.vehicleTemplateIndexArr[i], level.vehiclePOSArr[i],
                                 level.vehicleROTArr[i], ForwardFlagOf(level.vehicleROTArr[i])});
    }
    plan.tutorial = levelIndex == 0;
    for (size_t j = 0; j < level.hurdlePOSArr.size(); ++j) {
        plan.hurdles.push_back({level.hurdleTemplateIndexArr[j], level.hurdlePOSArr[j],
                                level.hurdleROTArr[j], level.hurdleSCLArr[j]});
    }
    for (size_t j = 0; j < level.characterPOSArr.size(); ++j) {
        plan.characters.push_back({level.characterTemplateIndexArr[j], level.characterPOSArr[j],
                                   level.characterROTArr[j], RouteOf(level.characterWPArr[j])});
    }
    // Filled by position, so the order follows the struct's fields. The boss flag appears twice
    // because it also decides whether the move counter is shown.
    plan.handOver = {static_cast<int>(level.VehicleCount()), level.totalMoves, level.isBossLevel,
                     level.hasCharactersInIt, level.isBossLevel};
    return plan;
}

}  // namespace parkingjam
