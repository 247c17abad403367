/*
 * Fills an engine with a fixed tile-matching scene for tests that need a realistic drawing load.
 * BuildTypicalScreen defines the sorting layers first, then creates the camera, the sprites, a
 * line and two looping particle effects, all placed in world units. Tiles are collected in a list
 * before any is created, because a tile's shade depends on the floors above it. The interface is
 * not made of scene objects: PaintHud is registered as an overlay painter and adds its shapes in
 * screen pixels.
 */
#include "tests/platform/render/typical_screen.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/icon_painter.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

// Paired by index with kIconColours, so both tables need the same length and order. The tile loop
// wraps its kind at 8 to match.
constexpr Icon kTileIcons[] = {Icon::Star, Icon::Heart, Icon::Coin, Icon::Bulb,
                               Icon::Gear, Icon::Lock,  Icon::Home, Icon::Check};
const Color kIconColours[] = {Color::Hex(0xF5B700), Color::Hex(0xE63946), Color::Hex(0xF4A300),
                              Color::Hex(0xFFC83D), Color::Hex(0x5C6B7A), Color::Hex(0x3A86FF),
                              Color::Hex(0x2A9D8F), Color::Hex(0x43AA8B)};

// Each sprite gets an object of its own without a parent, so the given position is its world
// position. The returned pointer lets the caller set size, colours and shape.
SpriteRenderer* AddSprite(Engine& engine, const std::string& name, glm::vec3 at,
                          const std::string& layer, int order) {
    SceneObject* o = engine.CreateObject(name);
    o->setPosition(at);
    auto* sprite = o->AddBehaviour<SpriteRenderer>();
    sprite->sortingLayerName = layer;
    sprite->sortingOrder = order;
    return sprite;
}

// A tile is two separate objects on the layer of its floor: the face at order 0 and the icon at
// order 1. The floor must be 1 to 3, as only those layer names are defined, and kind must be 0 to
// 7, as it indexes both icon tables.
void AddTile(Engine& engine, glm::vec3 at, int floor, int kind, bool covered) {
    const std::string layer = "Floor" + std::to_string(floor);
    SpriteRenderer* tile = AddSprite(engine, "Tile", at, layer, 0);
    tile->size = {1.5f, 1.66f};
    tile->cornerRadius = 0.24f;
    // A covered tile is darkened by scaling its colour channels, not by transparency: a face green
    // of 0.97 becomes 0.97 * 0.62 = 0.60. Face, outline and icon share the factor so that they
    // darken together.
    const float dim = covered ? 0.62f : 1.0f;
    tile->color = Color(1.0f * dim, 0.97f * dim, 0.9f * dim);
    tile->bottomColor = Color(0.93f * dim, 0.86f * dim, 0.74f * dim);
    tile->outlineWidth = 0.07f;
    tile->outlineColor = Color(0.62f * dim, 0.5f * dim, 0.36f * dim);

    SpriteRenderer* icon = AddSprite(engine, "Icon", at + glm::vec3(0.0f, 0.04f, 0.0f), layer, 1);
    icon->shape = SpriteShape::Icon;
    icon->icon = kTileIcons[kind];
    icon->size = {0.95f, 0.95f};
    const Color c = kIconColours[kind];
    icon->color = Color(c.r * dim, c.g * dim, c.b * dim);
}

// Coordinates are pixels with y growing downward from the top. Backgrounds are added before the
// icons and texts that lie on them, so keep that order when inserting something.
// SteadyFramesRenderNoTextAgain expects 30 text renders after the first frame, so changing the
// texts here can mean changing that number.
void PaintHud(DrawList& d) {
    const float w = Screen::size().x;
    // Top bar.
    d.FillRect({0.0f, 0.0f, w, 110.0f}, Color::Hex(0x1D3557)).bottomColor = Color::Hex(0x16283F);
    d.FillRect({0.0f, 108.0f, w, 4.0f}, Color::Hex(0x000000, true).WithAlpha(0.25f));
    d.FillRect({20.0f, 30.0f, 64.0f, 56.0f}, Color::Hex(0x457B9D), 18.0f).outlineWidth = 0.0f;
    AddIcon(d, Icon::Pause, {52.0f, 58.0f}, 36.0f, Color::White());
    d.AddText("LEVEL 12", {140.0f, 20.0f, 260.0f, 44.0f}, 32.0f, Color::White()).bold = true;
    d.AddText("Clear the board", {140.0f, 62.0f, 260.0f, 28.0f}, 18.0f, Color::Hex(0xA8DADC));
    // Coin pill.
    DrawCommand& pill = d.FillRect({w - 170.0f, 34.0f, 150.0f, 48.0f}, Color::Hex(0x0B1B2F), 24.0f);
    pill.outlineWidth = 2.0f;
    pill.outlineColor = Color::Hex(0xF4A300);
    AddIcon(d, Icon::Coin, {w - 146.0f, 58.0f}, 38.0f, Color::Hex(0xFFC21A));
    d.AddText("1,250", {w - 124.0f, 34.0f, 96.0f, 48.0f}, 26.0f, Color::White(), TextAlign::Right)
        .bold = true;
    // Star meter.
    d.FillRect({20.0f, 126.0f, w - 40.0f, 22.0f}, Color::Hex(0x000000, true).WithAlpha(0.3f),
               11.0f);
    // The fill sits 2 pixels inside the track and covers 0.62 of the inner width: on a 540-pixel
    // screen (540 - 44) * 0.62 = 307.5 pixels. The factor and the "62%" text below are separate
    // constants and must be changed together.
    d.FillRect({22.0f, 128.0f, (w - 44.0f) * 0.62f, 18.0f}, Color::Hex(0xFFD166), 9.0f)
        .bottomColor = Color::Hex(0xF4A300);
    AddIcon(d, Icon::Star, {w - 36.0f, 136.0f}, 40.0f,
            {Color::Hex(0xFFD166), Color::Hex(0xF4A300), 2.0f, Color::Hex(0x8A5A00)});
    d.AddText("62%", {30.0f, 126.0f, 80.0f, 22.0f}, 15.0f, Color::Hex(0x1D3557), TextAlign::Left)
        .bold = true;

    // Help buttons along the bottom.
    const char* labels[] = {"Undo", "Shuffle", "Hint", "Add"};
    const Icon icons[] = {Icon::Undo, Icon::Shuffle, Icon::Bulb, Icon::Plus};
    const Color faces[] = {Color::Hex(0x3A86FF), Color::Hex(0x8338EC), Color::Hex(0xFB5607),
                           Color::Hex(0x06D6A0)};
    const float y = Screen::size().y - 86.0f;
    for (int i = 0; i < 4; ++i) {
        // The centres lie at 0.14, 0.38, 0.62 and 0.86 of the width, symmetric about the middle;
        // at 540 pixels that is 75.6, 205.2, 334.8 and 464.4.
        const float x = w * (0.14f + 0.24f * static_cast<float>(i));
        // The same circle in translucent black, 4 pixels lower and added before the face, shows as
        // a shadow along the lower edge.
        d.FillEllipse({x, y + 4.0f}, {84.0f, 84.0f}, Color(0.0f, 0.0f, 0.0f, 0.25f));
        DrawCommand& face = d.FillEllipse({x, y}, {84.0f, 84.0f}, faces[i]);
        face.bottomColor = Color::Lerp(faces[i], Color::Black(), 0.25f);
        face.outlineWidth = 4.0f;
        face.outlineColor = Color::White();
        AddIcon(d, icons[i], {x, y}, 50.0f, Color::White());
        d.AddText(labels[i], {x - 60.0f, y + 44.0f, 120.0f, 30.0f}, 18.0f, Color::White()).bold =
            true;
        d.FillEllipse({x + 30.0f, y - 30.0f}, {30.0f, 30.0f}, Color::Hex(0xE63946));
        // Ellipses are placed by their centre but texts by the top left corner of a box: x + 15
        // plus half of 30 gives x + 30, the centre of the red badge.
        d.AddText(std::to_string(i + 1), {x + 15.0f, y - 45.0f, 30.0f, 30.0f}, 17.0f,
                  Color::White())
            .bold = true;
    }
    // A toast and a panel of small print: the remaining texts.
    d.FillRect({70.0f, 178.0f, w - 140.0f, 46.0f}, Color(0.0f, 0.0f, 0.0f, 0.55f), 23.0f);
    d.AddText("Tap three equal tiles to clear them!", {70.0f, 178.0f, w - 140.0f, 46.0f}, 19.0f,
              Color::White());
    // Seven slot numbers under the bar and a wrapped hint in a side box.
    for (int i = 0; i < 7; ++i) {
        // The 70-pixel step is the slots' 1.4 units at 50 pixels per unit. The first box is
        // centred on 35 + 25 = 60, which is where world x = -4.2 falls on a 540-pixel screen: 270
        // - 4.2 * 50.
        d.AddText(std::to_string(i + 1),
                  {35.0f + 70.0f * static_cast<float>(i), 818.0f, 50.0f, 16.0f}, 12.0f,
                  Color::White().WithAlpha(0.55f));
    }
    DrawCommand& hint = d.FillRect({70.0f, 660.0f, w - 140.0f, 60.0f}, Color::Hex(0xF1FAEE), 14.0f);
    hint.outlineWidth = 2.0f;
    hint.outlineColor = Color::Hex(0x1D3557);
    d.AddText("Tiles under others are locked until the tiles above them are gone",
              {86.0f, 662.0f, w - 172.0f, 56.0f}, 16.0f, Color::Hex(0x1D3557));
    const char* stats[] = {"Moves 14", "Time 1:42", "Combo x3", "Stars 2"};
    for (int i = 0; i < 4; ++i) {
        d.AddText(stats[i], {20.0f + 128.0f * static_cast<float>(i), 150.0f, 120.0f, 18.0f}, 13.0f,
                  Color::Hex(0xA8DADC));
    }
    d.AddText("Best 1,980", {w - 170.0f, 84.0f, 150.0f, 20.0f}, 13.0f,
              Color::White().WithAlpha(0.75f), TextAlign::Right);
    const char* floaters[] = {"+50", "+50", "+120", "Great!"};
    for (int i = 0; i < 4; ++i) {
        // Odd entries sit 40 pixels higher, so the row alternates between y = 600 and y = 560.
        DrawCommand& t = d.AddText(floaters[i],
                                   {60.0f + 110.0f * static_cast<float>(i),
                                    600.0f - 40.0f * static_cast<float>(i % 2), 100.0f, 30.0f},
                                   22.0f, Color::Hex(0xFFD166));
        t.bold = true;
    }
}

}  // namespace

void BuildTypicalScreen(Engine& engine) {
    RenderSystem& render = engine.System<RenderSystem>();
    // The names must match those used below and the "Floor" + number names that AddTile builds.
    render.sortingLayers().Define(
        {"Background", "Floor1", "Floor2", "Floor3", "Move", "Default", "Effects"});
    // A fixed seed makes the values drawn from Random repeat from run to run.
    Random::Seed(1234);

    SceneObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->setTag(std::string(Camera::kMainTag));
    cameraObject->setPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddBehaviour<Camera>();
    // The size is half the visible height: 960 / (2 * 9.6) = 50.
    camera->orthographicSize = 9.6f;  // 50 pixels per unit on the 960-pixel screen
    camera->backgroundColor = Color::Hex(0x2A4D69);

    SpriteRenderer* backdrop = AddSprite(engine, "Backdrop", {0.0f, 0.0f, 0.0f}, "Background", 0);
    // At 50 pixels per unit this is 540 by 960 pixels, the whole screen.
    backdrop->size = {10.8f, 19.2f};
    backdrop->color = Color::Hex(0x6FB7C9);
    backdrop->bottomColor = Color::Hex(0x2C5E86);

    // Within the Background layer the order number stacks the pieces: backdrop 0, board 1, bar 2,
    // slots 3.
    SpriteRenderer* board = AddSprite(engine, "Board", {0.0f, 0.6f, 0.0f}, "Background", 1);
    board->size = {10.0f, 11.4f};
    board->cornerRadius = 0.5f;
    board->color = Color(1.0f, 1.0f, 1.0f, 0.16f);
    board->outlineWidth = 0.06f;
    board->outlineColor = Color(1.0f, 1.0f, 1.0f, 0.35f);

    // Three floors of tiles, each floor offset by half a tile; tiles under a higher floor
    // show darker.
    struct Placed {
        glm::vec3 at;
        int floor;
    };
    std::vector<Placed> tiles;
    // Steps of 1.6 and 1.76 leave a gap of 0.1 around tiles of 1.5 by 1.66. The three floors hold
    // 30, 15 and 4 tiles. Each higher floor starts at a half step, 0.8 and 0.88, so its tiles lie
    // across the corners of those below.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            tiles.push_back({{-4.0f + 1.6f * c, 4.4f - 1.76f * r, 0.0f}, 1});
        }
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            tiles.push_back({{-3.2f + 1.6f * c, 3.52f - 1.76f * r, 0.0f}, 2});
        }
    }
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            tiles.push_back({{-0.8f + 1.6f * c, 2.64f - 1.76f * r, 0.0f}, 3});
        }
    }
    int kind = 0;
    for (const Placed& t : tiles) {
        bool covered = false;
        for (const Placed& above : tiles) {
            // Two tiles of equal size overlap when their centres are closer than one tile in both
            // directions. The floor 1 tile at (-4, 4.4) is 0.8 and 0.88 away from the floor 2 tile
            // at (-3.2, 3.52), so it is covered. The bottom row at y = -2.64 is 2.64 below the
            // lowest floor 2 row and stays bright. The strict floor test keeps a tile from
            // covering itself.
            covered = covered || (above.floor > t.floor && std::abs(above.at.x - t.at.x) < 1.5f &&
                                  std::abs(above.at.y - t.at.y) < 1.66f);
        }
        // 3 and 8 share no factor, so the sequence 3, 6, 1, 4, 7, 2, 5, 0 goes through all eight
        // kinds before it repeats.
        kind = (kind + 3) % 8;
        AddTile(engine, t.at, t.floor, kind, covered);
    }

    SpriteRenderer* bar = AddSprite(engine, "Bar", {0.0f, -6.3f, 0.0f}, "Background", 2);
    bar->size = {10.2f, 1.9f};
    bar->cornerRadius = 0.4f;
    bar->color = Color::Hex(0x8D5B3B);
    bar->bottomColor = Color::Hex(0x5E3A22);
    bar->outlineWidth = 0.08f;
    bar->outlineColor = Color::Hex(0x3D2416);
    // Seven slots at a step of 1.4 run from -4.2 to 4.2, centred on the bar.
    for (int i = 0; i < 7; ++i) {
        SpriteRenderer* slot = AddSprite(
            engine, "Slot", {-4.2f + 1.4f * static_cast<float>(i), -6.3f, 0.0f}, "Background", 3);
        slot->size = {1.25f, 1.45f};
        slot->cornerRadius = 0.2f;
        slot->color = Color(0.0f, 0.0f, 0.0f, 0.28f);
    }
    for (int i = 0; i < 2; ++i) {
        // The same position formula as the slots, so these two equal tiles land on the first two.
        // Being larger than a slot and on Floor1, they hide it.
        const glm::vec3 at{-4.2f + 1.4f * static_cast<float>(i), -6.3f, 0.0f};
        AddTile(engine, at, 1, 1, false);
    }

    SceneObject* streamObject = engine.CreateObject("Stream");
    auto* stream = streamObject->AddBehaviour<LineRenderer>();
    stream->points = {
        {-4.6f, -4.6f, 0.0f}, {-1.5f, -5.0f, 0.0f}, {1.5f, -4.4f, 0.0f}, {4.6f, -4.9f, 0.0f}};
    stream->width = 0.12f;
    stream->color = Color::Hex(0xFFD166);
    stream->endColor = Color::Hex(0xEF476F);
    stream->roundCaps = true;
    stream->sortingLayerName = "Effects";

    SceneObject* confettiObject = engine.CreateObject("Confetti");
    confettiObject->setPosition({0.0f, 1.0f, 0.0f});
    auto* confetti = confettiObject->AddBehaviour<ParticleEffect>();
    // A new burst each time the last one dies: about 200 pieces at any time.
    confetti->burstCount = 200;
    confetti->looping = true;
    // Equal duration and lifetime make the next burst start as the pieces of the last one expire;
    // changing only one would leave gaps or let bursts overlap.
    confetti->duration = 3.0f;
    confetti->lifetime = 3.0f;
    confetti->minSpeed = 2.0f;
    confetti->maxSpeed = 7.0f;
    confetti->gravity = {0.0f, -3.0f, 0.0f};
    confetti->startColor = Color::Hex(0xFFD166);
    confetti->endColor = Color::Hex(0xEF476F).WithAlpha(0.6f);
    confetti->startSize = 0.22f;
    confetti->endSize = 0.12f;
    confetti->particleShape = ParticleShape::Square;
    confetti->sortingLayerName = "Effects";
    confetti->Play();

    SceneObject* sparkleObject = engine.CreateObject("Sparkles");
    sparkleObject->setPosition({0.0f, 3.0f, 0.0f});
    auto* sparkles = sparkleObject->AddBehaviour<ParticleEffect>();
    sparkles->burstCount = 100;
    // At 40 a second and 2.5 seconds of life, about 100 emitted sparkles are alive at a time.
    sparkles->emissionRate = 40.0f;
    sparkles->looping = true;
    sparkles->lifetime = 2.5f;
    sparkles->minSpeed = 0.5f;
    sparkles->maxSpeed = 2.0f;
    sparkles->startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    // Alpha falls to 0 at the end of life, so a sparkle fades out instead of vanishing at once.
    sparkles->endColor = Color(1.0f, 0.9f, 0.5f, 0.0f);
    sparkles->startSize = 0.16f;
    sparkles->endSize = 0.04f;
    sparkles->sortingLayerName = "Effects";
    sparkles->Play();

    // Registered once per call, like the objects above, so a second call on the same engine would
    // add everything again.
    render.AddOverlayPainter(0, PaintHud);
}

}  // namespace platform
