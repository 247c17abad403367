/*
 * Assembles the playable parking scene in code: templates first, then camera placements and the
 * camera, the level root with its generator, and last the controller with its sounds and
 * interface. The generator and the handler are joined only through references set here: the
 * generator gets the template names and camera placements, the handler gets the camera, the level
 * root and the sounds. The level root is handed over switched off. The order matters, since the
 * camera copies a placement that must already exist and the interface builders take a handler
 * whose fields are filled.
 */
#include "parkingjam/parkingjam_scenes.h"

#include <cmath>

#include "parkingjam/environment_patches.h"
#include "parkingjam/gameplay_handler.h"
#include "parkingjam/gameplay_screen.h"
#include "parkingjam/hammer_script.h"
#include "parkingjam/hint_guide.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/level_generation.h"
#include "parkingjam/lot_templates.h"
#include "parkingjam/model/lot_geometry.h"
#include "parkingjam/pj_layers.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_system.h"
#include "view/scene_fitting.h"

// The scene is built with the default generator kind, so GenerateLevel is used only by a caller
// that passes it to BuildParkingJamScene directly.
void RegisterParkingJamScenes(platform::Engine& engine) {
    engine.scenes().Register("ParkingJam", 11, FittedToScreen([](platform::Engine& e) {
                                 parkingjam::BuildParkingJamScene(e);
                             }));
}

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

namespace {

constexpr float kCameraPitch = 58.0f;
constexpr float kFieldOfView = 46.0f;

// Where the camera of a patch stands: far enough back for the lot and its road to fill the
// width of a portrait screen, looking down at the middle of the lot and the gate.
SceneObject* BuildCameraPlacement(platform::Engine& engine, int patch) {
    const LotGeometry& lot = LotOfPatch(patch);
    const float halfSpan = lot.halfWidth + kRoadOffset;
    // The field of view is vertical, so its half is scaled by the portrait aspect to get the
    // horizontal half angle: tan 23° is about 0.424, times 540/960 gives 0.239, an angle of about
    // 13.4°. A half span of 10 then needs a distance of about 10 / 0.239 = 41.9. A narrower screen
    // than 540 by 960 would cut the sides of the road.
    const float halfAngle = std::atan(std::tan(glm::radians(kFieldOfView / 2)) * 540.0f / 960.0f);
    const float distance = halfSpan / std::tan(halfAngle);
    const float pitch = glm::radians(kCameraPitch);
    const glm::vec3 target{0.0f, 0.0f, 1.2f};
    // Unit view direction for the pitch, which must agree with the Euler angles set below or the
    // camera would look past the target. At 58° it is about (0, -0.85, 0.53), so a distance of
    // 41.9 puts the camera near y = 35.5 and z = -21.
    const glm::vec3 forward{0.0f, -std::sin(pitch), std::cos(pitch)};
    SceneObject* place = engine.CreateObject("CamPlacement" + std::to_string(patch));
    place->setPosition(target - forward * distance);
    place->setEulerAngles({kCameraPitch, 0.0f, 0.0f});
    return place;
}

// Confetti in front of the camera, the first child of the main camera: the win effect.
void BuildWinEffect(platform::Engine& engine, SceneObject* camera) {
    SceneObject* effect = engine.CreateObject("WinEffect", camera);
    // Local to the camera, so the confetti stays 12 units ahead of the view and 3 above its centre
    // wherever the camera is placed.
    effect->setLocalPosition({0.0f, 3.0f, 12.0f});
    effect->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    const Color colours[3] = {Color::Hex(0xFFC53D), Color::Hex(0xF0524F), Color::Hex(0x3D8BFD)};
    for (int k = 0; k < 3; ++k) {
        SceneObject* o = engine.CreateObject("Confetti", effect);
        // Three bursts side by side at x = -2, 0 and 2, one for each colour.
        o->setLocalPosition({-2.0f + 2.0f * static_cast<float>(k), 0.0f, 0.0f});
        auto* burst = o->AddBehaviour<platform::ParticleEffect>();
        burst->burstCount = 40;
        burst->lifetime = 1.6f;
        burst->minSpeed = 2.0f;
        burst->maxSpeed = 6.0f;
        burst->spreadDegrees = 120.0f;
        burst->gravity = {0.0f, -6.0f, 0.0f};
        burst->startColor = colours[k];
        // Same colour at zero alpha, so the squares fade out without shifting in hue.
        burst->endColor = colours[k].WithAlpha(0.0f);
        burst->startSize = 0.35f;
        burst->endSize = 0.2f;
        burst->particleShape = platform::ParticleShape::Square;
        burst->playOnStart = true;
        burst->sortingOrder = 80;
    }
    // Switched off only after the bursts are set up; they are marked to play on start, so the
    // effect has to stay inactive until the win.
    effect->SetActive(false);
}

platform::Camera* BuildCamera(platform::Engine& engine, const SceneObject& placement) {
    SceneObject* object = engine.CreateObject("Main Camera");
    object->setTag(std::string(platform::Camera::kMainTag));
    auto* camera = object->AddBehaviour<platform::Camera>();
    camera->projection = platform::Projection::Perspective;
    camera->fieldOfView = kFieldOfView;
    camera->farClipPlane = 200.0f;
    camera->backgroundColor = Color::Hex(0x9BD88A);
    BuildWinEffect(engine, object);
    // The pose is copied from the placement once; the camera is not attached to it and does not
    // follow it later.
    object->setPosition(placement.position());
    object->setRotation(placement.rotation());
    return camera;
}

// Puts the source on a child object of its own, so that several sounds can share one parent and
// still keep separate clips, loops and volumes.
platform::AudioSource* Sound(platform::Engine& engine, SceneObject* parent, const char* name,
                             const char* clip, bool loop, float volume) {
    auto* source = engine.CreateObject(name, parent)->AddBehaviour<platform::AudioSource>();
    source->setClip(platform::AudioClips::Get(clip));
    source->setLoop(loop);
    source->setVolume(volume);
    return source;
}

SceneObject* BuildLevelRoot(platform::Engine& engine,
                            const std::vector<platform::Ref<SceneObject>>& placements,
                            GeneratorKind kind) {
    SceneObject* level = engine.CreateObject("Level");
    // Switched off before any behaviour is added, so the generator's fields below are filled while
    // the level is inactive. The root is returned still off and has to be activated by whoever
    // starts the level.
    level->SetActive(false);
    level->AddBehaviour<LevelFunctionality>();
    SceneObject* generatorObject = engine.CreateObject("Generator", level);
    // Both kinds are held through the LevelGeneration base, so the set-up that follows is the same
    // for either.
    LevelGeneration* generator = kind == GeneratorKind::GenerateLevel
                                     ? generatorObject->AddBehaviour<GenerateLevel>()
                                     : generatorObject->AddBehaviour<LevelGeneration>();
    generator->vehiclesContainerGO = engine.CreateObject("Vehicles", level);
    generator->hurdlesContainerGO = engine.CreateObject("Hurdles", level);
    generator->charactersContainerGO = engine.CreateObject("Characters", level);
    generator->tutorialTemplate = kTutorialTemplate;
    generator->vehicleTemplatesArr = VehicleTemplateNames();
    generator->hurdleTemplatesArr = HurdleTemplateNames();
    generator->characterTemplatesArr = CharacterTemplateNames();
    // Pushed in patch order, so index p here and index p of the camera placements mean the same
    // patch; changing one order without the other would frame the wrong lot.
    for (int p = 0; p < kPatchCount; ++p) {
        generator->patchTemplatesArr.push_back(PatchTemplateName(p));
    }
    generator->camPlacementsArr = placements;
    return level;
}

}  // namespace

void BuildParkingJamScene(platform::Engine& engine, GeneratorKind kind) {
    NameLotLayers();
    // A vehicle in the exit zone or on the road no longer meets those still in the lot, nor
    // the others on the road.
    auto& physics = engine.System<platform::PhysicsWorld>();
    // The list includes kIgnoreVehicleLayer itself, which is what lets two vehicles on the road
    // pass through each other. Hurdles and characters are not in it, so this loop leaves their
    // collisions with such a vehicle unchanged.
    for (int layer : {kVehiclesLayer, kMovingVehicleLayer, kIgnoreVehicleLayer}) {
        physics.IgnoreLayerCollision(kIgnoreVehicleLayer, layer);
    }
    RegisterLotTemplates(engine);
    RegisterHammerTemplates(engine);
    RegisterPatchTemplates(engine);
    // Looked up as optional, unlike the physics world above: without a render system the scene is
    // still built, just with no lighting set.
    if (auto* render = engine.FindSystem<platform::RenderSystem>()) {
        render->lighting().direction = {-0.45f, -1.0f, 0.35f};
        render->lighting().ambient = 0.62f;
    }
    std::vector<platform::Ref<SceneObject>> placements;
    for (int p = 0; p < kPatchCount; ++p) {
        placements.emplace_back(BuildCameraPlacement(engine, p));
    }
    // The camera starts at the placement of patch 1, the second one, so kPatchCount must be at
    // least 2.
    platform::Camera* camera = BuildCamera(engine, *placements[1]);
    SceneObject* level = BuildLevelRoot(engine, placements, kind);

    SceneObject* controller = engine.CreateObject("GameplayHandler");
    auto* handler = controller->AddBehaviour<GameplayHandler>();
    // The handler is given its camera, level and sounds before the interface is built around it.
    handler->levelCam = camera;
    handler->gameplayScene = level;
    handler->Bg = Sound(engine, controller, "Music", "music_game", true, 0.4f);
    // Only the music is marked to play on awake; the win and fail sounds are one-shot clips at
    // full volume.
    handler->Bg->setPlayOnAwake(true);
    handler->WinSound = Sound(engine, controller, "WinSound", "win", false, 1.0f);
    handler->FailSound = Sound(engine, controller, "FailSound", "lose", false, 1.0f);
    BuildGameplayScreen(engine, *handler);
    // The Hint button and its guide, over the screen's other controls.
    BuildHintControls(engine, *handler);
}

}  // namespace parkingjam
