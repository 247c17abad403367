/*
 * Builds a parking lot out of tiles, boxes and trigger volumes, all placed from one LotGeometry
 * centred on the origin. Three entry points share that geometry but do not call each other: one
 * makes the visible floor, roads and gate, one the wall and lane markers that vehicles are given,
 * and one the colliders around the lot. Give all three the same geometry, or the art and the
 * triggers will no longer line up.
 */
#include "parkingjam/lot_art.h"

#include <cmath>
#include <string>

#include "parkingjam/gate_arm.h"
#include "parkingjam/mesh_parts.h"
#include "parkingjam/model/lot_geometry.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_effect.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

namespace {

const Color kAsphalt = Color::Hex(0x59606B);
const Color kLotFloor = Color::Hex(0x6E7683);
const Color kPaint = Color::Hex(0xF4F6F8);
const Color kKerb = Color::Hex(0xFFD24A);

// One strip of road between two points on the ground, with dashes down its middle.
void AddRoadStrip(platform::Engine& engine, SceneObject* parent, glm::vec3 from, glm::vec3 to) {
    // The tile is one road width longer than the distance between its ends, so strips meeting at a
    // corner overlap in a full square. With a width of 2, a strip from x = -5 to x = 5 covers -6
    // to 6.
    const float w = kRoadWidth;
    const glm::vec3 mid = (from + to) * 0.5f;
    // Strips run along x or z only, and the larger difference picks the axis; a slanted pair of
    // points would still get a straight tile.
    const bool alongX = std::abs(to.x - from.x) > std::abs(to.z - from.z);
    const float length = alongX ? std::abs(to.x - from.x) : std::abs(to.z - from.z);
    AddTile(engine, parent, "Road",
            alongX ? glm::vec3{length + w, 0.04f, w} : glm::vec3{w, 0.04f, length + w},
            {mid.x, -0.02f, mid.z}, kAsphalt, kGroundOrder + 5);
    // A length of 12 gives 10 dashes, with t running from -0.45 to 0.45, so the first sits 0.6
    // from the start. Below 1.1 the count is 0 and the loop, with its division by the count, never
    // runs.
    const int dashes = static_cast<int>(length / 1.1f);
    for (int d = 0; d < dashes; ++d) {
        const float t = (static_cast<float>(d) + 0.5f) / static_cast<float>(dashes) - 0.5f;
        const glm::vec3 at = mid + (to - from) * t;
        AddTile(engine, parent, "Dash",
                alongX ? glm::vec3{0.5f, 0.01f, 0.1f} : glm::vec3{0.1f, 0.01f, 0.5f},
                {at.x, 0.005f, at.z}, kPaint, kMarkingOrder);
    }
}

void AddLotFloor(platform::Engine& engine, SceneObject* parent, const LotGeometry& lot) {
    const float w = 2 * lot.halfWidth, d = 2 * lot.halfDepth;
    AddTile(engine, parent, "LotFloor", {w + 0.5f, 0.04f, d + 0.5f}, {0, -0.02f, 0}, kLotFloor,
            kGroundOrder + 6);
    // Kerb paint along the four walls.
    AddTile(engine, parent, "KerbTop", {w + 0.5f, 0.02f, 0.16f}, {0, 0.01f, lot.halfDepth + 0.2f},
            kKerb, kMarkingOrder);
    AddTile(engine, parent, "KerbBottom", {w + 0.5f, 0.02f, 0.16f},
            {0, 0.01f, -lot.halfDepth - 0.2f}, kKerb, kMarkingOrder);
    AddTile(engine, parent, "KerbLeft", {0.16f, 0.02f, d + 0.5f}, {-lot.halfWidth - 0.2f, 0.01f, 0},
            kKerb, kMarkingOrder);
    AddTile(engine, parent, "KerbRight", {0.16f, 0.02f, d + 0.5f}, {lot.halfWidth + 0.2f, 0.01f, 0},
            kKerb, kMarkingOrder);
    // The walkway along the -z edge, where pedestrians cross, with zebra stripes.
    AddTile(engine, parent, "Walkway", {w, 0.02f, kWalkwayDepth},
            {0, 0.006f, -lot.halfDepth + kWalkwayDepth / 2}, Color::Hex(0x8A919C),
            kMarkingOrder - 1);
    // Here x is a stripe's left edge, hence the added 0.16, half the stripe's width. A step of 0.7
    // leaves gaps of 0.38.
    for (float x = -lot.halfWidth + 0.3f; x < lot.halfWidth; x += 0.7f) {
        AddTile(engine, parent, "Zebra", {0.32f, 0.01f, kWalkwayDepth - 0.2f},
                {x + 0.16f, 0.012f, -lot.halfDepth + kWalkwayDepth / 2}, Color(1, 1, 1, 0.8f),
                kMarkingOrder);
    }
    // Faint bay lines across the floor.
    for (float x = -lot.halfWidth + 1.2f; x < lot.halfWidth - 0.6f; x += 1.2f) {
        AddTile(engine, parent, "BayLine", {0.05f, 0.01f, d - kWalkwayDepth - 0.6f},
                {x, 0.004f, kWalkwayDepth / 2}, Color(1, 1, 1, 0.22f), kMarkingOrder);
    }
}

// Creation order gives the gate's children their indexes, so a new child belongs after the last
// one.
void AddGate(platform::Engine& engine, SceneObject* parent, const LotGeometry& lot) {
    SceneObject* gate = engine.CreateObject("ExitGate", parent);
    gate->setTag("parking");
    gate->setPosition(lot.Gate());
    // The box is 1.5 high and raised by 0.75, so it stands on the ground. As a trigger it reports
    // vehicles without blocking them.
    auto* trigger = gate->AddBehaviour<platform::BoxCollider>(glm::vec3{kRoadWidth, 1.5f, 1.2f},
                                                              glm::vec3{0, 0.75f, 0});
    trigger->setIsTrigger(true);
    auto* arm = gate->AddBehaviour<GateArm>();
    // Child 0: the post beside the road.
    SceneObject* post = engine.CreateObject("Post", gate);
    post->setLocalPosition({kRoadWidth / 2 + 0.25f, 0, 0});
    AddBox(engine, post, "PostBox", {0.32f, 0.9f, 0.32f}, {0, 0.45f, 0}, Color::Hex(0x2F3A48));
    // Child 1: the arm's pivot on top of the post, the arm reaching across the road.
    SceneObject* pivot = engine.CreateObject("Pivot", gate);
    pivot->setLocalPosition({kRoadWidth / 2 + 0.25f, 0.8f, 0});
    // Each piece is centred 0.62 further from the pivot, so the four join without gaps and reach
    // 2.48 across. That length is fixed and does not follow kRoadWidth.
    for (int k = 0; k < 4; ++k) {
        AddBox(engine, pivot, "ArmPiece", {0.62f, 0.12f, 0.12f},
               {-0.31f - 0.62f * static_cast<float>(k), 0, 0},
               k % 2 == 0 ? Color::Hex(0xE53935) : Color::White());
    }
    arm->pivot = pivot;
    // Child 2: the exit sign.
    SceneObject* sign = engine.CreateObject("Sign", gate);
    sign->setLocalPosition({-kRoadWidth / 2 - 0.5f, 0, 0});
    AddBox(engine, sign, "SignPole", {0.1f, 1.3f, 0.1f}, {0, 0.65f, 0}, Color::Hex(0x9AA5B1));
    AddBox(engine, sign, "SignBoard", {0.9f, 0.5f, 0.08f}, {0, 1.45f, 0}, Color::Hex(0x2FB45A));
    // Child 3: a green burst when a vehicle passes.
    SceneObject* effect = engine.CreateObject("PassEffect", gate);
    effect->setLocalPosition({0, 1.0f, 0});
    auto* burst = effect->AddBehaviour<platform::ParticleEffect>();
    burst->burstCount = 14;
    burst->lifetime = 0.5f;
    burst->startColor = Color::Hex(0x7CF29A);
    burst->startSize = 0.22f;
    burst->playOnStart = true;
    // Left inactive so that the burst, which plays on start, waits until the object is activated.
    effect->SetActive(false);
}

// The collider gets a size but no offset, so centre is the middle of the volume, not its base.
SceneObject* AddTrigger(platform::Engine& engine, SceneObject* parent, const std::string& name,
                        const std::string& tag, glm::vec3 centre, glm::vec3 size) {
    SceneObject* o = engine.CreateObject(name, parent);
    o->setTag(tag);
    o->setPosition(centre);
    o->AddBehaviour<platform::BoxCollider>(size)->setIsTrigger(true);
    return o;
}

}  // namespace

void BuildLotScenery(platform::Engine& engine, SceneObject* parent, const LotGeometry& lot) {
    AddLotFloor(engine, parent, lot);
    // The outer corner at -x, +z. The extra strip from here to Lane(0) carries the road to that
    // corner ahead of the three strips that join the lanes.
    const glm::vec3 topLeft{-lot.halfWidth - kRoadOffset, 0, lot.halfDepth + kRoadOffset};
    AddRoadStrip(engine, parent, topLeft, lot.Lane(0));
    AddRoadStrip(engine, parent, lot.Lane(0), lot.Lane(1));
    AddRoadStrip(engine, parent, lot.Lane(1), lot.Lane(2));
    AddRoadStrip(engine, parent, lot.Lane(2), lot.Lane(3));
    AddGate(engine, parent, lot);
}

void BuildWallsAndLanes(platform::Engine& engine, SceneObject* parent, const LotGeometry& lot) {
    SceneObject* walls = engine.CreateObject("PARKING WALLS", parent);
    SceneObject* path = engine.CreateObject("LEVEL PATH", parent);
    // LevelGeneration finds both groups by name and reads their children by index, so names and
    // creation order must stay as they are.
    for (int k = 0; k < 4; ++k) {
        engine.CreateObject("Wall" + std::to_string(k), walls)->setPosition(lot.Wall(k));
        SceneObject* lane = engine.CreateObject("Lane" + std::to_string(k), path);
        lane->setPosition(lot.Lane(k));
        lane->setEulerAngles({0, lot.LaneYaw(k), 0});
    }
}

void BuildLotTriggers(platform::Engine& engine, SceneObject* parent, const LotGeometry& lot) {
    const float w = 2 * lot.halfWidth, d = 2 * lot.halfDepth;
    // With halfWidth 3, the +x exit zone covers x from 3 to 3.8 and the boundary from 4 to 4.6.
    // The gap of 0.2 keeps the two triggers apart.
    const float zone = 0.8f, boundary = 1.0f;  // depth of each strip and where the boundary starts
    struct Side {
        glm::vec3 outward;
        float edge;
        float span;
    };
    const Side sides[4] = {{{0, 0, 1}, lot.halfDepth, w},
                           {{0, 0, -1}, lot.halfDepth, w},
                           {{-1, 0, 0}, lot.halfWidth, d},
                           {{1, 0, 0}, lot.halfWidth, d}};
    for (int k = 0; k < 4; ++k) {
        const Side& s = sides[k];
        // A side facing along z is long in x, and the reverse. The 2.0 added to the span carries
        // each strip 1.0 past both corners, so neighbouring strips meet there.
        const bool alongX = s.outward.z != 0.0f;
        auto strip = [&](float from, float depth) {
            const glm::vec3 centre =
                s.outward * (s.edge + from + depth / 2) + glm::vec3{0, 0.5f, 0};
            const glm::vec3 size = alongX ? glm::vec3{s.span + 2.0f, 1.0f, depth}
                                          : glm::vec3{depth, 1.0f, s.span + 2.0f};
            return std::pair{centre, size};
        };
        auto [zc, zs] = strip(0.0f, zone);
        AddTrigger(engine, parent, "ExitZone" + std::to_string(k), "parkingTag", zc, zs);
        auto [bc, bs] = strip(boundary, 0.6f);
        AddTrigger(engine, parent, "Boundary" + std::to_string(k), "boundaries", bc, bs);
    }
    // Lies 1.4 towards +z from the gate. The gate's trigger ends at 0.6 and this one begins at
    // 1.1, so the two do not overlap.
    const glm::vec3 count = lot.Gate() + glm::vec3{0, 0.5f, 1.4f};
    AddTrigger(engine, parent, "CountingPoint", "parking_arm", count, {kRoadWidth, 1.0f, 0.6f});
    SceneObject* ground = engine.CreateObject("GroundSlab", parent);
    ground->setPosition({0, -1.0f, 0});
    // A solid collider, not a trigger. Its top is at y = -0.1, below both the road tiles and the
    // triggers, which start at y = 0.
    ground->AddBehaviour<platform::BoxCollider>(glm::vec3{80.0f, 1.8f, 80.0f});
}

}  // namespace parkingjam
