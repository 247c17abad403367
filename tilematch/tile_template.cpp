/*
 * Assembles tiles and the tutorial hand from scene objects and rounded rectangles. A tile has a
 * root that takes touches, a "Group" child holding everything drawn, and a "Check" child whose
 * trigger area detects other tiles. SetUpTileLayers sets the collision rules for the two layers
 * those parts use. The tile and its checker point at each other, so the two must be wired
 * together.
 */
#include "tilematch/tile_template.h"

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "tilematch/item_picture_renderer.h"
#include "tilematch/item_tile.h"
#include "tilematch/item_tile_check_collision.h"

namespace tilematch {

namespace {

using platform::Color;
using platform::SpriteRenderer;

constexpr float kFace = 1.12f;

// Adds one more sprite to the given object; a tile's edge and face are two such sprites on the
// same node.
SpriteRenderer* AddRoundRect(platform::SceneObject* object, glm::vec2 size, glm::vec2 offset,
                             Color color, float radius) {
    auto* sprite = object->AddBehaviour<SpriteRenderer>();
    sprite->size = size;
    sprite->offset = offset;
    sprite->color = color;
    sprite->cornerRadius = radius;
    return sprite;
}

}  // namespace

// Leaves a single pair able to collide: check areas with check areas. The touch layer ignores all
// 32 layers, itself included, so touch colliders never set off a checker.
void SetUpTileLayers() {
    for (int layer = 0; layer < 32; ++layer) {
        platform::Physics2D::IgnoreLayerCollision(kTileTouchLayer, layer, true);
        if (layer != kTileCheckLayer) {
            platform::Physics2D::IgnoreLayerCollision(kTileCheckLayer, layer, true);
        }
    }
    // Switched on explicitly, so the result does not depend on what was set for this pair before.
    platform::Physics2D::IgnoreLayerCollision(kTileCheckLayer, kTileCheckLayer, false);
}

ItemTile* BuildItemTile(platform::Engine& engine, platform::SceneObject* floor,
                        const std::string& name) {
    platform::SceneObject* root = engine.CreateObject(name, floor);
    root->setLayer(kTileTouchLayer);
    auto* tile = root->AddBehaviour<ItemTile>();
    platform::SceneObject* group = engine.CreateObject("Group", root);
    tile->objGroup = group;
    // The tile's edge (its thickness, darkened at its rim as a shadow would) and the face.
    SpriteRenderer* edge =
        AddRoundRect(group, {kFace, kFace}, {0.0f, -0.1f}, Color::Hex(0xd9b77c), 0.2f);
    edge->bottomColor = Color::Hex(0xb88f55);
    edge->outlineWidth = 0.03f;
    edge->outlineColor = Color(0.3f, 0.2f, 0.12f, 0.45f);
    tile->bg.push_back(edge);
    SpriteRenderer* face =
        AddRoundRect(group, {kFace, kFace}, {0.0f, 0.0f}, Color::Hex(0xfff7e3), 0.2f);
    face->bottomColor = Color::Hex(0xf6e2b8);
    face->outlineWidth = 0.04f;
    face->outlineColor = Color::Hex(0xe6c48a);
    tile->bg.push_back(face);
    platform::SceneObject* iconObject = engine.CreateObject("Icon", group);
    tile->icon = iconObject->AddBehaviour<ItemPictureRenderer>();
    tile->icon->size = {0.9f, 0.9f};
    platform::SceneObject* shadowObject = engine.CreateObject("Shadow", group);
    // With 0.08 more height and a shift of -0.04, the top stays level with the face at 0.56 and
    // the bottom reaches down to -0.64, over part of the edge.
    tile->shadow = AddRoundRect(shadowObject, {kFace, kFace + 0.08f}, {0.0f, -0.04f},
                                Color(0.08f, 0.1f, 0.2f, 0.55f), 0.2f);
    shadowObject->SetActive(false);

    // Touchable from the start; covering switches it off once the checkers are on.
    tile->touchCollider2D = root->AddBehaviour<platform::BoxCollider2D>(glm::vec2(1.1f, 1.1f));

    platform::SceneObject* checkObject = engine.CreateObject("Check", root);
    checkObject->setTag(ItemTileCheckCollision::kTag);
    // Needs its own object because the layer belongs to the object: the root is on the touch
    // layer, which collides with nothing.
    checkObject->setLayer(kTileCheckLayer);
    checkObject->setLocalPosition({0.0f, 0.0f, 0.5f});
    auto* checker = checkObject->AddBehaviour<ItemTileCheckCollision>();
    checker->itemTile = tile;
    checker->area = checkObject->AddBehaviour<platform::BoxCollider2D>(
        glm::vec2(kCheckAreaSize, kCheckAreaSize));
    checker->area->setIsTrigger(true);
    // Starts disabled, so tiles do not count as covering one another while a board is still being
    // built; it has to be enabled before covering is detected.
    checker->area->setEnabled(false);
    tile->itemTileCheckCollision = checker;
    return tile;
}

// Offset, tilt and animation all sit on the inner "Art" node, so a caller can move or scale the
// returned object without disturbing them.
platform::SceneObject* BuildHandGuide(platform::Engine& engine, platform::SceneObject* parent) {
    platform::SceneObject* hand = engine.CreateObject("HandGuide", parent);
    platform::SceneObject* art = engine.CreateObject("Art", hand);
    // Lowers the drawing so the finger points at the hand's origin: before the tilt its tip is at
    // -0.55 + 0.1 + 0.35 = -0.1, just below it.
    art->setLocalPosition({0.35f, -0.55f, 0.0f});
    art->setLocalEulerAngles({0.0f, 0.0f, 25.0f});
    const Color skin = Color::Hex(0xffd8b5);
    auto add = [&](glm::vec2 size, glm::vec2 offset, float radius) {
        SpriteRenderer* s = AddRoundRect(art, size, offset, skin, radius);
        s->outlineWidth = 0.05f;
        s->outlineColor = Color::Hex(0x6b3a1e);
        s->sortingLayerName = "TutHover";
        s->sortingOrder = 900;
        return s;
    };
    add({0.26f, 0.7f}, {0.0f, 0.1f}, 0.13f);     // pointing finger
    add({0.7f, 0.62f}, {0.12f, -0.38f}, 0.22f);  // palm
    // Repeats without end as a tapping motion, with art as the tween's target.
    platform::Tween::PunchScale(art, {-0.15f, -0.15f, 0.0f}, 0.8f, 2, 0.5f)
        .SetLoops(-1)
        .SetTarget(art);
    return hand;
}

}  // namespace tilematch
