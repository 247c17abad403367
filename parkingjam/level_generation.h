#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "parkingjam/model/level_build_plan.h"
#include "parkingjam/model/level_data.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace parkingjam {

class GameplayHandler;
class LevelFunctionality;

// Builds the level from its asset when its object is activated: the camera of the patch, the
// environment patch and its variant, the vehicles one by one, the first level's tutorial, the
// barriers and the pedestrians with their routes, then hands the counts to the level state and
// enables swiping. Physics simulation is off for the whole build. An asset that cannot be read
// is refused: the player is told so and offered the way home.
class LevelGeneration : public platform::Behaviour {
  public:
    int levelNum = 0;
    platform::Ref<platform::SceneObject> vehiclesContainerGO;
    platform::Ref<platform::SceneObject> hurdlesContainerGO;
    platform::Ref<platform::SceneObject> charactersContainerGO;
    std::string tutorialTemplate;
    std::vector<std::string> vehicleTemplatesArr;
    std::vector<std::string> hurdleTemplatesArr;
    std::vector<std::string> characterTemplatesArr;
    std::vector<std::string> patchTemplatesArr;
    std::vector<platform::Ref<platform::SceneObject>> camPlacementsArr;
    int envNo = 0;

    void DestroyGO();
    // The asset the lookup chose, once read.
    [[nodiscard]] const LevelData* level() const noexcept { return level_ ? &*level_ : nullptr; }
    [[nodiscard]] int levelIndex() const noexcept { return index_; }

  protected:
    explicit LevelGeneration(GeneratorKind kind) : kind_(kind) {}
    void OnEnable() override;

  public:
    LevelGeneration() = default;

  private:
    platform::Routine Build();
    bool ReadAsset();
    void PlaceCamera();
    void SpawnEnvironment();
    void ShowVariants(platform::SceneObject& patch);
    void SpawnVehicle(const VehicleSpawn& spawn, platform::SceneObject* walls,
                      platform::SceneObject* lanes);
    void SpawnTutorial();
    void SpawnHurdles();
    void SpawnCharacters();
    void HandOver();
    void Refuse(const std::string& message);

    GeneratorKind kind_ = GeneratorKind::LevelGeneration;
    std::optional<LevelData> level_;
    LevelBuildPlan plan_;
    int index_ = 0;
    platform::Ref<GameplayHandler> handler_;
    platform::Ref<LevelFunctionality> state_;
};

// The other generator: the environment variant follows the level asset's envNum and the
// patch's other nine variants are destroyed.
class GenerateLevel : public LevelGeneration {
  public:
    GenerateLevel() : LevelGeneration(GeneratorKind::GenerateLevel) {}
};

}  // namespace parkingjam
