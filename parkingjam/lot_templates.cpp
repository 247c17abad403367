/*
 * Turns rows of the hurdle and character tables into trees of scene objects, and registers a
 * factory for each row under a numbered name. RegisterLotTemplates is the way in: a factory keeps
 * just the row's index, reads the row when it runs, and hangs colliders, behaviours and coloured
 * mesh parts on a new root. Behaviours that work on other objects are handed parts of the same
 * tree. The tutorial is given the hand's template name instead, so the two have to be registered
 * with the same engine.
 */
#include "parkingjam/lot_templates.h"

#include "parkingjam/mesh_parts.h"
#include "parkingjam/model/templates.h"
#include "parkingjam/moving_props.h"
#include "parkingjam/pj_layers.h"
#include "parkingjam/reactions.h"
#include "parkingjam/snapshot_camera.h"
#include "parkingjam/swipe_tutorial.h"
#include "parkingjam/waypoints.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/render_once_camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"

namespace parkingjam {

// Declared here directly, so the parameter list has to keep matching the definition; a difference
// shows up at link time.
void RegisterVehicleTemplates(platform::Engine& engine);

using platform::Color;
using platform::SceneObject;

namespace {

const Color kConeOrange = Color::Hex(0xFF7A1A);
const Color kStripeWhite = Color::Hex(0xF5F5F5);
const Color kConcrete = Color::Hex(0xC9CDD2);

// Heights are measured from the ground at y = 0 and parts are placed by their centre, so a part of
// height h stands on the ground when its centre is at h / 2. The row sets the footprint, while the
// heights are fixed numbers.
void BuildHurdleLook(platform::Engine& engine, SceneObject* visual, int index,
                     const HurdleTemplate& t) {
    switch (index) {
        case kConeHurdle:
            AddBox(engine, visual, "ConeBase", {t.sizeX, 0.06f, t.sizeZ}, {0, 0.03f, 0},
                   kConeOrange);
            // The cone mesh is centred at half its height, so 0.75 at 0.43 reaches from 0.055 to
            // 0.805 and sinks slightly into the 0.06 base, leaving no gap.
            AddPart(engine, visual, "Cone", ConeMesh(), {t.sizeX * 0.8f, 0.75f, t.sizeZ * 0.8f},
                    {0, 0.43f, 0}, kConeOrange);
            // The wheel mesh lies along x; the quarter turn about z stands it upright, so its 0.14
            // width becomes the height of the band, from 0.35 to 0.49.
            AddPart(engine, visual, "ConeStripe", WheelMesh(), {0.14f, 0.36f, 0.36f}, {0, 0.42f, 0},
                    kStripeWhite)
                ->object()
                .setLocalEulerAngles({0, 0, 90});
            break;
        case kBlockHurdle:
            AddBox(engine, visual, "Block", {t.sizeX, 0.55f, t.sizeZ}, {0, 0.28f, 0}, kConcrete);
            // The stripes are 2% deeper than the block, so they stand proud of its front and back
            // instead of sharing a plane with it and flickering.
            for (float x : {-t.sizeX * 0.3f, t.sizeX * 0.3f}) {
                AddBox(engine, visual, "BlockStripe", {t.sizeX * 0.18f, 0.5f, t.sizeZ * 1.02f},
                       {x, 0.3f, 0}, Color::Hex(0xE53935));
            }
            break;
        case kSpinnerHurdle: {
            AddPart(engine, visual, "SpinnerPost", WheelMesh(), {0.8f, 0.3f, 0.3f}, {0, 0.4f, 0},
                    Color::Hex(0x34495E))
                ->object()
                .setLocalEulerAngles({0, 0, 90});
            // The arms have an object of their own so that the rotation turns them and leaves the
            // post still. At 0.7 and 0.16 thick they reach up to 0.78, just below the top of the
            // 0.8 post.
            SceneObject* arms = engine.CreateObject("SpinnerArms", visual);
            arms->setLocalPosition({0, 0.7f, 0});
            AddBox(engine, arms, "ArmA", {t.sizeX, 0.16f, 0.2f}, {0, 0, 0}, Color::Hex(0xF9C74F));
            AddBox(engine, arms, "ArmB", {0.2f, 0.16f, t.sizeZ}, {0, 0, 0}, Color::Hex(0xF94144));
            auto* spin = arms->AddBehaviour<RotationController>();
            spin->speedX = 0.0f;
            spin->speedY = 90.0f;
            spin->speedZ = 0.0f;
            break;
        }
        // An index other than the three above gets the pendulum: a frame spanning sizeZ with a
        // weight hung from its top bar.
        default: {
            for (float z : {-t.sizeZ / 2, t.sizeZ / 2}) {
                AddBox(engine, visual, "FramePost", {0.12f, 1.6f, 0.12f}, {0, 0.8f, z},
                       Color::Hex(0x5D6D7E));
            }
            AddBox(engine, visual, "FrameTop", {0.14f, 0.12f, t.sizeZ}, {0, 1.6f, 0},
                   Color::Hex(0x5D6D7E));
            // The pivot sits at the height of the top bar, so turning it swings the rod from
            // there. At rest the rod ends at 0.6 and the weight spans 0.3 to 0.7, which hides the
            // rod's end.
            SceneObject* pivot = engine.CreateObject("PendulumPivot", visual);
            pivot->setLocalPosition({0, 1.6f, 0});
            AddBox(engine, pivot, "Rod", {0.06f, 1.0f, 0.06f}, {0, -0.5f, 0}, Color::Hex(0x9AA5B1));
            AddBox(engine, pivot, "Weight", {0.4f, 0.4f, 0.4f}, {0, -1.1f, 0},
                   Color::Hex(0xE63946));
            pivot->AddBehaviour<PendulumRotation>()->swingSpeed = 2.5f;
            break;
        }
    }
}

// The index is not checked here and has to be a row of the table; the registration loop passes
// such indices and no others.
SceneObject* BuildHurdle(platform::Engine& engine, SceneObject* parent, int index) {
    const HurdleTemplate& t = HurdleTemplates()[static_cast<size_t>(index)];
    SceneObject* root = engine.CreateObject(std::string(t.name), parent);
    root->setTag("Hurdle");
    root->setLayer(kHurdleLayer);
    // The box is 1.2 high for whichever look is built and is raised by half of that, so its bottom
    // rests on the ground.
    root->AddBehaviour<platform::BoxCollider>(glm::vec3{t.sizeX, 1.2f, t.sizeZ},
                                              glm::vec3{0, 0.6f, 0});
    root->AddBehaviour<HurdleWobble>();
    BuildHurdleLook(engine, engine.CreateObject("Visual", root), index, t);
    return root;
}

// Hangs the box below the pivot with its top at the pivot's origin, so that turning the pivot
// swings the limb from the hip or shoulder and not about its middle.
void AddLimb(platform::Engine& engine, SceneObject* pivot, glm::vec3 size, Color color) {
    AddBox(engine, pivot, "Limb", size, {0, -size.y / 2, 0}, color);
}

// A walking person: legs and arms on pivots that WalkCycle swings, a body and a head.
void BuildPerson(platform::Engine& engine, SceneObject* body, const CharacterTemplate& t,
                 bool granny) {
    const Color coat = granny ? Color::Hex(0xB565A7) : Color::Hex(0x2D9CDB);
    const Color trousers = granny ? Color::Hex(0x6C5B7B) : Color::Hex(0x34495E);
    const Color skin = Color::Hex(0xF2C29B);
    const float r = t.radius;
    auto* walk = body->AddBehaviour<WalkCycle>();
    auto pivot = [&](const char* name, glm::vec3 at) {
        SceneObject* p = engine.CreateObject(name, body);
        p->setLocalPosition(at);
        return p;
    };
    // The hip height equals the leg length, 0.55, so the feet just reach y = 0; change one and the
    // other has to follow.
    SceneObject* leftLeg = pivot("LeftLeg", {-r * 0.35f, 0.55f, 0});
    SceneObject* rightLeg = pivot("RightLeg", {r * 0.35f, 0.55f, 0});
    AddLimb(engine, leftLeg, {r * 0.5f, 0.55f, r * 0.5f}, trousers);
    AddLimb(engine, rightLeg, {r * 0.5f, 0.55f, r * 0.5f}, trousers);
    AddBox(engine, body, "Torso", {r * 1.6f, 0.55f, r * 1.0f}, {0, 0.82f, 0}, coat);
    // The shoulders are at r from the middle and an arm is 0.36 r wide, so its inner side is at
    // 0.82 r, just clear of the torso's side at 0.8 r.
    SceneObject* leftArm = pivot("LeftArm", {-r * 1.0f, 1.05f, 0});
    SceneObject* rightArm = pivot("RightArm", {r * 1.0f, 1.05f, 0});
    AddLimb(engine, leftArm, {r * 0.36f, 0.48f, r * 0.36f}, coat);
    AddLimb(engine, rightArm, {r * 0.36f, 0.48f, r * 0.36f}, coat);
    AddBox(engine, body, "Head", {r * 1.0f, 0.34f, r * 1.0f}, {0, 1.3f, 0}, skin);
    AddBox(engine, body, "Hair", {r * 1.05f, 0.12f, r * 1.05f}, {0, 1.48f, -0.02f},
           granny ? Color::Hex(0xE8E8E8) : Color::Hex(0x4A3426));
    // The walk behaviour was added before the pivots existed, so it gets them here.
    walk->leftLeg = leftLeg;
    walk->rightLeg = rightLeg;
    walk->leftArm = leftArm;
    walk->rightArm = rightArm;
}

// The accident camera: looks down at the pedestrian's body from the road side when it shoots.
void BuildSnapshotCamera(platform::Engine& engine, SceneObject* root, SceneObject* subject) {
    // Placed under the root and not under the body, so the body's scale and movement do not carry
    // the camera along.
    SceneObject* o = engine.CreateObject("SnapshotCamera", root);
    // At 45 degrees the view drops one unit for each unit forward: from 4.5 up and 4 behind, its
    // centre line passes 0.5 above the root's origin.
    o->setLocalPosition({0.0f, 4.5f, -4.0f});
    o->setLocalEulerAngles({45.0f, 0.0f, 0.0f});
    auto* camera = o->AddBehaviour<platform::Camera>();
    camera->projection = platform::Projection::Perspective;
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = Color::Hex(0x6E7683);
    camera->depth = -10.0f;
    // The camera itself starts disabled; the snapshot behaviour is given the render-once behaviour
    // to take its picture with.
    camera->setEnabled(false);
    auto* once = o->AddBehaviour<platform::RenderOnceCamera>();
    once->imageSize = {320, 240};
    auto* snapshot = o->AddBehaviour<SnapshotCamera>();
    snapshot->snapCam = once;
    snapshot->subject = subject;
}

// Creates the children in a fixed order, Body, Route, SnapshotCamera, because users of the
// template find them by position. A new child has to go after these.
SceneObject* BuildCharacter(platform::Engine& engine, SceneObject* parent, int index) {
    const CharacterTemplate& t = CharacterTemplates()[static_cast<size_t>(index)];
    SceneObject* root = engine.CreateObject(std::string(t.name), parent);
    root->setTag("granny");
    root->setLayer(kCharactersLayer);
    SceneObject* body = engine.CreateObject("Body", root);
    body->setTag("granny");
    body->setLayer(kCharactersLayer);
    // The body's scale sizes the look-ahead box (half its x, its y and z); the figure inside is
    // scaled back up to its own size.
    constexpr float kBodyScale = 0.5f, kFigureScale = 1.3f;
    body->setLocalScale(glm::vec3(kBodyScale));
    // Kinematic, so forces and collisions do not push the pedestrian about, and kept from sleeping
    // while it stands still.
    auto* rb = body->AddBehaviour<platform::RigidBody>();
    rb->setIsKinematic(true);
    rb->setSleepingAllowed(false);
    // Cancels the body's scale: 1.3 / 0.5 = 2.6, and 2.6 under a body scaled 0.5 comes out at 1.3.
    // The collider sits on the body itself, so its size and centre need the same factor.
    const float k = kFigureScale / kBodyScale;
    body->AddBehaviour<platform::BoxCollider>(glm::vec3{t.radius * 2, 1.5f, t.radius * 2} * k,
                                              glm::vec3{0, 0.75f * k, 0});
    // The kind of walker in the row decides both the look and the route behaviour, whereas the
    // "granny" tag goes on both kinds.
    const bool granny = t.walker == RouteWalker::Waypoints;
    SceneObject* figure = engine.CreateObject("Figure", body);
    figure->setLocalScale(glm::vec3(k));
    BuildPerson(engine, figure, t, granny);
    SceneObject* ray = engine.CreateObject("LookAhead", body);
    // Divided by the body's scale so that the point lies 0.05 beyond the collider's front face in
    // the root's units, outside the pedestrian's own box.
    ray->setLocalPosition({0.0f, 1.0f, (t.radius * kFigureScale + 0.05f) / kBodyScale});
    // The cast gives both branches the shared base type; two different derived pointers have no
    // common type for the conditional.
    PedestrianRoute* route = granny ? static_cast<PedestrianRoute*>(body->AddBehaviour<Waypoints>())
                                    : body->AddBehaviour<Waypoints1>();
    route->speed = t.speed;
    route->fwdRayPoint = ray;
    route->player = body;
    // Starts empty; it is the parent for the route points added when a level is built.
    engine.CreateObject("Route", root);
    BuildSnapshotCamera(engine, root, body);
    return root;
}

// A pointing finger over the vehicle that slides along its axis: "swipe me this way".
SceneObject* BuildHandPointer(platform::Engine& engine, SceneObject* parent) {
    SceneObject* root = engine.CreateObject("HandPointer", parent);
    // SwipeHint overwrites the hand's local position on each update, so the hand is a child and
    // the root stays free to be placed over a vehicle.
    SceneObject* hand = engine.CreateObject("Hand", root);
    hand->AddBehaviour<Billboard>();
    auto add = [hand](platform::SpriteShape shape, glm::vec2 size, glm::vec2 offset, Color c) {
        auto* s = hand->AddBehaviour<platform::SpriteRenderer>();
        s->shape = shape;
        s->size = size;
        s->offset = offset;
        s->color = c;
        s->cornerRadius = 0.1f;
        s->outlineWidth = 0.04f;
        s->outlineColor = Color::Hex(0x333333);
        s->sortingOrder = 60;
    };
    // The finger points down, from 0.21 to -0.41, and the palm starts at 0.05, so the two overlap
    // and read as one hand.
    add(platform::SpriteShape::Capsule, {0.2f, 0.62f}, {0.0f, -0.1f}, Color::White());
    add(platform::SpriteShape::Rectangle, {0.56f, 0.5f}, {0.12f, 0.3f}, Color::White());
    add(platform::SpriteShape::Capsule, {0.16f, 0.34f}, {0.3f, 0.28f}, Color::White());
    hand->AddBehaviour<SwipeHint>();
    return root;
}

SceneObject* BuildTutorial(platform::Engine& engine, SceneObject* parent) {
    SceneObject* root = engine.CreateObject("SwipeTutorial", parent);
    root->AddBehaviour<Tutorial>()->handPointerTemplate = kHandPointerTemplate;
    return root;
}

}  // namespace

void SwipeHint::OnUpdate() {
    phase_ += platform::Time::deltaTime();
    // Takes whole 1.2 second cycles off the running time: at 3.0 two cycles go and t is 0.6.
    const float t = phase_ - static_cast<float>(static_cast<int>(phase_ / 1.2f)) * 1.2f;
    // Slides from -0.5 to 1.1 in 0.8 seconds and back in 0.4, so the slow stroke shows the swipe
    // direction. Both halves meet at 1.1 and at -0.5, so there is no jump; t = 0.6 gives 0.7.
    const float along = t < 0.8f ? -0.5f + 1.6f * (t / 0.8f) : 1.1f - 1.6f * ((t - 0.8f) / 0.4f);
    object().setLocalPosition({0.0f, 1.9f, along});
}

std::vector<std::string> HurdleTemplateNames() {
    std::vector<std::string> names;
    for (size_t i = 0; i < HurdleTemplates().size(); ++i) {
        // The number is the row's place in the table, so inserting a row in the middle shifts the
        // names of those after it.
        names.push_back("pj_hurdle_" + std::to_string(i));
    }
    return names;
}

std::vector<std::string> CharacterTemplateNames() {
    std::vector<std::string> names;
    for (size_t i = 0; i < CharacterTemplates().size(); ++i) {
        names.push_back("pj_character_" + std::to_string(i));
    }
    return names;
}

void RegisterLotTemplates(platform::Engine& engine) {
    RegisterVehicleTemplates(engine);
    const auto hurdles = HurdleTemplateNames();
    for (size_t i = 0; i < hurdles.size(); ++i) {
        // The index is captured by value because the factory can run after the loop has ended,
        // when a reference to i would dangle.
        engine.RegisterTemplate(hurdles[i], [i](platform::Engine& e, SceneObject* parent) {
            return BuildHurdle(e, parent, static_cast<int>(i));
        });
    }
    const auto characters = CharacterTemplateNames();
    for (size_t i = 0; i < characters.size(); ++i) {
        engine.RegisterTemplate(characters[i], [i](platform::Engine& e, SceneObject* parent) {
            return BuildCharacter(e, parent, static_cast<int>(i));
        });
    }
    engine.RegisterTemplate(kHandPointerTemplate, BuildHandPointer);
    engine.RegisterTemplate(kTutorialTemplate, BuildTutorial);
}

}  // namespace parkingjam
