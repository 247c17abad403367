/*
 * Makes the low-polygon meshes that props are assembled from and attaches them to the scene as
 * coloured child objects. The meshes fill a unit box centred on the origin, so the scale given to
 * a part is also its size in the parent's space. AddBox, AddTile and AddPlate pick a mesh and pass
 * it to AddPart, which does the attaching. The meshes made here are built on first use, kept in
 * function statics and shared as const, so a change of shape would reach all parts that use it.
 */
#include "parkingjam/mesh_parts.h"

#include <cmath>
#include <numbers>

namespace parkingjam {

using platform::Color;
using platform::Mesh;

namespace {

std::shared_ptr<const Mesh> MakeWheel() {
    constexpr int kSides = 8;
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < kSides; ++i) {
        // The half step puts corners at 22.5 degrees either side of the top and bottom, so the
        // wheel rests on a flat side. That side is at 0.462 from the axle, not 0.5.
        const float a = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kSides;
        mesh->positions.push_back({-0.5f, 0.5f * std::cos(a), 0.5f * std::sin(a)});
        mesh->positions.push_back({0.5f, 0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    for (int i = 0; i < kSides; ++i) {
        const int j = (i + 1) % kSides;
        // Even vertices are on the -x end and odd ones on the +x end, so 2i and 2i + 1 are the two
        // ends of one edge. The remainder joins the last side to the first.
        mesh->triangles.insert(mesh->triangles.end(),
                               {2 * i, 2 * i + 1, 2 * j + 1, 2 * i, 2 * j + 1, 2 * j});
    }
    // Closes the ends with fans from vertices 0 and 1. Both fans run the same way round, so seen
    // from outside one is reversed, and the winding is left to OrientOutward.
    for (int i = 1; i + 1 < kSides; ++i) {
        mesh->triangles.insert(mesh->triangles.end(), {0, 2 * i, 2 * i + 2});
        mesh->triangles.insert(mesh->triangles.end(), {1, 2 * i + 1, 2 * i + 3});
    }
    mesh->OrientOutward();
    return mesh;
}

// The top face of the unit box, facing up.
std::shared_ptr<const Mesh> MakeTile() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {
        {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}};
    // The winding is set by hand: the cross product of the edges points to +y in both triangles.
    // The face is at the top of the unit box, so a tile's surface lies half its size.y above the
    // given centre.
    mesh->triangles = {0, 3, 2, 0, 2, 1};
    return mesh;
}

// The front (+z, side +1) or back (-z, side -1) face of the unit box, facing out.
std::shared_ptr<const Mesh> MakePlate(float side) {
    auto mesh = std::make_shared<Mesh>();
    const float z = 0.5f * side;
    mesh->positions = {{-0.5f, -0.5f, z}, {0.5f, -0.5f, z}, {0.5f, 0.5f, z}, {-0.5f, 0.5f, z}};
    // The same index order serves both sides although they face opposite ways, so the winding has
    // to be settled afterwards.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->OrientOutward();
    return mesh;
}

std::shared_ptr<const Mesh> MakeCabin() {
    auto mesh = std::make_shared<Mesh>();
    constexpr float kTop = 0.3f;  // half length of the top
    for (int i = 0; i < 8; ++i) {
        // The bits of i name the corner: 1 is +x, 2 is the top, 4 is +z. Corner 7 is (0.5, 0.5,
        // 0.3) and corner 4 is (-0.5, -0.5, 0.5).
        const bool top = (i & 2) != 0;
        const float z = (i & 4) ? (top ? kTop : 0.5f) : (top ? -kTop : -0.5f);
        mesh->positions.push_back({(i & 1) ? 0.5f : -0.5f, top ? 0.5f : -0.5f, z});
    }
    // Corners are listed going round the rim of a face, so the cut from the first to the third
    // gives two triangles that cover it. Numeric order, such as 0, 1, 2, 3, would make them
    // overlap.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        mesh->triangles.insert(mesh->triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    }
    mesh->OrientOutward();
    return mesh;
}

std::shared_ptr<const Mesh> MakeCone() {
    constexpr int kSides = 8;
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        mesh->positions.push_back({0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a)});
    }
    mesh->positions.push_back({0.0f, 0.5f, 0.0f});
    for (int i = 0; i < kSides; ++i) {
        // Vertex kSides is the tip, added after the ring of eight; the last side joins 7 back to
        // 0.
        mesh->triangles.insert(mesh->triangles.end(), {i, (i + 1) % kSides, kSides});
    }
    for (int i = 1; i + 1 < kSides; ++i) {
        mesh->triangles.insert(mesh->triangles.end(), {0, i, i + 1});
    }
    mesh->OrientOutward();
    return mesh;
}

}  // namespace

// The size is set as the object's scale, so anything later put under the part is stretched with
// it. The renderer is returned so that callers can go on to adjust it or, through it, the object,
// as the turned cone stripe does.
platform::MeshRenderer* AddPart(platform::Engine& engine, platform::SceneObject* parent,
                                const std::string& name, const std::shared_ptr<const Mesh>& mesh,
                                glm::vec3 size, glm::vec3 centre, Color color, int order) {
    platform::SceneObject* part = engine.CreateObject(name, parent);
    part->setLocalPosition(centre);
    part->setLocalScale(size);
    auto* renderer = part->AddBehaviour<platform::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

platform::MeshRenderer* AddBox(platform::Engine& engine, platform::SceneObject* parent,
                               const std::string& name, glm::vec3 size, glm::vec3 centre,
                               Color color, int order) {
    return AddPart(engine, parent, name, Mesh::Box(), size, centre, color, order);
}

platform::MeshRenderer* AddTile(platform::Engine& engine, platform::SceneObject* parent,
                                const std::string& name, glm::vec3 size, glm::vec3 centre,
                                Color color, int order) {
    static const std::shared_ptr<const Mesh> tile = MakeTile();
    return AddPart(engine, parent, name, tile, size, centre, color, order);
}

platform::MeshRenderer* AddPlate(platform::Engine& engine, platform::SceneObject* parent,
                                 const std::string& name, bool front, glm::vec3 size,
                                 glm::vec3 centre, Color color, int order) {
    // Both faces are made on the first call, with the back at index 0 and the front at index 1.
    static const std::shared_ptr<const Mesh> plates[2] = {MakePlate(-1.0f), MakePlate(1.0f)};
    return AddPart(engine, parent, name, plates[front ? 1 : 0], size, centre, color, order);
}

std::shared_ptr<const Mesh> WheelMesh() {
    static const std::shared_ptr<const Mesh> wheel = MakeWheel();
    return wheel;
}

std::shared_ptr<const Mesh> CabinMesh() {
    static const std::shared_ptr<const Mesh> cabin = MakeCabin();
    return cabin;
}

std::shared_ptr<const Mesh> ConeMesh() {
    static const std::shared_ptr<const Mesh> cone = MakeCone();
    return cone;
}

// Scales the colour channels and keeps alpha: 0.5 darkened by 0.2 gives 0.4. An amount of 1 gives
// black, and more would turn the channels negative.
Color Darker(Color c, float by) {
    return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a};
}

Color Lighter(Color c, float by) {
    return Color::Lerp(c, Color::White(), by);
}

}  // namespace parkingjam
