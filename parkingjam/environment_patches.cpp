/*
 * Builds the scenery round the lot, one engine template per patch. BuildPatch makes the variants
 * first, then the lot's own scenery, triggers, walls and lanes. BuildVariant makes two
 * decorations, the ground round the roads and six props, and leaves the variant inactive.
 * Positions come from the patch's LotGeometry, so the same code fits lots of different sizes,
 * while the main colours come from kStyles, which the picture functions read too. The order of
 * creation matters, since children are known by their index.
 */
#include "parkingjam/environment_patches.h"

#include <array>
#include <cstdint>

#include "parkingjam/halloween_emission.h"
#include "parkingjam/lot_art.h"
#include "parkingjam/mesh_parts.h"
#include "parkingjam/model/lot_geometry.h"
#include "platform/render/mesh_renderer.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

namespace {

struct PatchStyle {
    std::array<uint32_t, kVariantsPerPatch> tints;  // the variants' ground
    std::array<uint32_t, 3> accents;                // props
};

// Rows go by patch number. A row with too few tints still compiles and leaves the rest at 0, so a
// new variant needs a tint in each row.
constexpr std::array<PatchStyle, kPatchCount> kStyles{{
    {{0xC9C1B3, 0xB7C4C9, 0xCDB9A5, 0xAFBFAF, 0xC8B8C8, 0xD2C79E, 0xA9B6C6, 0xC4A99A, 0xB5B5B5,
      0xCBBFA0},
     {0xE07A5F, 0x3D5A80, 0xF2CC8F}},
    {{0x86CF73, 0x6FBF6A, 0x9AD67E, 0x7DBE84, 0xA5CF6C, 0x6DB87A, 0x8FD48C, 0x79C95F, 0x9CC98A,
      0x84B86A},
     {0x2E8B57, 0xF4A261, 0xE76F51}},
    {{0xF4DDAE, 0xEED29A, 0xF6E3B9, 0xE9CF9F, 0xF2D6A2, 0xEBD9B0, 0xF7E0A8, 0xE6CC98, 0xF0DAB4,
      0xEDD5A0},
     {0x2A9D8F, 0xE9C46A, 0xF94144}},
}};

// Spots for props, clear of the road and the exit lane: above the top road, below the bottom
// road and beside the side roads.
std::array<glm::vec2, 12> PropSpots(const LotGeometry& lot) {
    // The second number of a spot is a world z, not a height; BuildVariant lays the spots on the
    // ground at y = 0.
    const float w = lot.halfWidth, d = lot.halfDepth;
    const float top = d + kRoadOffset + 2.9f, bottom = -d - kRoadOffset - 2.7f;
    const float side = w + kRoadOffset + 2.6f;
    return {{{-w + 1.2f, top},
             {0.6f, top + 0.9f},
             {w - 0.4f, top},
             {w + 3.2f, top + 0.6f},
             {-w - 2.4f, bottom},
             {-1.0f, bottom - 0.8f},
             {1.9f, bottom},
             {w + 2.5f, bottom - 0.6f},
             {side, d * 0.55f},
             {side, -d * 0.45f},
             {-side, -d * 0.6f},
             {-side, d * 0.2f}}};
}

void AddTree(platform::Engine& engine, SceneObject* parent, glm::vec3 at, float size, Color leaf) {
    // The trunk's centre is raised by half its height so that its foot stands at the given point;
    // the building and the palm trunk do the same.
    AddBox(engine, parent, "Trunk", {0.25f * size, 0.7f * size, 0.25f * size},
           at + glm::vec3{0, 0.35f * size, 0}, Color::Hex(0x8B5E3C));
    AddPart(engine, parent, "Crown", ConeMesh(), {1.3f * size, 1.5f * size, 1.3f * size},
            at + glm::vec3{0, 1.35f * size, 0}, leaf);
}

void AddBuilding(platform::Engine& engine, SceneObject* parent, glm::vec3 at, float height,
                 Color wall) {
    AddBox(engine, parent, "Building", {2.2f, height, 1.8f}, at + glm::vec3{0, height / 2, 0},
           wall);
    AddBox(engine, parent, "RoofEdge", {2.3f, 0.12f, 1.9f}, at + glm::vec3{0, height, 0},
           Darker(wall, 0.25f));
    // Rows start at 0.7 and keep 0.3 below the roof: a height of 2.1 gives rows at 0.7 and 1.5.
    // The boxes are 0.04 deeper than the building and narrower than it, so the windows stand out
    // at front and back but not at the sides.
    for (float y = 0.7f; y < height - 0.3f; y += 0.8f) {
        AddBox(engine, parent, "Windows", {1.8f, 0.3f, 1.84f}, at + glm::vec3{0, y, 0},
               Color::Hex(0xBFE3F2));
    }
}

void AddPalm(platform::Engine& engine, SceneObject* parent, glm::vec3 at, Color leaf) {
    AddBox(engine, parent, "PalmTrunk", {0.2f, 1.6f, 0.2f}, at + glm::vec3{0, 0.8f, 0},
           Color::Hex(0xA0703C));
    AddBox(engine, parent, "PalmLeavesA", {1.8f, 0.08f, 0.4f}, at + glm::vec3{0, 1.62f, 0}, leaf);
    // Raised 0.02 above the first pair, so their crossing top faces do not share a plane and
    // flicker.
    AddBox(engine, parent, "PalmLeavesB", {0.4f, 0.08f, 1.8f}, at + glm::vec3{0, 1.64f, 0}, leaf);
}

void AddProp(platform::Engine& engine, SceneObject* parent, int patch, int kind, glm::vec3 at,
             const PatchStyle& style) {
    // kind is the variant number plus the prop's place, 0 to 14, and is reduced separately for
    // colour, shape and size.
    const Color accent = Color::Hex(style.accents[static_cast<size_t>(kind) % 3]);
    switch (patch) {
        case 0:
            if (kind % 2 == 0) {
                // Kind 4 gives 1.6 + 0.5 * 1 = 2.1 high in accent 1; the heights are 1.6, 2.1 and
                // 2.6.
                AddBuilding(engine, parent, at, 1.6f + 0.5f * static_cast<float>(kind % 3), accent);
            } else {
                AddTree(engine, parent, at, 0.9f, Color::Hex(0x3E9B5A));
            }
            break;
        case 1:
            if (kind % 3 == 2) {
                // These kinds have remainder 2, so flower beds take the third accent each time.
                AddBox(engine, parent, "FlowerBed", {1.6f, 0.25f, 0.9f},
                       at + glm::vec3{0, 0.12f, 0}, accent);
            } else {
                AddTree(engine, parent, at, 1.0f + 0.2f * static_cast<float>(kind % 2),
                        Color::Hex(kind % 2 ? 0x2E8B57 : 0x3FAE5C));
            }
            break;
        default:
            if (kind % 2 == 0) {
                AddPalm(engine, parent, at, Color::Hex(0x3FAE5C));
            } else {
                AddPart(engine, parent, "Umbrella", ConeMesh(), {1.4f, 0.5f, 1.4f},
                        at + glm::vec3{0, 1.1f, 0}, accent);
                AddBox(engine, parent, "UmbrellaPole", {0.08f, 1.0f, 0.08f},
                       at + glm::vec3{0, 0.5f, 0}, Color::White());
            }
            break;
    }
}

// Red and gold flags at the lot's corners, for boss levels.
SceneObject* BuildBossDecoration(platform::Engine& engine, SceneObject* variant,
                                 const LotGeometry& lot) {
    SceneObject* deco = engine.CreateObject("BossDecoration", variant);
    for (float x : {-lot.halfWidth - 0.6f, lot.halfWidth + 0.6f}) {
        for (float z : {-lot.halfDepth - 0.6f, lot.halfDepth + 0.6f}) {
            AddBox(engine, deco, "FlagPole", {0.08f, 1.6f, 0.08f}, {x, 0.8f, z},
                   Color::Hex(0xD9D9D9));
            AddBox(engine, deco, "Flag", {0.6f, 0.4f, 0.04f}, {x + 0.3f, 1.35f, z},
                   Color::Hex(0xE63946));
        }
    }
    deco->SetActive(false);
    return deco;
}

// Orange beacons along the exit road, for car-out levels.
SceneObject* BuildCarOutDecoration(platform::Engine& engine, SceneObject* variant,
                                   const LotGeometry& lot) {
    SceneObject* deco = engine.CreateObject("CarOutDecoration", variant);
    const float x = -lot.halfWidth - kRoadOffset - kRoadWidth / 2 - 0.3f;
    // With a half depth of 5 the beacons stand at z = -5, -2.3, 0.4 and 3.1; the last need not
    // reach the far end.
    for (float z = -lot.halfDepth; z <= lot.halfDepth; z += 2.7f) {
        AddPart(engine, deco, "Beacon", ConeMesh(), {0.35f, 0.6f, 0.35f}, {x, 0.3f, z},
                Color::Hex(0xFF8C1A));
    }
    deco->SetActive(false);
    return deco;
}

// Lamp posts at the corners of the ground between the lot and its road, their lamps glowing up
// as the level opens.
void AddLanterns(platform::Engine& engine, SceneObject* variant, const LotGeometry& lot) {
    // Measured from the lot's edge, the ring runs from 0.25, where the lot floor ends, to
    // kRoadOffset - kRoadWidth / 2, where the road begins; this is the mean of the two.
    const float ring = (kRoadOffset - kRoadWidth / 2 + 0.25f) / 2;  // middle of the ground ring
    for (float x : {-lot.halfWidth - ring, lot.halfWidth + ring}) {
        for (float z : {-lot.halfDepth - ring, lot.halfDepth + ring}) {
            AddBox(engine, variant, "LampPost", {0.12f, 1.3f, 0.12f}, {x, 0.65f, z},
                   Color::Hex(0x3A3F4B));
            platform::MeshRenderer* lamp = AddBox(engine, variant, "Lamp", {0.4f, 0.4f, 0.4f},
                                                  {x, 1.45f, z}, Color::Hex(0x8A4B12));
            lamp->emissionColor = Color::Hex(0xD08A30);
            auto* glow = lamp->object().AddBehaviour<HalloweenEmission>();
            glow->material = lamp;
            glow->fadeInDuration = 1.5f;
        }
    }
}

// A flat ground piece over x in [x0, x1] and z in [z0, z1].
void AddGroundPiece(platform::Engine& engine, SceneObject* parent, float x0, float x1, float z0,
                    float z1, Color tint) {
    // Callers give the edges in rising order; x from 2 to 6 becomes a tile 4 wide centred at 4.
    AddTile(engine, parent, "VariantGround", {x1 - x0, 0.04f, z1 - z0},
            {(x0 + x1) / 2, -0.07f, (z0 + z1) / 2}, tint, kGroundOrder + 1);
}

// The variant's ground round the lot floor and the roads, not under them: those are opaque and
// fill most of the screen, so ground beneath them would only be painted over. Each piece reaches
// a little under its neighbours so that no seam shows.
void AddGroundAround(platform::Engine& engine, SceneObject* parent, const LotGeometry& lot,
                     Color tint) {
    constexpr float e = 0.1f;                        // reach under the neighbours
    constexpr float kHalfX = 20.0f, kHalfZ = 22.0f;  // the whole ground
    const float floorX = lot.halfWidth + 0.25f, floorZ = lot.halfDepth + 0.25f;
    const float innerX = lot.halfWidth + kRoadOffset - kRoadWidth / 2;
    const float innerZ = lot.halfDepth + kRoadOffset - kRoadWidth / 2;
    const float outerX = lot.halfWidth + kRoadOffset + kRoadWidth / 2;
    const float outerZ = lot.halfDepth + kRoadOffset + kRoadWidth / 2;
    const float exitEnd = lot.halfDepth + kRoadOffset + kExitBeyond + kRoadWidth / 2;
    // Between the lot floor and the road ring.
    AddGroundPiece(engine, parent, -innerX - e, innerX + e, -innerZ - e, -floorZ + e, tint);
    AddGroundPiece(engine, parent, -innerX - e, innerX + e, floorZ - e, innerZ + e, tint);
    // The side strips span just the floor's depth; the two strips made before them run the full
    // width and overlap their ends by e.
    AddGroundPiece(engine, parent, -innerX - e, -floorX + e, -floorZ, floorZ, tint);
    AddGroundPiece(engine, parent, floorX - e, innerX + e, -floorZ, floorZ, tint);
    // Beyond the ring, round the exit lane going up the -x side.
    AddGroundPiece(engine, parent, -kHalfX, kHalfX, -kHalfZ, -outerZ + e, tint);
    AddGroundPiece(engine, parent, -kHalfX, -outerX + e, -outerZ, kHalfZ, tint);
    AddGroundPiece(engine, parent, outerX - e, kHalfX, -outerZ, kHalfZ, tint);
    // Starts near the ring's inner edge on the -x side, not its outer one, which leaves a gap
    // about one road wide for the exit lane.
    AddGroundPiece(engine, parent, -innerX - e, outerX, outerZ - e, kHalfZ, tint);
    // Closes that gap again beyond the end of the lane.
    AddGroundPiece(engine, parent, -outerX, -innerX, exitEnd - e, kHalfZ, tint);
}

SceneObject* BuildVariant(platform::Engine& engine, SceneObject* patchRoot, int patch, int v,
                          const LotGeometry& lot) {
    const PatchStyle& style = kStyles[static_cast<size_t>(patch)];
    SceneObject* variant = engine.CreateObject("Variant" + std::to_string(v), patchRoot);
    // The decorations come first because they are known as children 0 and 1; anything made before
    // them would shift the indices.
    BuildBossDecoration(engine, variant, lot);
    BuildCarOutDecoration(engine, variant, lot);
    const auto spots = PropSpots(lot);
    AddGroundAround(engine, variant, lot, Color::Hex(style.tints[static_cast<size_t>(v)]));
    // Each variant takes six of the spots, shifted along the list, with its own prop kinds.
    for (int k = 0; k < 6; ++k) {
        // Steps of two over twelve spots give six different places. Variant 3 starts at 15 % 12 =
        // 3 and takes 3, 5, 7, 9, 11 and 1; even variants use the even spots and odd ones the odd.
        const size_t spot =
            (static_cast<size_t>(v) * 5 + static_cast<size_t>(k) * 2) % spots.size();
        const glm::vec2 at = spots[spot];
        // The kind rises by one from prop to prop, which mixes the shapes within a variant.
        AddProp(engine, variant, patch, v + k, {at.x, 0, at.y}, style);
    }
    // With ten variants, lanterns go to 4 and 9.
    if (v % 5 == 4) {
        AddLanterns(engine, variant, lot);
    }
    variant->SetActive(false);
    return variant;
}

SceneObject* BuildPatch(platform::Engine& engine, SceneObject* parent, int patch) {
    SceneObject* root = engine.CreateObject(PatchTemplateName(patch), parent);
    const LotGeometry& lot = LotOfPatch(patch);
    // Made before the lot's parts so that child v of the root is variant v.
    for (int v = 0; v < kVariantsPerPatch; ++v) {
        BuildVariant(engine, root, patch, v, lot);
    }
    BuildLotScenery(engine, engine.CreateObject("LotScenery", root), lot);
    BuildLotTriggers(engine, engine.CreateObject("LotTriggers", root), lot);
    BuildWallsAndLanes(engine, root, lot);
    return root;
}

}  // namespace

Color VariantGroundTint(int patch, int variant) {
    // Indices past the end wrap round: variant 12 gets tint 2.
    const PatchStyle& style = kStyles[static_cast<size_t>(patch) % kStyles.size()];
    return Color::Hex(style.tints[static_cast<size_t>(variant) % style.tints.size()]);
}

Color PatchAccent(int patch, int k) {
    const PatchStyle& style = kStyles[static_cast<size_t>(patch) % kStyles.size()];
    return Color::Hex(style.accents[static_cast<size_t>(k) % style.accents.size()]);
}

std::string PatchTemplateName(int patch) {
    return "pj_env_patch_" + std::to_string(patch);
}

void RegisterPatchTemplates(platform::Engine& engine) {
    for (int p = 0; p < kPatchCount; ++p) {
        // p is captured by value, so each builder keeps its own patch number after the loop has
        // moved on.
        engine.RegisterTemplate(
            PatchTemplateName(p),
            [p](platform::Engine& e, SceneObject* parent) { return BuildPatch(e, parent, p); });
    }
}

}  // namespace parkingjam
