#include "parkingjam/vehicle_art.h"

#include <array>
#include <memory>
#include <string>

#include "parkingjam/mesh_parts.h"

namespace parkingjam {

using platform::Color;
using platform::SceneObject;

namespace {

const Color kGlass = Color::Hex(0x9ED8F5);
const Color kTyre = Color::Hex(0x24272D);
const Color kBumper = Color::Hex(0x4A4F58);
const Color kHeadlight = Color::Hex(0xFFF6C8);
const Color kTailLight = Color::Hex(0xE8383D);
const Color kSirenRed = Color::Hex(0xFF3B3B);
const Color kSirenBlue = Color::Hex(0x2F7BFF);

BodyPaint Plain(Color paint) {
    return {paint, std::nullopt};
}

struct Frame {
    platform::Engine& engine;
    SceneObject* look;
    float length;
    float width;
};

// The four sides of the unit box: a painted box whose top is laid as tiles, as nothing sees its
// bottom.
std::shared_ptr<const platform::Mesh> SidesMesh() {
    static const std::shared_ptr<const platform::Mesh> sides = [] {
        auto mesh = std::make_shared<platform::Mesh>();
        for (int i = 0; i < 8; ++i) {
            mesh->positions.push_back(
                {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        }
        const int faces[4][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        for (const auto& face : faces) {
            mesh->triangles.insert(mesh->triangles.end(),
                                   {face[0], face[1], face[2], face[0], face[2], face[3]});
        }
        mesh->OrientOutward();
        return mesh;
    }();
    return sides;
}

// A box in the body paint with the accent down the middle of its top, `share` of its width. The
// top is three tiles side by side: a tile lying on a box's top would lose the painter's depth
// order to the box's own nearer triangle and show only in part.
void AddStripedBox(const Frame& f, const std::string& name, glm::vec3 size, glm::vec3 centre,
                   const BodyPaint& paint, float share) {
    AddPart(f.engine, f.look, name, SidesMesh(), size, centre, paint.body);
    const float top = centre.y + size.y / 2 - 0.01f;
    const float stripe = size.x * share;
    const float side = (size.x - stripe) / 2;
    for (float x : {-(stripe + side) / 2, (stripe + side) / 2}) {
        AddTile(f.engine, f.look, name + "Top", {side, 0.02f, size.z},
                {centre.x + x, top, centre.z}, paint.body);
    }
    AddTile(f.engine, f.look, "Stripe", {stripe, 0.02f, size.z}, {centre.x, top, centre.z},
            paint.accent.value_or(paint.body));
}

void AddShadow(const Frame& f) {
    AddTile(f.engine, f.look, "Shadow", {f.width + 0.12f, 0.02f, f.length + 0.1f},
            {0.06f, 0.01f, -0.05f}, Color(0.05f, 0.08f, 0.1f, 0.28f), kMarkingOrder);
}

// A pair of wheels is one cylinder across the vehicle: its middle hides under the body, and the
// frame has half the pieces to project and fill.
void AddWheels(const Frame& f) {
    const float axle = f.length / 2.0f - std::min(0.42f, f.length * 0.22f);
    for (float z : {axle, -axle}) {
        AddPart(f.engine, f.look, "Wheels", WheelMesh(), {f.width - 0.02f, 0.44f, 0.44f},
                {0, 0.22f, z}, kTyre);
    }
}

void AddLights(const Frame& f, float height) {
    const float front = f.length / 2.0f;
    for (float x : {f.width * 0.3f, -f.width * 0.3f}) {
        AddPlate(f.engine, f.look, "Headlight", true, {0.2f, 0.1f, 0.05f},
                 {x, height, front - 0.015f}, kHeadlight);
        AddPlate(f.engine, f.look, "TailLight", false, {0.18f, 0.09f, 0.05f},
                 {x, height, -front + 0.015f}, kTailLight);
    }
    AddBox(f.engine, f.look, "FrontBumper", {f.width * 0.96f, 0.1f, 0.08f}, {0, 0.24f, front},
           kBumper);
    AddBox(f.engine, f.look, "RearBumper", {f.width * 0.96f, 0.1f, 0.08f}, {0, 0.24f, -front},
           kBumper);
}

void AddSirens(const Frame& f, float roof, float z) {
    AddBox(f.engine, f.look, "SirenRed", {f.width * 0.28f, 0.1f, 0.16f},
           {-f.width * 0.16f, roof, z}, kSirenRed);
    AddBox(f.engine, f.look, "SirenBlue", {f.width * 0.28f, 0.1f, 0.16f},
           {f.width * 0.16f, roof, z}, kSirenBlue);
}

// A saloon: low body, sloped glass cabin in the middle, a roof in the paint. A store look's
// stripe runs the whole length in place of the lighter hood; the cabin hides its middle.
void BuildCar(const Frame& f, const BodyPaint& paint, float cabinShare) {
    if (paint.accent) {
        AddStripedBox(f, "Body", {f.width, 0.36f, f.length}, {0, 0.4f, 0}, paint, 0.24f);
    } else {
        AddBox(f.engine, f.look, "Body", {f.width, 0.36f, f.length}, {0, 0.4f, 0}, paint.body);
        AddTile(f.engine, f.look, "Hood", {f.width * 0.9f, 0.04f, f.length * 0.22f},
                {0, 0.6f, f.length * 0.34f}, Lighter(paint.body, 0.18f));
    }
    const float cabin = f.length * cabinShare;
    AddPart(f.engine, f.look, "Cabin", CabinMesh(), {f.width * 0.86f, 0.32f, cabin},
            {0, 0.74f, -f.length * 0.06f}, kGlass);
    AddTile(f.engine, f.look, "Roof", {f.width * 0.8f, 0.05f, cabin * 0.56f},
            {0, 0.92f, -f.length * 0.06f}, paint.accent.value_or(Lighter(paint.body, 0.12f)));
    AddLights(f, 0.45f);
}

// A box van: a tall body with a sloped windscreen at the front; a store look's accent on the
// roof.
void BuildVan(const Frame& f, const BodyPaint& paint) {
    const float cargo = f.length * 0.72f;
    AddBox(f.engine, f.look, "Body", {f.width, 0.42f, f.length}, {0, 0.42f, 0}, paint.body);
    if (paint.accent) {
        AddStripedBox(f, "Cargo", {f.width, 0.5f, cargo}, {0, 0.88f, -(f.length - cargo) / 2},
                      paint, 0.6f);
    } else {
        AddBox(f.engine, f.look, "Cargo", {f.width, 0.5f, cargo},
               {0, 0.88f, -(f.length - cargo) / 2}, paint.body);
    }
    AddPart(f.engine, f.look, "Windscreen", CabinMesh(), {f.width * 0.9f, 0.46f, f.length * 0.34f},
            {0, 0.86f, f.length * 0.27f}, kGlass);
    AddBox(f.engine, f.look, "SideWindows", {f.width * 1.02f, 0.2f, cargo * 0.5f},
           {0, 0.92f, cargo * 0.05f}, Darker(kGlass, 0.1f));
    AddLights(f, 0.45f);
}

// A lorry: a cab at the front and a tall cargo box behind, white but in a store look's paint.
void BuildTruck(const Frame& f, const BodyPaint& paint) {
    const float cab = f.length * 0.28f;
    AddBox(f.engine, f.look, "Chassis", {f.width * 0.9f, 0.24f, f.length}, {0, 0.32f, 0}, kBumper);
    AddBox(f.engine, f.look, "Cab", {f.width, 0.7f, cab}, {0, 0.7f, f.length / 2 - cab / 2},
           paint.body);
    AddBox(f.engine, f.look, "CabGlass", {f.width * 0.86f, 0.26f, 0.04f},
           {0, 0.86f, f.length / 2 + 0.005f}, kGlass);
    const float box = f.length - cab - 0.08f;
    AddBox(f.engine, f.look, "CargoBox", {f.width * 1.04f, 0.95f, box},
           {0, 0.9f, -f.length / 2 + box / 2}, paint.accent ? paint.body : Color::Hex(0xF2F4F7));
    AddBox(f.engine, f.look, "CargoStripe", {f.width * 1.06f, 0.16f, box * 0.9f},
           {0, 0.8f, -f.length / 2 + box / 2}, paint.accent.value_or(paint.body));
    AddLights(f, 0.42f);
}

// A bus: one long tall body with a band of windows down each side.
void BuildBus(const Frame& f, const BodyPaint& paint) {
    if (paint.accent) {
        AddStripedBox(f, "Body", {f.width, 0.95f, f.length}, {0, 0.72f, 0}, paint, 0.6f);
    } else {
        AddBox(f.engine, f.look, "Body", {f.width, 0.95f, f.length}, {0, 0.72f, 0}, paint.body);
    }
    AddBox(f.engine, f.look, "WindowBand", {f.width * 1.02f, 0.3f, f.length * 0.86f},
           {0, 0.92f, -f.length * 0.04f}, kGlass);
    AddBox(f.engine, f.look, "Windscreen", {f.width * 0.88f, 0.36f, 0.04f},
           {0, 0.9f, f.length / 2 + 0.005f}, kGlass);
    if (!paint.accent) {
        AddTile(f.engine, f.look, "RoofTop", {f.width * 0.84f, 0.05f, f.length * 0.9f},
                {0, 1.22f, 0}, Lighter(paint.body, 0.3f));
    }
    AddLights(f, 0.42f);
}

}  // namespace

SceneObject* BuildVehicleLook(platform::Engine& engine, SceneObject* parent, VehicleLook look,
                              float length, float width, const BodyPaint& paint) {
    SceneObject* root = engine.CreateObject("Look", parent);
    const Frame f{engine, root, length, width};
    AddShadow(f);
    AddWheels(f);
    switch (look) {
        case VehicleLook::ShortCar:
            BuildCar(f, paint, 0.5f);
            break;
        case VehicleLook::LongCar:
            BuildCar(f, paint, 0.44f);
            break;
        case VehicleLook::Van:
            BuildVan(f, paint);
            break;
        case VehicleLook::Truck:
            BuildTruck(f, paint);
            break;
        case VehicleLook::Bus:
            BuildBus(f, paint);
            break;
        case VehicleLook::Ambulance:
            BuildVan(f, Plain(Color::Hex(0xF7F8FA)));
            AddBox(engine, root, "RedBand", {width * 1.03f, 0.14f, length * 0.7f},
                   {0, 0.7f, -length * 0.1f}, Color::Hex(0xE53935));
            AddTile(engine, root, "CrossBar", {width * 0.16f, 0.03f, 0.5f},
                    {0, 1.14f, -length * 0.18f}, Color::Hex(0xE53935));
            AddTile(engine, root, "CrossArm", {width * 0.5f, 0.03f, 0.16f},
                    {0, 1.14f, -length * 0.18f}, Color::Hex(0xE53935));
            AddSirens(f, 1.18f, length * 0.1f);
            break;
        case VehicleLook::PoliceCar:
            BuildCar(f, Plain(Color::Hex(0xF5F7FA)), 0.5f);
            AddBox(engine, root, "DoorBand", {width * 1.02f, 0.2f, length * 0.46f},
                   {0, 0.42f, -length * 0.04f}, Color::Hex(0x1F3A93));
            AddSirens(f, 0.99f, -length * 0.06f);
            break;
        case VehicleLook::PoliceVan:
            BuildVan(f, Plain(Color::Hex(0x22408F)));
            AddBox(engine, root, "WhiteBand", {width * 1.03f, 0.14f, length * 0.7f},
                   {0, 0.7f, -length * 0.1f}, Color::Hex(0xF5F7FA));
            AddSirens(f, 1.18f, length * 0.1f);
            break;
    }
    return root;
}

Color VehiclePaint(int index) {
    static constexpr std::array<uint32_t, 10> kPaints{0xF0524F, 0x3D8BFD, 0xFFC53D, 0x3FBF67,
                                                      0xFF73B9, 0x8E6CEF, 0xFF9F43, 0x20C5C5,
                                                      0xE8E8EE, 0x6B7A8F};
    return Color::Hex(kPaints[static_cast<size_t>(index) % kPaints.size()]);
}

}  // namespace parkingjam
