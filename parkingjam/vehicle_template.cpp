// The vehicle templates: body looks, collider and body, exit points, reactions, dust, trails.
#include <array>
#include <optional>
#include <vector>

#include "parkingjam/lot_templates.h"
#include "parkingjam/mesh_parts.h"
#include "parkingjam/model/templates.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/moving_props.h"
#include "parkingjam/pj_layers.h"
#include "parkingjam/reactions.h"
#include "parkingjam/stay_script.h"
#include "parkingjam/vehicle_art.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "shell/progress/store_catalogue.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::SpriteShape;

namespace {

// The drawing order of the faces and the hit sign. Dust uses one less and the trails two less, 49
// and 48, so changing this value moves them all together and keeps their order.
constexpr int kFaceOrder = 50;

// Has no default case, so that a compiler can warn when a new kind is added without a look here.
VehicleLook LookOf(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::ShortCar:
            return VehicleLook::ShortCar;
        case VehicleKind::LongCar:
            return VehicleLook::LongCar;
        case VehicleKind::Van:
            return VehicleLook::Van;
        case VehicleKind::Truck:
            return VehicleLook::Truck;
        case VehicleKind::Bus:
            return VehicleLook::Bus;
        case VehicleKind::Ambulance:
            return VehicleLook::Ambulance;
        case VehicleKind::PoliceCar:
            return VehicleLook::PoliceCar;
        case VehicleKind::PoliceVan:
            return VehicleLook::PoliceVan;
    }
    // Reached only by a value outside the listed kinds, which then gets the short car.
    return VehicleLook::ShortCar;
}

// Returns the new sprite so that the caller can set what its shape needs besides, such as an
// outline, an icon or polygon points.
SpriteRenderer* AddSprite(SceneObject* o, SpriteShape shape, glm::vec2 size, glm::vec2 offset,
                          Color color) {
    auto* s = o->AddBehaviour<SpriteRenderer>();
    s->shape = shape;
    s->size = size;
    s->offset = offset;
    s->color = color;
    s->sortingOrder = kFaceOrder;
    return s;
}

// A face over the vehicle: variant 0..3 of angry (red, frowning) or happy (yellow, smiling).
ReactionEmoji* BuildFace(platform::Engine& engine, SceneObject* parent, bool happy, int variant) {
    SceneObject* face = engine.CreateObject(happy ? "HappyFace" : "AngryFace", parent);
    face->AddBehaviour<Billboard>();
    // Odd variants take the first skin and even ones the second. For angry faces this parity also
    // picks the mouth, so 0 and 2 look alike, as do 1 and 3.
    const Color skin = happy ? Color::Hex(variant % 2 ? 0xFFD93B : 0xFFC83D)
                             : Color::Hex(variant % 2 ? 0xFF6B3D : 0xF0443A);
    AddSprite(face, SpriteShape::Ellipse, {0.8f, 0.8f}, {0, 0}, skin)->outlineWidth = 0.05f;
    const Color ink = Color::Hex(0x4A2A12);
    for (float x : {-0.17f, 0.17f}) {
        // Only happy variants 2 and 3 have special eyes; happy 0 and 1 differ from each other in
        // skin alone.
        if (happy && variant == 2) {
            auto* heart =
                AddSprite(face, SpriteShape::Icon, {0.2f, 0.2f}, {x, 0.08f}, Color::Hex(0xE8384F));
            heart->icon = platform::Icon::Heart;
        } else if (happy && variant == 3) {
            auto* star = AddSprite(face, SpriteShape::Icon, {0.22f, 0.22f}, {x, 0.08f},
                                   Color::Hex(0xFF9F1C));
            star->icon = platform::Icon::Star;
        } else {
            AddSprite(face, SpriteShape::Ellipse, {0.1f, happy ? 0.14f : 0.1f}, {x, 0.07f}, ink);
        }
    }
    if (happy) {
        auto* mouth = AddSprite(face, SpriteShape::Polygon, {1, 1}, {0, 0}, ink);
        mouth->points = {
            {-0.22f, -0.08f}, {0.22f, -0.08f}, {0.15f, -0.2f}, {0.0f, -0.25f}, {-0.15f, -0.2f}};
    } else {
        // Slanted brows and a tight mouth.
        auto* brows = AddSprite(face, SpriteShape::Polygon, {1, 1}, {0, 0}, ink);
        // The inner end sits lower than the outer one, 0.16 against 0.24 at the top edge, which
        // makes the frown.
        brows->points = {{-0.3f, 0.24f}, {-0.06f, 0.16f}, {-0.06f, 0.11f}, {-0.3f, 0.19f}};
        // The other brow mirrored in x, with its points listed in the opposite direction so that
        // both outlines wind the same way.
        auto* brow = AddSprite(face, SpriteShape::Polygon, {1, 1}, {0, 0}, ink);
        brow->points = {{0.3f, 0.24f}, {0.3f, 0.19f}, {0.06f, 0.11f}, {0.06f, 0.16f}};
        AddSprite(face, SpriteShape::Capsule, {0.3f, variant % 2 ? 0.06f : 0.1f}, {0, -0.18f}, ink);
    }
    // Faces start hidden, since a vehicle carries all eight at once.
    face->SetActive(false);
    return face->AddBehaviour<ReactionEmoji>();
}

// The "!" sign shown on a vehicle that was hit.
SceneObject* BuildHitSign(platform::Engine& engine, SceneObject* parent) {
    SceneObject* sign = engine.CreateObject("Arm", parent);
    sign->setLocalPosition({0.0f, 1.7f, 0.0f});
    sign->AddBehaviour<Billboard>();
    AddSprite(sign, SpriteShape::Ellipse, {0.56f, 0.56f}, {0, 0}, Color::Hex(0xFF3B30));
    // The bar spans y from -0.07 to 0.17 and the dot below it from -0.2 to -0.1, which leaves a
    // gap of 0.03 between them.
    AddSprite(sign, SpriteShape::Rectangle, {0.09f, 0.24f}, {0, 0.05f}, Color::White());
    AddSprite(sign, SpriteShape::Ellipse, {0.1f, 0.1f}, {0, -0.15f}, Color::White());
    sign->AddBehaviour<ShakingArm>();
    sign->SetActive(false);
    return sign;
}

// Sets up a single burst of 16 puffs that grow from 0.35 to 0.6 while their alpha falls to zero,
// so they fade out instead of vanishing.
platform::ParticleEffect* BuildDust(platform::Engine& engine, SceneObject* parent) {
    SceneObject* o = engine.CreateObject("Dust", parent);
    auto* dust = o->AddBehaviour<platform::ParticleEffect>();
    dust->burstCount = 16;
    dust->lifetime = 0.55f;
    dust->minSpeed = 0.8f;
    dust->maxSpeed = 2.2f;
    dust->startColor = Color(0.92f, 0.9f, 0.86f, 0.9f);
    dust->endColor = Color(0.8f, 0.78f, 0.74f, 0.0f);
    dust->startSize = 0.35f;
    dust->endSize = 0.6f;
    dust->sortingOrder = kFaceOrder - 1;
    return dust;
}

// The store's six trails; the player's chosen one stays (MovementScript set-up).
SceneObject* BuildTrails(platform::Engine& engine, SceneObject* parent, float length) {
    SceneObject* trails = engine.CreateObject("TyresTrail", parent);
    // The front is along +z, so minus half the length puts the trails at the rear edge: a vehicle
    // 3 long has them at z = -1.5.
    trails->setLocalPosition({0.0f, 0.15f, -length / 2});
    for (const store_catalogue::TrailPaint& paint : store_catalogue::kTrails) {
        const Color colour = paint.colour;
        SceneObject* o = engine.CreateObject("Trail", trails);
        auto* trail = o->AddBehaviour<platform::ParticleEffect>();
        // No burst, just a steady stream: 40 particles a second, each living 0.6 seconds, keeps
        // about 24 alive per trail.
        trail->burstCount = 0;
        trail->emissionRate = 40.0f;
        trail->looping = true;
        trail->playOnStart = true;
        trail->lifetime = 0.6f;
        trail->minSpeed = 0.0f;
        trail->maxSpeed = 0.3f;
        trail->startColor = colour.WithAlpha(0.8f);
        trail->endColor = colour.WithAlpha(0.0f);
        trail->startSize = 0.3f;
        trail->endSize = 0.1f;
        trail->sortingOrder = kFaceOrder - 2;
        // Each trail is off, and so is their parent below, so both must be switched on before one
        // shows. The children keep the order of the store's list.
        o->SetActive(false);
    }
    trails->SetActive(false);
    return trails;
}

// The body looks, all hidden until the set-up shows the one picked, so that no vehicle wears
// another for its first frame. A challenge vehicle has its three in the order the challenge
// number picks them; an ordinary one the store's six, the first in a paint of its own (in turn,
// so that neighbours in a level differ).
SceneObject* BuildBodyLooks(platform::Engine& engine, SceneObject* parent,
                            const VehicleTemplate& t) {
    SceneObject* looks = engine.CreateObject("Body", parent);
    std::vector<SceneObject*> built;
    if (t.isCarOutVehicle) {
        for (VehicleLook look :
             {VehicleLook::Ambulance, VehicleLook::PoliceCar, VehicleLook::PoliceVan}) {
            // The empty paint is harmless because these three looks bring their own colours and do
            // not read it.
            built.push_back(BuildVehicleLook(engine, looks, look, t.length, t.width, {}));
        }
    } else {
        // Shared by all ordinary vehicles and not reset between levels. VehiclePaint wraps it over
        // ten paints, so the eleventh ordinary vehicle repeats the first one's colour. Challenge
        // vehicles do not advance it.
        static int spawned = 0;
        const VehicleLook look = LookOf(t.kind);
        built.push_back(BuildVehicleLook(engine, looks, look, t.length, t.width,
                                         {VehiclePaint(spawned++), std::nullopt}));
        // Starts at 1 because the look built above already fills place 0. The k-th child of the
        // result therefore wears the k-th store look, and that order must hold for a pick by
        // index.
        for (size_t k = 1; k < store_catalogue::kItems; ++k) {
            const store_catalogue::LookPaint& paint = store_catalogue::kLooks[k];
            built.push_back(BuildVehicleLook(engine, looks, look, t.length, t.width,
                                             {paint.body, paint.accent}));
        }
    }
    for (SceneObject* look : built) {
        look->SetActive(false);
    }
    return looks;
}

// Makes two points, each with a probe whose trigger box reports through its StayScript whether a
// vehicle is inside. The points all start at the vehicle's origin; placing them is left to other
// code.
SceneObject* BuildExitPoints(platform::Engine& engine, SceneObject* parent) {
    SceneObject* points = engine.CreateObject("ExitPoints", parent);
    for (int k = 0; k < 2; ++k) {
        SceneObject* point = engine.CreateObject("ExitPoint" + std::to_string(k), points);
        SceneObject* probe = engine.CreateObject("Probe", point);
        probe->setLocalPosition({0.0f, 0.5f, 0.0f});
        // The box is 1 high and its object is raised by 0.5, so it reaches from the point's own
        // height to 1 above it.
        probe->AddBehaviour<platform::BoxCollider>(glm::vec3{1.6f, 1.0f, 1.6f})->setIsTrigger(true);
        probe->AddBehaviour<StayScript>();
    }
    return points;
}

// Builds the whole vehicle under one root and hands each part to the MovementScript, which gets
// its references here and does not have to search for them. The index must be a valid place in
// VehicleTemplates().
SceneObject* BuildVehicle(platform::Engine& engine, SceneObject* parent, int index) {
    const VehicleTemplate& t = VehicleTemplates()[static_cast<size_t>(index)];
    SceneObject* root = engine.CreateObject(std::string(t.name), parent);
    // Switched off before any component is added and not switched on again here, so the vehicle is
    // returned inactive.
    root->SetActive(false);
    // The tag must sit on the object that holds the rigid body: StayScript and the pedestrians'
    // look-ahead go from a collider to its body and compare the tag there.
    root->setTag("Draggable");
    root->setLayer(kVehiclesLayer);
    auto* body = root->AddBehaviour<platform::RigidBody>();
    body->setMass(3.0f);
    // A kinematic body is moved by code, not by forces or contacts.
    body->setIsKinematic(true);
    body->setSleepingAllowed(false);
    root->AddBehaviour<platform::BoxCollider>(glm::vec3{t.width, 1.0f, t.length},
                                              glm::vec3{0.0f, 0.6f, 0.0f});
    auto* script = root->AddBehaviour<MovementScript>();
    script->templateIndex = index;
    script->isCarOutVehicle = t.isCarOutVehicle;
    script->speed = 10.0f;
    // The effect distances are measured from the middle of the vehicle, so half the length reaches
    // its front and back ends.
    script->frontExplosionEffectDist = t.length / 2;
    script->backExplosionEffectDist = t.length / 2;

    script->bodyParent = BuildBodyLooks(engine, root, t);
    script->pointsObj = BuildExitPoints(engine, root);
    // Relies on BuildExitPoints having made exactly these two children, in this order.
    script->points = {script->pointsObj->child(0), script->pointsObj->child(1)};
    script->arm = BuildHitSign(engine, root);
    script->explosionEffect = BuildDust(engine, root);
    script->tyresTrail = BuildTrails(engine, root, t.length);
    SceneObject* sound = engine.CreateObject("EngineSound", root);
    auto* engineSource = sound->AddBehaviour<platform::AudioSource>();
    engineSource->setClip(platform::AudioClips::Get("engine"));
    engineSource->setLoop(true);
    engineSource->setVolume(0.2f);
    engineSource->setPlayOnAwake(true);
    // The looping source is set to play on awake, so its object stays off to keep a newly built
    // vehicle silent.
    sound->SetActive(false);
    script->engineSound = sound;
    // One angry and one happy face per variant, stored at the variant's own index.
    for (int k = 0; k < 4; ++k) {
        script->angryEmojies[static_cast<size_t>(k)] = BuildFace(engine, root, false, k);
        script->happyEmojies[static_cast<size_t>(k)] = BuildFace(engine, root, true, k);
    }
    return root;
}

}  // namespace

// The number in a name is the vehicle's index in VehicleTemplates(), so reordering that list
// changes which vehicle a name stands for.
std::vector<std::string> VehicleTemplateNames() {
    std::vector<std::string> names;
    for (size_t i = 0; i < VehicleTemplates().size(); ++i) {
        names.push_back("pj_vehicle_" + std::to_string(i));
    }
    return names;
}

void RegisterVehicleTemplates(platform::Engine& engine) {
    const auto names = VehicleTemplateNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // The index is captured by value because the builder is kept by the engine and runs after
        // this loop has ended. It uses the engine passed to it, not the one from registration.
        engine.RegisterTemplate(names[i], [i](platform::Engine& e, SceneObject* parent) {
            return BuildVehicle(e, parent, static_cast<int>(i));
        });
    }
}

}  // namespace parkingjam
