/*
 * Builds the lot's cars, bay markings, signs and plants from scaled boxes and flat squares. Each
 * part goes through AddBox, which makes a child object with a renderer; AddFlat and AddPane then
 * swap in a shared one-sided mesh. Positions are local to the parent, with y = 0 as the ground and
 * a car's front toward +z. Parts that would share a surface are set slightly apart or given a
 * sorting order, so they do not flicker against each other.
 */
#include "lotmanagement/lot_art.h"

#include <memory>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace lotmanagement {

namespace {

using platform::Color;
using platform::SceneObject;

// Scales the colour down and keeps its alpha: by 0.4, a channel of 0.5 becomes 0.3.
Color Darker(Color c, float by) {
    return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a};
}

Color Lighter(Color c, float by) {
    return Color::Lerp(c, Color::White(), by);
}

const Color kTyre = Color::Hex(0x22252B);
const Color kGlass = Color::Hex(0x9FD8F5);
const Color kLight = Color::Hex(0xFFF3B0);
const Color kRearLight = Color::Hex(0xE5484D);

// A unit square in the ground plane, its one face toward +y.
std::shared_ptr<const platform::Mesh> FlatMesh() {
    // Built on the first call and then shared by every flat part.
    static const std::shared_ptr<const platform::Mesh> flat = [] {
        auto mesh = std::make_shared<platform::Mesh>();
        mesh->positions = {
            {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}};
        // The winding decides which side is seen: this order faces up, and reversing it would
        // leave ground markings visible only from below.
        mesh->triangles = {0, 3, 2, 0, 2, 1};
        return mesh;
    }();
    return flat;
}

// A unit square in the xy plane, its one face toward +z: lights and glass on a car's ends,
// unseen (and not drawn) from behind.
std::shared_ptr<const platform::Mesh> FrontFaceMesh() {
    static const std::shared_ptr<const platform::Mesh> face = [] {
        auto mesh = std::make_shared<platform::Mesh>();
        mesh->positions = {
            {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        return mesh;
    }();
    return face;
}

// A pane of `size` (x, y) on a car end; `back` turns it to face -z.
void AddPane(platform::Engine& engine, SceneObject* car, const std::string& name, glm::vec3 centre,
             glm::vec2 size, Color color, bool back) {
    platform::MeshRenderer* pane = AddBox(engine, car, name, centre, {size.x, size.y, 1.0f}, color);
    // Replaces the box with the flat face, so the depth of 1 in the scale has no effect.
    pane->mesh = FrontFaceMesh();
    if (back) {
        // Half a turn about y points the face from +z to -z.
        pane->object().setLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    }
}

}  // namespace

// The second value of size runs along z, not y; the height scale of 1 does nothing to a flat mesh.
platform::MeshRenderer* AddFlat(platform::Engine& engine, SceneObject* parent,
                                const std::string& name, glm::vec3 centre, glm::vec2 size,
                                Color color, int order) {
    platform::MeshRenderer* mesh =
        AddBox(engine, parent, name, centre, {size.x, 1.0f, size.y}, color, order);
    mesh->mesh = FlatMesh();
    return mesh;
}

platform::MeshRenderer* AddBox(platform::Engine& engine, SceneObject* parent,
                               const std::string& name, glm::vec3 centre, glm::vec3 size,
                               Color color, int order) {
    SceneObject* part = engine.CreateObject(name, parent);
    // Centre and size are in the parent's space, so scaling the parent scales the whole model, as
    // BuildTree does.
    part->setLocalPosition(centre);
    part->setLocalScale(size);
    auto* mesh = part->AddBehaviour<platform::MeshRenderer>();
    mesh->color = color;
    mesh->sortingOrder = order;
    return mesh;
}

void BuildCarBody(platform::Engine& engine, SceneObject* car, Color body, bool taxiSign,
                  bool siren) {
    // Three solids a car: the tyres (one dark block wider than the body, seen at its sides
    // and ends), the body and its cabin. Glass and lights are panes on the ends, drawn only
    // from the side they face.
    AddBox(engine, car, "Wheels", {0.0f, 0.17f, 0.0f}, {0.98f, 0.34f, 1.5f}, kTyre);
    // Spans 0.15 to 0.51 in height; the cabin starts at 0.50, so the two overlap slightly and
    // leave no gap.
    AddBox(engine, car, "Body", {0.0f, 0.33f, 0.0f}, {0.86f, 0.36f, 1.8f}, body);
    AddBox(engine, car, "Cabin", {0.0f, 0.66f, -0.12f}, {0.74f, 0.32f, 0.92f}, Lighter(body, 0.2f));
    // The cabin's front is at -0.12 + 0.46 = 0.34, so the glass sits 0.005 ahead of it. The other
    // panes keep the same distance from their surfaces.
    AddPane(engine, car, "Windscreen", {0.0f, 0.66f, 0.345f}, {0.64f, 0.24f}, kGlass, false);
    AddPane(engine, car, "RearWindow", {0.0f, 0.68f, -0.585f}, {0.6f, 0.2f}, kGlass, true);
    AddPane(engine, car, "Headlights", {0.0f, 0.4f, 0.905f}, {0.76f, 0.1f}, kLight, false);
    AddPane(engine, car, "RearLights", {0.0f, 0.4f, -0.905f}, {0.76f, 0.1f}, kRearLight, true);
    // The roof is at 0.82. The sign and the siren both start just below it, so they do not seem to
    // float.
    if (taxiSign) {
        AddBox(engine, car, "TaxiSign", {0.0f, 0.86f, -0.1f}, {0.42f, 0.1f, 0.2f},
               Color::Hex(0x262626));
    }
    if (siren) {
        AddBox(engine, car, "Siren", {0.0f, 0.86f, 0.05f}, {0.42f, 0.09f, 0.14f},
               Color::Hex(0xF03E3E));
    }
}

// Draws three sides of a bay and leaves the one toward -z open.
SceneObject* BuildOutline(platform::Engine& engine, SceneObject* parent, glm::vec2 size,
                          Color color) {
    SceneObject* lines = engine.CreateObject("Lines", parent);
    constexpr float kWidth = 0.08f, kLift = 0.03f;
    const float hx = size.x / 2, hz = size.y / 2;
    AddFlat(engine, lines, "Left", {-hx, kLift, 0.0f}, {kWidth, size.y}, color, kPaintOrder);
    AddFlat(engine, lines, "Right", {hx, kLift, 0.0f}, {kWidth, size.y}, color, kPaintOrder);
    // Longer by one line width to fill the corners: for a bay 2 wide it is 2.08, reaching the
    // outer edges of the side lines at ±1.04.
    AddFlat(engine, lines, "Back", {0.0f, kLift, hz}, {size.x + kWidth, kWidth}, color,
            kPaintOrder);
    return lines;
}

// The plate ends 0.05 inside the bay's edge on each side, just clear of the painted lines, and
// lies lower than they do. It starts hidden, and the caller shows it through the returned object.
SceneObject* BuildHighlight(platform::Engine& engine, SceneObject* parent, glm::vec2 size) {
    auto* plate = AddFlat(engine, parent, "ColorObj", {0.0f, 0.02f, 0.0f},
                          {size.x - 0.1f, size.y - 0.1f}, Color::Hex(0x40C057), kMarkOrder);
    plate->object().SetActive(false);
    return &plate->object();
}

SceneObject* BuildSignBoard(platform::Engine& engine, SceneObject* parent, Color color) {
    SceneObject* sign = engine.CreateObject("Sign", parent);
    AddBox(engine, sign, "Post", {0.0f, 0.35f, 0.0f}, {0.08f, 0.7f, 0.08f}, Color::Hex(0x5C6470));
    AddBox(engine, sign, "Board", {0.0f, 0.95f, 0.0f}, {1.1f, 0.55f, 0.08f}, color);
    // Reaches 0.05 past the board all round and lies on its +z side, so the sign is meant to be
    // seen from -z, with the rim as a frame.
    AddBox(engine, sign, "Rim", {0.0f, 0.95f, 0.045f}, {1.2f, 0.65f, 0.02f}, Darker(color, 0.4f));
    return sign;
}

// The tree's origin is at its foot, so any scale keeps it standing at the given point. At scale 1
// it is 1.65 high, at scale 2 it is 3.3.
void BuildTree(platform::Engine& engine, SceneObject* parent, glm::vec3 at, float scale) {
    SceneObject* tree = engine.CreateObject("Tree", parent);
    tree->setLocalPosition(at);
    tree->setLocalScale(glm::vec3(scale));
    AddBox(engine, tree, "Trunk", {0.0f, 0.35f, 0.0f}, {0.2f, 0.7f, 0.2f}, Color::Hex(0x8B5E3C));
    AddBox(engine, tree, "Crown", {0.0f, 1.0f, 0.0f}, {0.9f, 0.7f, 0.9f}, Color::Hex(0x2F9E44));
    AddBox(engine, tree, "Top", {0.0f, 1.45f, 0.0f}, {0.55f, 0.4f, 0.55f}, Color::Hex(0x51CF66));
}

void BuildHedge(platform::Engine& engine, SceneObject* parent, glm::vec3 centre, glm::vec2 size) {
    // Raised by half its height of 0.5, so centre.y is the ground level the hedge stands on.
    AddBox(engine, parent, "Hedge", centre + glm::vec3(0.0f, 0.25f, 0.0f), {size.x, 0.5f, size.y},
           Color::Hex(0x37B24D));
}

}  // namespace lotmanagement
