/*
 * Turns the plain data of a LevelInfo into one lot's scene: ground, navigation grid, stands,
 * parking bays, next-level sign and camera. BuildLotLevel runs the steps and gathers what the game
 * needs later in a SceneLevelInfo. Most objects hang under a root placed at originX and use lot
 * coordinates, while the grid and the camera work in world coordinates and add originX themselves.
 * PoseToShow works out where the camera stands for a given screen shape.
 */
#include "lotmanagement/lot_level_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "lotmanagement/destination_handler.h"
#include "lotmanagement/kind_look.h"
#include "lotmanagement/lot_art.h"
#include "lotmanagement/lot_labels.h"
#include "lotmanagement/model/lot_navigation.h"
#include "lotmanagement/next_level_purchase.h"
#include "lotmanagement/start_point.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_text.h"
#include "view/screen_fitting.h"

namespace lotmanagement {

namespace {

using platform::Color;
using platform::SceneObject;

constexpr float kFieldOfView = 50.0f;
constexpr float kPitchDegrees = 56.0f;
constexpr float kPortraitAspect = 540.0f / 960.0f;
constexpr float kCamAniSeconds = 1.6f;
constexpr float kLowestShownZ = -0.5f;
constexpr glm::vec2 kBaySize{2.5f, 4.9f};
constexpr glm::vec2 kPadSize{2.6f, 4.8f};
// Scales the sign and, through BoardCentre, places its price text; if the two uses differ, the
// price floats off the board.
constexpr float kSignScale = 3.4f;
// Price boards lean back toward the camera.
constexpr float kSignLeanDegrees = 30.0f;

const Color kGrass = Color::Hex(0x8CD47E);
const Color kAsphalt = Color::Hex(0x5B6470);
const Color kRoad = Color::Hex(0x4A525C);
const Color kKerb = Color::Hex(0xCED4DA);
const Color kLine = Color::Hex(0xF8F9FA);
const Color kPad = Color::Hex(0x3D444D);
const Color kStandLine = Color::Hex(0xFCC419);
const Color kStandTag = Color::Hex(0x1C7ED6);
const Color kPointTag = Color::Hex(0x7048E8);
const Color kNextTag = Color::Hex(0xF59F00);

// The middle of a price board of this scale, from its tag's foot, leaning as the tags do.
glm::vec3 BoardCentre(float scale) {
    // The board's middle is 0.95 up the unscaled sign, and the lean about x carries that point
    // toward +z. At scale 3.4 the height of 3.23 becomes y of about 2.80 and z of 1.615.
    const float height = 0.95f * scale;
    const float lean = glm::radians(kSignLeanDegrees);
    return {0.0f, height * std::cos(lean), height * std::sin(lean)};
}

// Level data is two-dimensional: its second coordinate is the world's z, in points and boxes
// alike.
glm::vec3 Ground(glm::vec2 p, float y = 0.0f) {
    return {p.x, y, p.y};
}

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// The pose is relative to the parent: under the root it is in lot coordinates, while a marker at
// zero under a stand or bay shares that node's pose.
SceneObject* Marker(platform::Engine& engine, SceneObject* parent, const std::string& name,
                    glm::vec2 at, float yaw = 0.0f) {
    SceneObject* marker = engine.CreateObject(name, parent);
    marker->setLocalPosition(Ground(at));
    marker->setLocalRotation(Yaw(yaw));
    return marker;
}

void GroundBox(platform::Engine& engine, SceneObject* parent, const std::string& name,
               const platform::NavBox& box, Color color, int order, float y = 0.0f) {
    const glm::vec2 size = box.max - box.min;
    const glm::vec2 centre = (box.max + box.min) * 0.5f;
    AddFlat(engine, parent, name, {centre.x, y, centre.y}, size, color, order);
}

void BuildGround(platform::Engine& engine, SceneObject* root, const LevelInfo& info) {
    // The grass is the camera's background colour.
    GroundBox(engine, root, "Asphalt", info.ground, kAsphalt, kGroundOrder);
    GroundBox(engine, root, "EntryRoad", info.entryRoad, kRoad, kGroundOrder);
    GroundBox(engine, root, "ExitRoad", info.exitRoad, kRoad, kGroundOrder);
    // Dashes along the entry road, where cars arrive.
    const float roadZ = (info.entryRoad.min.y + info.entryRoad.max.y) * 0.5f - 1.5f;
    // A dash starts at x and runs 1.5, then comes a gap of 1.5. On a road from 0 to 10 the dashes
    // start at 1, 4 and 7.
    for (float x = info.entryRoad.min.x + 1.0f; x < info.entryRoad.max.x - 1.0f; x += 3.0f) {
        AddFlat(engine, root, "Dash", {x + 0.75f, 0.01f, roadZ}, {1.5f, 0.25f}, kLine, kPaintOrder);
    }
    for (const platform::NavBox& island : info.obstacles) {
        const glm::vec2 size = island.max - island.min;
        const glm::vec2 mid = (island.max + island.min) * 0.5f;
        // Centred at half its height, the kerb rests on the ground, and the hedge and trees start
        // from its top at 0.24. The hedge loses 0.5 by 0.4, so an island must be larger than that.
        AddBox(engine, root, "Kerb", {mid.x, 0.12f, mid.y}, {size.x, 0.24f, size.y}, kKerb);
        BuildHedge(engine, root, {mid.x, 0.24f, mid.y}, {size.x - 0.5f, size.y - 0.4f});
        // An island from 0 to 12 gets trees at 2 and 7.2; one of length 3 or less gets none.
        for (float x = island.min.x + 2.0f; x < island.max.x - 1.0f; x += 5.2f) {
            BuildTree(engine, root, {x, 0.24f, mid.y}, 1.4f);
        }
    }
    // Trees along the lot's sides.
    for (float z = info.ground.min.y + 4.0f; z < info.ground.max.y; z += 7.0f) {
        BuildTree(engine, root, {info.ground.min.x - 2.5f, 0.0f, z}, 1.8f);
        BuildTree(engine, root, {info.ground.max.x + 2.5f, 0.0f, z}, 1.8f);
    }
}

// A price tag under `holder`: the sign (priceObj) with its tappable "Button".
SceneObject* BuildTag(platform::Engine& engine, SceneObject* holder, Color color,
                      glm::vec3 localAt) {
    SceneObject* tag = engine.CreateObject("PriceTag", holder);
    tag->setLocalPosition(localAt);
    // The board faces the camera whatever way the holder faces.
    tag->setRotation(glm::angleAxis(glm::radians(kSignLeanDegrees), glm::vec3(1, 0, 0)));
    // The lean just set is a world rotation, which cancels the holder's yaw as it is at this
    // moment, so turn the holder before building its tag. The scale goes on the button, which
    // leaves the tag node unscaled.
    SceneObject* button = engine.CreateObject("Button", tag);
    button->setTag("PurchaseButton");
    button->setLocalScale(glm::vec3(kSignScale));
    BuildSignBoard(engine, button, color);
    button->AddBehaviour<platform::BoxCollider>(glm::vec3(1.3f, 1.6f, 0.6f),
                                                glm::vec3(0.0f, 0.8f, 0.0f));
    tag->SetActive(false);
    return tag;
}

platform::Ref<StartPoint> BuildStand(platform::Engine& engine, SceneObject* root,
                                     SceneObject* labels, const StandInfo& info, int k) {
    SceneObject* node = Marker(engine, root, "Stand" + std::to_string(k),
                               info.EndCarStandPos.position, info.EndCarStandPos.yawDegrees);
    node->setTag("StandPoint");
    node->AddBehaviour<platform::BoxCollider>(glm::vec3(kPadSize.x, 2.4f, kPadSize.y),
                                              glm::vec3(0.0f, 1.2f, 0.0f));
    AddFlat(engine, node, "Pad", {0.0f, 0.01f, 0.0f}, kPadSize, kPad, kPaintOrder);
    SceneObject* lines = BuildOutline(engine, node, kPadSize, kStandLine);
    SceneObject* flash = BuildHighlight(engine, node, kPadSize);
    SceneObject* tag = BuildTag(engine, node, kStandTag, {0.0f, 0.0f, 0.0f});
    auto* stand = node->AddBehaviour<StartPoint>();
    stand->StandPrice = info.StandPrice;
    stand->priceObj = tag;
    stand->PriceText = BuildPriceLabel(engine, labels, tag, BoardCentre(kSignScale), 46);
    stand->BorderLinesToEnable = lines;
    stand->ColorObj = flash;
    // StartMovingPos hangs on the root with a pose of its own, while EndCarStandPos is a child at
    // zero and so takes the stand's position and yaw.
    stand->StartMovingPos = Marker(engine, root, "StartMovingPos" + std::to_string(k),
                                   info.StartMovingPos.position, info.StartMovingPos.yawDegrees);
    stand->EndCarStandPos = Marker(engine, node, "EndCarStandPos", {0.0f, 0.0f});
    return stand;
}

platform::Ref<DestinationHandler> BuildPoint(platform::Engine& engine, SceneObject* root,
                                             SceneObject* labels, const PointInfo& info, int k) {
    SceneObject* node = Marker(engine, root, "Point" + std::to_string(k),
                               info.ParkingPointPos.position, info.ParkingPointPos.yawDegrees);
    node->setTag("ParkingPoint");
    node->AddBehaviour<platform::BoxCollider>(glm::vec3(kBaySize.x, 0.4f, kBaySize.y));
    SceneObject* lines = BuildOutline(engine, node, kBaySize, kLine);
    SceneObject* flash = BuildHighlight(engine, node, kBaySize);
    // For the look, a special second kind wins over the first; the handler still receives both
    // kinds unchanged.
    const KindLook look =
        LookOf(IsSpecial(info.SecondryDestinationtype) ? info.SecondryDestinationtype
                                                       : info.Destinationtype);
    // The plate covers z from 0.35 to 2.05 in the bay, short of its end at 2.45, and is drawn in
    // the group after the paint.
    SceneObject* sign = AddFlat(engine, node, "KindSign", {0.0f, 0.02f, 1.2f}, {1.7f, 1.7f},
                                look.color.WithAlpha(1.0f), kMarkOrder)
                            ->gameObject();
    // The badge follows the sign object, which is also the handler's numObj, so the two are shown
    // and hidden together.
    BuildKindBadge(engine, labels, sign, look);
    SceneObject* tag = BuildTag(engine, node, kPointTag, {0.0f, 0.0f, 0.0f});
    auto* point = node->AddBehaviour<DestinationHandler>();
    point->ParkPointPrice = info.ParkPointPrice;
    point->priceObj = tag;
    point->priceText = BuildPriceLabel(engine, labels, tag, BoardCentre(kSignScale), 46);
    point->numObj = sign;
    point->LineObjsToEnable = lines;
    point->ColorObj = flash;
    point->Destinationtype = info.Destinationtype;
    point->SecondryDestinationtype = info.SecondryDestinationtype;
    point->ParkingPointPos = Marker(engine, node, "ParkingPointPos", {0.0f, 0.0f});
    const std::string n = std::to_string(k);
    // These waypoints are given in lot coordinates, so they hang on the root and not on the bay;
    // their yaw stays 0.
    point->ExitBackwordPos = Marker(engine, root, "ExitBackwordPos" + n, info.ExitBackwordPos);
    point->AfterParkSituationComPos =
        Marker(engine, root, "AfterParkSituationComPos" + n, info.AfterParkSituationComPos);
    point->initialStartingPos =
        Marker(engine, root, "initialStartingPos" + n, info.initialStartingPos);
    return point;
}

SceneObject* BuildNextLevelTag(platform::Engine& engine, SceneObject* root, SceneObject* labels,
                               const LevelInfo& info) {
    SceneObject* node = Marker(engine, root, "NextLevel", info.nextLevelTagPos);
    auto* next = node->AddBehaviour<NextLevelPurchase>();
    next->nextLevelPrice = info.nextLevelPrice;
    // Here the button itself is priceObj, and the node above it stays active, so NextLevelPurchase
    // keeps running while the sign is hidden. BoardCentre must get the same scale as the button,
    // 3.4 * 1.5 = 5.1.
    SceneObject* button = engine.CreateObject("Button", node);
    button->setTag("PurchaseButton");
    button->setLocalScale(glm::vec3(kSignScale * 1.5f));
    button->setRotation(glm::angleAxis(glm::radians(kSignLeanDegrees), glm::vec3(1, 0, 0)));
    BuildSignBoard(engine, button, kNextTag);
    button->AddBehaviour<platform::BoxCollider>(glm::vec3(1.3f, 1.6f, 0.6f),
                                                glm::vec3(0.0f, 0.8f, 0.0f));
    button->SetActive(false);
    next->priceObj = button;
    next->PriceText = BuildPriceLabel(engine, labels, button, BoardCentre(kSignScale * 1.5f), 58);
    return node;
}

// Where the lot camera stands now: at the first pose until "CamAni" has run, then at the moved
// one, both framed for the screen's present shape.
struct LotViews {
    platform::NavBox first;
    platform::NavBox moved;
    float originX = 0.0f;
};

// The aspect is read on each call, so a resize in mid-move shows at the motion's next step.
// Progress is clamped and eased to start and stop gently: 0.25 gives about 0.16, 0.5 gives 0.5.
CameraPose PoseNow(const LotViews& views, float progress) {
    const float aspect = platform::Screen::aspect();
    const CameraPose from = PoseToShow(views.first, views.originX, aspect);
    const CameraPose to = PoseToShow(views.moved, views.originX, aspect);
    const float s = std::clamp(progress, 0.0f, 1.0f);
    const float eased = s * s * (3.0f - 2.0f * s);
    return {glm::mix(from.position, to.position, eased), glm::mix(from.lookAt, to.lookAt, eased)};
}

void Place(SceneObject& cam, const CameraPose& pose) {
    // Position comes first, because LookAt turns the camera from where it stands.
    cam.setPosition(pose.position);
    cam.LookAt(pose.lookAt);
}

platform::Camera* BuildCamera(platform::Engine& engine, const LevelInfo& info, int index) {
    // Made without a parent, so the camera is switched on and off apart from the lot's root.
    SceneObject* node = engine.CreateObject("LotCam" + std::to_string(index));
    node->setTag(std::string(platform::Camera::kMainTag));
    // A copy of the boxes, since the two lambdas below capture it and run long after this call,
    // when `info` may be gone.
    const LotViews views{info.cameraView, info.cameraViewAfterMove, info.originX};
    Place(*node, PoseNow(views, 0.0f));
    auto* camera = node->AddBehaviour<platform::Camera>();
    camera->projection = platform::Projection::Perspective;
    camera->fieldOfView = kFieldOfView;
    camera->backgroundColor = kGrass;
    camera->farClipPlane = 300.0f;
    auto* animator = node->AddBehaviour<platform::Animator>();
    animator->AddState("Idle");
    animator->AddStateMotion(
        "CamAni", [views](SceneObject& cam, float t) { Place(cam, PoseNow(views, t)); },
        kCamAniSeconds, false);
    // A resized window frames the lot again at once; during the move the motion does.
    auto* refit = node->AddBehaviour<ScreenChangeRefit>();
    refit->fitAtStart = true;
    // Before the move the first pose is fitted again, after it the moved one; in between nothing
    // is done here, because the motion places the camera itself. The captured pointers hold
    // because the node, its animator and this behaviour live and go together.
    refit->fit = [node, animator, views] {
        if (!animator->IsInState("CamAni")) {
            Place(*node, PoseNow(views, 0.0f));
        } else if (animator->normalisedTime() >= 1.0f) {
            Place(*node, PoseNow(views, 1.0f));
        }
    };
    node->SetActive(false);
    return camera;
}

}  // namespace

// Keeps pitch and field of view fixed and finds the distance that fits the box with 4% to spare.
// `view` is in lot coordinates and originX carries the answer into the world. An aspect of 0 or
// less counts as the reference shape, 0.5625.
CameraPose PoseToShow(const platform::NavBox& view, float originX, float aspect) {
    // The entry road below the stands stays out of view: cars come in from below the screen,
    // and a car that gave up waiting rests there unseen.
    const platform::NavBox shown{{view.min.x, std::max(view.min.y, kLowestShownZ)}, view.max};
    const glm::vec2 size = shown.max - shown.min;
    const glm::vec2 centre = (shown.max + shown.min) * 0.5f;
    const float halfFov = glm::radians(kFieldOfView * 0.5f);
    const float pitch = glm::radians(kPitchDegrees);
    // Take a box 12 wide and 20 deep. Its depth, foreshortened by the pitch, asks for 10 * sin 56
    // / tan 25, about 17.8, and its width at the reference aspect for about 22.9. The larger one
    // times 1.04 gives a reference distance of 23.8.
    const float forDepth = size.y * 0.5f * std::sin(pitch) / std::tan(halfFov);
    auto distanceFor = [&](float a) {
        const float forWidth = size.x * 0.5f / (std::tan(halfFov) * a);
        return std::max(forWidth, forDepth) * 1.04f;
    };
    const float reference = distanceFor(kPortraitAspect);
    // Wider screens show more at the sides; narrower ones step back to keep the width.
    const float distance =
        aspect > 0.0f && aspect < kPortraitAspect ? distanceFor(aspect) : reference;
    // Stepping back shows more ground at both ends; the view's lower edge is kept where the
    // reference screen has it, so all the extra lies beyond the lot's far end.
    const float nearEdgeBehindTarget =
        std::cos(pitch) - std::sin(pitch) / std::tan(pitch + halfFov);
    // The factor is how far the lower screen edge falls behind the target per unit of distance,
    // about 0.43 at these angles. At aspect 0.45 the same box needs 29.7 instead of 23.8, so the
    // target moves about 2.5 ahead and the edge stays put.
    const float forward = nearEdgeBehindTarget * (distance - reference);
    const glm::vec3 target{originX + centre.x, 0.0f, centre.y + forward};
    const glm::vec3 back{0.0f, std::sin(pitch), -std::cos(pitch)};
    return {target + back * distance, target};
}

SceneLevelInfo BuildLotLevel(platform::Engine& engine, const LevelInfo& info, int index,
                             SceneObject* labels) {
    SceneLevelInfo level;
    SceneObject* root = engine.CreateObject("Lot" + std::to_string(index + 1));
    root->setPosition({info.originX, 0.0f, 0.0f});
    auto* surface = root->AddBehaviour<platform::NavSurface>();
    // The grid wants world coordinates, so copies are shifted: with originX 100, an island from -3
    // to 3 becomes 97 to 103. `info` must stay lot-relative, because BuildGround places it under
    // the root, which is already moved. z needs no shift, as the root's z is 0.
    std::vector<platform::NavBox> obstacles = info.obstacles;
    for (auto& box : obstacles) {
        box.min.x += info.originX;
        box.max.x += info.originX;
    }
    platform::NavBox area = info.ground;
    area.min.x += info.originX;
    area.max.x += info.originX;
    surface->setGrid(platform::NavGrid(area, kLotCellSize, kKerbClearance, obstacles));
    BuildGround(engine, root, info);
    // Stands and bays are added in the order of `info`, so an index means the same one in both
    // lists and in the object names.
    for (size_t k = 0; k < info.standObjs.size(); ++k) {
        level.standObjs.push_back(
            BuildStand(engine, root, labels, info.standObjs[k], static_cast<int>(k)));
    }
    for (size_t k = 0; k < info.parkObjs.size(); ++k) {
        level.parkObjs.push_back(
            BuildPoint(engine, root, labels, info.parkObjs[k], static_cast<int>(k)));
    }
    level.nextlevelPurchaseObj = BuildNextLevelTag(engine, root, labels, info);
    level.LevelObj = root;
    level.levelCam = BuildCamera(engine, info, index);
    level.PoolingSpeed = info.PoolingSpeed;
    level.nbrOfActiveStands = info.nbrOfActiveStands;
    level.nbrOfActiveParkObjs = info.nbrOfActiveParkObjs;
    level.startPlacingNumCars = info.startPlacingNumCars;
    level.startPlacingOtherCars = info.startPlacingOtherCars;
    level.MoveCamToNextPos = info.MoveCamToNextPos;
    // The root goes inactive last, as the camera already is, so the caller switches on both to
    // show the lot. The labels hang on their own canvas and not under the root; their bodies start
    // hidden by themselves.
    root->SetActive(false);
    return level;
}

}  // namespace lotmanagement
