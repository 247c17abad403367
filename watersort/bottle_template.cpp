/*
 * Builds the object trees for a bottle and for its completion effect. Each function only returns a
 * factory; the tree is made when that factory is called with an engine and a parent, and the root
 * is handed back. The bottle factory creates the children first and then wires them, the pour
 * tables and the sound into the controller. It also stores the effect factory there, so no effect
 * object exists until that one is called.
 */
#include "watersort/bottle_template.h"

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/euler.h"
#include "watersort/bottle_animator.h"
#include "watersort/bottle_controller.h"
#include "watersort/glass_renderer.h"
#include "watersort/liquid_renderer.h"
#include "watersort/skin_styles.h"

namespace watersort {

platform::TemplateFactory MakeBottleTemplate(int skinIndex) {
    // The index is captured by value, so the factory stays usable after MakeBottleTemplate has
    // returned.
    return [skinIndex](platform::Engine& engine, platform::SceneObject* parent) {
        return engine.Construct([&] {
            platform::SceneObject* root = engine.CreateObject("Bottle", parent);
            auto* controller = root->AddBehaviour<BottleController>();
            // The collider must sit on the same object as the controller: a tap finds a collider
            // and then asks that collider's own object for its BottleController.
            root->AddBehaviour<platform::BoxCollider2D>(glm::vec2(0.46f, 1.26f));
            root->AddBehaviour<BottleAnimator>();
            auto* audio = root->AddBehaviour<platform::AudioSource>();
            audio->setPlayOnAwake(false);

            // Creation order matters for the layout by position: Visual comes before the lip
            // points and LiquidMask is the first object under it, which makes the mask the first
            // grandchild.
            platform::SceneObject* visual = engine.CreateObject("Visual", root);
            auto* glass = visual->AddBehaviour<GlassRenderer>();
            glass->style = BottleSkinStyleAt(skinIndex);
            glass->sortingOrder = 1;

            platform::SceneObject* mask = engine.CreateObject("LiquidMask", visual);
            auto* liquid = mask->AddBehaviour<LiquidRenderer>();
            liquid->sortingOrder = 0;
            for (int i = 0; i < kBottleCapacity; ++i) {
                // Index i names the same layer everywhere: slot i of the controller's two sprite
                // arrays and the layer field of both sprites. A mismatch would show the effect on
                // the wrong layer.
                platform::SceneObject* top =
                    engine.CreateObject("Surface" + std::to_string(i), mask);
                auto* surface = top->AddBehaviour<LiquidLayerSprite>();
                surface->kind = LiquidLayerSprite::Kind::Surface;
                surface->layer = i;
                platform::SceneObject* bottom =
                    engine.CreateObject("Body" + std::to_string(i), mask);
                auto* body = bottom->AddBehaviour<LiquidLayerSprite>();
                body->kind = LiquidLayerSprite::Kind::Body;
                body->layer = i;
                controller->DepathWaterEffectTop[i] = top;
                controller->DepathWaterEffectBottom[i] = bottom;
            }

            // The lip points hang from the root, not from Visual, so they follow the root's own
            // movement and rotation.
            platform::SceneObject* left = engine.CreateObject("LeftRotationPoint", root);
            left->setLocalPosition({kLeftLipX, kLeftLipY, 0.0f});
            platform::SceneObject* right = engine.CreateObject("RightRotationPoint", root);
            right->setLocalPosition({kRightPointX, kRightPointY, 0.0f});

            // The controller holds the arrays and curves by value, so each bottle gets its own
            // copies and changing one bottle's tables leaves the shared ones alone.
            const PourTables& tables = StandardPourTables();
            controller->bottleMaskSR = liquid;
            controller->bottleSprite = glass;
            controller->fillamounts = tables.fillamounts;
            controller->rotationValues = tables.rotationValues;
            controller->ScaleAndRotationMultiplierCureve = tables.ScaleAndRotationMultiplierCureve;
            controller->FillAmountCurve = tables.FillAmountCurve;
            controller->RotationSpeedMultiplaier = tables.RotationSpeedMultiplaier;
            controller->leftRotationPoint = left;
            controller->rightRotationPoint = right;
            controller->bottleFull_Effects = MakeBottleFullEffect();
            controller->pouringSound = platform::AudioClips::Get("pour");
            controller->audioSource = audio;
            return root;
        });
    };
}

platform::TemplateFactory MakeBottleFullEffect() {
    return [](platform::Engine& engine, platform::SceneObject* parent) {
        return engine.Construct([&] {
            platform::SceneObject* root = engine.CreateObject("BottleFullEffect", parent);
            // The effect is spawned turned -90 degrees about x; this child turns it back so
            // its sparkles fly in the screen plane.
            platform::SceneObject* upright = engine.CreateObject("Upright", root);
            upright->setLocalRotation(platform::QuatFromEuler({90.0f, 0.0f, 0.0f}));
            auto* burst = upright->AddBehaviour<platform::ParticleEffect>();
            burst->burstCount = 36;
            burst->duration = 0.2f;
            burst->lifetime = 0.9f;
            burst->minSpeed = 1.2f;
            burst->maxSpeed = 2.8f;
            burst->spreadDegrees = 150.0f;
            burst->gravity = {0.0f, -3.5f, 0.0f};
            burst->startColor = platform::Color::Hex(0xFFE27A);
            // Alpha ends at 0, so the sparkles fade out while they shrink from 0.09 to 0.02.
            burst->endColor = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
            burst->startSize = 0.09f;
            burst->endSize = 0.02f;
            // Creating the effect is enough to fire the burst; the spawning code need not call
            // Play.
            burst->playOnStart = true;
            burst->sortingOrder = 6;
            platform::SceneObject* star = engine.CreateObject("Star", upright);
            // The offset is in the upright child's axes, so it points up the screen. Placed
            // directly under the turned root, the same offset would point along the depth axis.
            star->setLocalPosition({0.0f, 0.86f, 0.0f});
            auto* sprite = star->AddBehaviour<platform::SpriteRenderer>();
            sprite->shape = platform::SpriteShape::Icon;
            sprite->icon = platform::Icon::Star;
            sprite->size = {0.26f, 0.26f};
            sprite->color = platform::Color::Hex(0xFFD23F);
            sprite->outlineWidth = 0.015f;
            sprite->outlineColor = platform::Color::Hex(0xB8860B);
            // Same order as the sparkles and above the bottle's glass at 1 and liquid at 0.
            sprite->sortingOrder = 6;
            return root;
        });
    };
}

}  // namespace watersort
