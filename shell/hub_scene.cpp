/*
 * Builds the hub, where the player picks a game from four cards. One table, kModes, holds each
 * card's texts, colours, position and drawing function, and MakeHubModeCard turns a row into a
 * button whose tap passes the row's index to SelectMode. The pictures are composed of plain UI
 * shapes, so they need no image files. The screen fader is created here too, but on a canvas of
 * its own that outlives the hub.
 */
#include "shell/hub_scene.h"

#include <string>

#include "platform/audio/audio.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "shell/hub_reset.h"
#include "shell/screen_fader.h"
#include "shell/select_mode.h"
#include "shell/shell_art.h"

namespace {

using platform::Color;
using platform::Engine;
using platform::SceneObject;
using platform::UiImage;

// Adds one decorative shape, placed relative to the parent's centre. Mind the order: position
// comes before size here, while MakeCard takes size first. The image is returned so that callers
// can add an outline.
UiImage* Shape(Engine& e, SceneObject* parent, const std::string& name, glm::vec2 at,
               glm::vec2 size, Color color, platform::UiShape shape, float radius = 0.0f) {
    UiImage* image = platform::MakeCard(e, name, parent, {0.5f, 0.5f}, size, at, color, radius);
    image->shape = shape;
    // Decoration must not catch touches, or it would take the taps meant for the card button
    // beneath it.
    image->raycastTarget = false;
    return image;
}

// Body and roof are children of one node per car, so turning the node turns both. At 90 degrees
// the 170x90 car stands 90 wide and 170 high, and the roof's shift of 8 units runs along y instead
// of x.
void CarArt(Engine& e, SceneObject* art) {
    const struct {
        glm::vec2 at;
        uint32_t color;
        float angle;
    } cars[] = {{{-95, 40}, 0xff5e62, 0}, {{90, -30}, 0x36d1dc, 90}, {{-60, -75}, 0xffffff, 0}};
    int i = 0;
    for (const auto& c : cars) {
        SceneObject* car = platform::MakeUiNode(e, "Car" + std::to_string(i++), art, {0.5f, 0.5f},
                                                {170, 90}, c.at);
        car->setLocalEulerAngles({0, 0, c.angle});
        Shape(e, car, "Body", {0, 0}, {170, 90}, Color::Hex(c.color),
              platform::UiShape::RoundedRect, 26)
            ->outlineWidth = 5;
        Shape(e, car, "Roof", {-8, 0}, {70, 66}, Color::Hex(0x1d2433).WithAlpha(0.55f),
              platform::UiShape::RoundedRect, 16);
    }
}

// The road is made first so that the circles lie over it. Their centres are at x = -125, 0 and 125
// with a diameter of 110, so 15 units of road show between neighbours and its ends are hidden
// under the outer circles.
void ZoneArt(Engine& e, SceneObject* art) {
    Shape(e, art, "Road", {0, 0}, {250, 22}, Color::White().WithAlpha(0.7f),
          platform::UiShape::RoundedRect, 11);
    const uint32_t colors[] = {0x4facfe, 0xf9d423, 0x43e97b};
    for (int i = 0; i < 3; ++i) {
        UiImage* zone = Shape(e, art, "Zone" + std::to_string(i), {-125.0f + 125.0f * i, 0},
                              {110, 110}, Color::Hex(colors[i]), platform::UiShape::Circle);
        zone->outlineWidth = 8;
        zone->outlineColor = Color::White();
    }
}

// The tiles overlap on purpose, and the last one made lies on top. The counter also picks the
// mark's colour from dots, so a fourth tile needs a fourth colour there.
void TileArt(Engine& e, SceneObject* art) {
    const struct {
        glm::vec2 at;
        uint32_t color;
    } tiles[] = {{{-70, 40}, 0xfff1c1}, {{40, 60}, 0xfff1c1}, {{-10, -40}, 0xffffff}};
    int i = 0;
    for (const auto& t : tiles) {
        UiImage* tile = Shape(e, art, "Tile" + std::to_string(i), t.at, {140, 150},
                              Color::Hex(t.color), platform::UiShape::RoundedRect, 24);
        tile->outlineWidth = 6;
        tile->outlineColor = Color::Hex(0x2d6a4f);
        const uint32_t dots[] = {0xe63946, 0x457b9d, 0xf4a261};
        // A child of the tile, so its position is measured from the tile's centre and it moves
        // along with it.
        Shape(e, &tile->object(), "Mark", {0, 0}, {64, 64}, Color::Hex(dots[i]),
              platform::UiShape::Circle);
        ++i;
    }
}

// Each row of bands is one bottle, listed from the bottom up. The bottles stand 110 units apart
// and are 80 wide, which leaves gaps of 30.
void BottleArt(Engine& e, SceneObject* art) {
    const uint32_t bands[3][3] = {{0xff6b6b, 0x4ecdc4, 0xffe66d},
                                  {0x4ecdc4, 0xffe66d, 0xff6b6b},
                                  {0xffe66d, 0xff6b6b, 0x4ecdc4}};
    for (int b = 0; b < 3; ++b) {
        SceneObject* bottle =
            platform::MakeUiNode(e, "Bottle" + std::to_string(b), art, {0.5f, 0.5f}, {80, 230},
                                 {-110.0f + 110.0f * b, 0});
        for (int k = 0; k < 3; ++k) {
            // Bands are 54 high but only 52 apart, so they overlap by 2 and no seam shows. Their
            // centres at -75, -23 and 29 fill the bottle from -102 to 56 and leave the neck empty.
            // The lowest has rounder corners to follow the glass.
            Shape(e, bottle, "Band" + std::to_string(k), {0, -75.0f + 52.0f * k}, {66, 54},
                  Color::Hex(bands[b][k]), platform::UiShape::RoundedRect, k == 0 ? 24 : 4);
        }
        // Made after the bands so that its faint tint and outline lie over them.
        UiImage* glass = Shape(e, bottle, "Glass", {0, 0}, {80, 230},
                               Color::White().WithAlpha(0.12f), platform::UiShape::RoundedRect, 30);
        glass->outlineWidth = 6;
        glass->outlineColor = Color::White();
    }
}

// One card of the hub. The index is both the key MakeHubModeCard looks up and the value given to
// Select_Mode; the name is also the stem of the shadow object's name.
struct Mode {
    int index;
    const char* name;
    const char* title;
    const char* tagline;
    uint32_t top;
    uint32_t bottom;
    void (*art)(Engine&, SceneObject*);
    glm::vec2 offset;  // of the card's centre from the screen's, in canvas units
};

// Cards are 460x520. Offsets of -250 and 250 put the columns at -480..-20 and 20..480, and 270 and
// -290 put the rows at 10..530 and -550..-30, so the gap is 40 both ways. Indexes must be unique.
const Mode kModes[] = {
    {1,
     "ParkingJamCard",
     "Parking Jam",
     "Drive them all out",
     0xf7971e,
     0xf45c43,
     CarArt,
     {-250.0f, 270.0f}},
    {2,
     "ParkingOrderCard",
     "Parking Order",
     "Every car to its bay",
     0xee0979,
     0xb24592,
     ZoneArt,
     {250.0f, 270.0f}},
    {3,
     "TileMatchCard",
     "Tile Match",
     "Three of a kind",
     0x11998e,
     0x1e6f5c,
     TileArt,
     {-250.0f, -290.0f}},
    {4,
     "WaterSortCard",
     "Water Sort",
     "One colour a bottle",
     0x1fa2ff,
     0x3a47d5,
     BottleArt,
     {250.0f, -290.0f}},
};

}  // namespace

// Makes the card for one mode under any parent, at the caller's offset and not the table's.
// Returns null, and creates nothing, when no row has that index.
platform::Button* MakeHubModeCard(Engine& engine, SceneObject* parent, SelectMode* selector,
                                  int modeIndex, glm::vec2 offset, float scale) {
    const Mode* mode = nullptr;
    for (const Mode& m : kModes) {
        // Keeps the match while the loop runs on: for index 3 the pointer is null after two rows,
        // set at the third and unchanged by the fourth.
        mode = m.index == modeIndex ? &m : mode;
    }
    if (!mode) {
        return nullptr;
    }
    const Mode& m = *mode;
    platform::Ref<SelectMode> select(selector);
    const int index = m.index;
    platform::Button* card =
        platform::MakeButton(engine, m.name, parent, {0.5f, 0.5f}, {460, 520}, offset, "", "",
                             Color::Hex(m.top), [select, index] {
                                 // The handle is tested at the moment of the tap, so a selector
                                 // that has gone by then makes the tap do nothing.
                                 if (select) {
                                     select->Select_Mode(index);
                                 }
                             });
    auto* face = card->object().GetBehaviour<UiImage>();
    face->gradientBottom = Color::Hex(m.bottom);
    face->cornerRadius = 56;
    // Centred at 0.62 of the card's 520 units, the 280-high picture spans about 182 to 462 from
    // the bottom edge, clear of the title, which ends near 154.
    SceneObject* art =
        platform::MakeUiNode(engine, "Art", &card->object(), {0.5f, 0.62f}, {380, 280});
    m.art(engine, art);
    platform::MakeLabel(engine, "Title", &card->object(), {0.5f, 0.2f}, {440, 80}, {0, 10}, m.title,
                        54, Color::White());
    platform::MakeLabel(engine, "Tagline", &card->object(), {0.5f, 0.1f}, {440, 60}, {0, 0},
                        m.tagline, 32, Color::White().WithAlpha(0.85f), false);
    if (scale != 1.0f) {
        card->object().setLocalScale({scale, scale, 1.0f});
        // The shadow is a sibling of the card under the same parent, so the card's scale does not
        // reach it and it has to be scaled separately. A card without one is left as it is.
        if (SceneObject* shadow = parent->Find(std::string(m.name) + "Shadow")) {
            shadow->setLocalScale({scale, scale, 1.0f});
        }
    }
    return card;
}

void AddScreenFaderOnce(Engine& engine) {
    // The screen fader lives across scene loads; the first hub visit creates it. It stands on
    // an active object of its own (creation hooks only run on active objects) above the image
    // it switches on and off.
    if (ScreenFader::Instance) {
        // Return visits to the hub stop here, so there is one fader and one cover.
        return;
    }
    SceneObject* faderCanvas = platform::MakeCanvas(engine, "FaderCanvas", 900);
    SceneObject* holder =
        platform::MakeUiNode(engine, "ScreenFader", faderCanvas, {0.5f, 0.5f}, {0.0f, 0.0f});
    auto* fader = holder->AddBehaviour<ScreenFader>();
    auto* cover = platform::MakeCover(engine, "Fader", faderCanvas, Color::Black());
    // Starts switched off, as an active black cover would hide the hub.
    cover->object().SetActive(false);
    fader->image = cover;
}

// The selector has to exist before the cards, because each card's tap handler holds a handle to
// it.
void BuildHubScene(Engine& engine) {
    SceneObject* canvas = platform::MakeCanvas(engine, "Canvas");
    shell_art::AddBackdrop(engine, canvas);
    shell_art::AddTitle(engine, canvas, "Puzzle Compendium", "Choose a game", 0.88f);
    SceneObject* modeSelect = engine.CreateObject("ModeSelect");
    modeSelect->AddBehaviour<HubReset>();
    auto* selector = modeSelect->AddBehaviour<SelectMode>();
    // Centred on the canvas, so the table's offsets from the screen's centre can be used unchanged
    // as offsets within this node.
    SceneObject* grid = platform::MakeUiNode(engine, "Modes", canvas, {0.5f, 0.5f}, {1080, 1920});
    for (const Mode& m : kModes) {
        MakeHubModeCard(engine, grid, selector, m.index, m.offset);
    }
    platform::MakeLabel(engine, "Footer", canvas, {0.5f, 0.09f}, {1000, 70}, {0, 0},
                        "Tap a card to play", 38, Color::White().WithAlpha(0.7f), false);
    AddScreenFaderOnce(engine);
}
