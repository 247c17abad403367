/*
 * Assembles the "gameplay" scene in code: camera, scenery, zone places, the manager, music and
 * confetti, then the canvas with its hint pieces and screen. BuildGameplayScene runs the helpers
 * in such an order that a part exists before another refers to it. The board side meets at
 * GameManager_ParkingOrder, which gets templates, zones and camera places as lists. The screen
 * side meets at UIController and HintGuide, which receive pointers to labels and panels and are
 * called back from the buttons.
 */
#include "parkingorder/gameplay_scene.h"

#include <array>

#include "parkingorder/board_art.h"
#include "parkingorder/game_manager_parking_order.h"
#include "parkingorder/hint_guide.h"
#include "parkingorder/hud_widgets.h"
#include "parkingorder/scene_effects.h"
#include "parkingorder/ui_controller.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/automation_hint.h"
#include "platform/scene/engine.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_text.h"
#include "shell/loading_wait.h"
#include "view/view_effects.h"

namespace parkingorder {

namespace {

using platform::Color;
using platform::SceneObject;

const Color kGrass = Color::Hex(0x8FD19E);
const Color kInk = Color::Hex(0x23364A);
const Color kCardColor = Color::Hex(0xFFFDF7);
const Color kGreenButton = Color::Hex(0x36B37E);
const Color kOrangeButton = Color::Hex(0xFF9F43);
const Color kBlueButton = Color::Hex(0x4C8DF6);
const Color kPurpleButton = Color::Hex(0x8E6CEF);

// Close-up camera placements of levels 0..3 (three and four zones on the left of the hexagon).
// Levels 0 and 1 leave room for the tutorial hint below the board.
constexpr std::array<glm::vec3, 4> kCloseUps{{{-1.04f, -1.15f, -4.9f},
                                              {-1.04f, -1.15f, -4.9f},
                                              {-1.04f, -0.1f, -5.1f},
                                              {-1.04f, -0.1f, -5.1f}}};

// The main tag lets code that looks for the main camera find this one. With the 90 degrees passed
// by BuildGameplayScene and a distance of 6 from the board plane, the view reaches 6 * tan(45) = 6
// units to each side of its centre, along the axis the field of view is measured on.
platform::Camera* BuildCamera(platform::Engine& engine, float fieldOfView) {
    SceneObject* object = engine.CreateObject("Main Camera");
    object->setTag(std::string(platform::Camera::kMainTag));
    object->setPosition({0.0f, -0.15f, -kCameraDistance});
    auto* camera = object->AddBehaviour<platform::Camera>();
    camera->projection = platform::Projection::Perspective;
    camera->fieldOfView = fieldOfView;
    camera->backgroundColor = kGrass;
    return camera;
}

// Bushes and flowers around the board, away from every zone of the layout.
void BuildScenery(platform::Engine& engine, SceneObject* parent) {
    struct Bush {
        float x, y, r;
    };
    constexpr Bush kBushes[] = {{-3.0f, 4.9f, 0.55f}, {3.1f, 4.7f, 0.7f}, {-3.2f, -4.9f, 0.65f},
                                {3.0f, -5.0f, 0.5f},  {0.0f, 0.0f, 0.0f}, {-3.3f, 0.0f, 0.45f},
                                {3.35f, 0.1f, 0.4f}};
    for (const Bush& b : kBushes) {
        // A radius of zero means no bush. The entry at the origin has one, so the seven rows make
        // six bushes and the middle of the board stays free.
        if (b.r <= 0.0f) {
            continue;
        }
        SceneObject* bush = engine.CreateObject("Bush", parent);
        bush->setPosition({b.x, b.y, 0.0f});
        // Each of the three discs is smaller, lighter and further along x and y than the last. For
        // r = 0.7 the radii are 0.7, 0.574 and 0.448, and the third is shifted by 0.252 and 0.21.
        // They share one sorting order, so creation order puts the small light one on top.
        for (int k = 0; k < 3; ++k) {
            auto* leaf = bush->AddBehaviour<platform::SpriteRenderer>();
            leaf->shape = platform::SpriteShape::Ellipse;
            const float s = b.r * (1.0f - 0.18f * k);
            leaf->size = {2 * s, 2 * s};
            leaf->offset = {0.18f * b.r * k, 0.15f * b.r * k};
            leaf->color = Color::Lerp(Color::Hex(0x3E9B5A), Color::Hex(0x74C785), 0.35f * k);
            leaf->sortingOrder = -20;
        }
    }
    // A pale lot under the hexagon of zones.
    auto* lot = engine.CreateObject("Lot", parent)->AddBehaviour<platform::SpriteRenderer>();
    lot->shape = platform::SpriteShape::Polygon;
    for (int k = 0; k < 6; ++k) {
        // Corners start at the bottom and go round in steps of 60 degrees: k = 0 is -90 degrees,
        // (0, -3.55), and k = 1 is -150 degrees, about (-3.07, -1.78). Keeping them in ring order
        // is what makes the outline a plain hexagon.
        const float a = glm::radians(-90.0f - 60.0f * k);
        lot->points.push_back({3.55f * std::cos(a), 3.55f * std::sin(a)});
    }
    lot->color = Color::Hex(0xA9DDB3);
    lot->sortingOrder = -30;
}

// Makes the whole shower ahead of time: 48 strips as children of one root, which is returned
// switched off, so a single SetActive on the root shows or hides them all. The random places are
// drawn once, here; ConfettiFall holds each piece with its own random vector and number.
SceneObject* BuildConfetti(platform::Engine& engine) {
    SceneObject* root = engine.CreateObject("CompleteParticles");
    auto* fall = root->AddBehaviour<ConfettiFall>();
    const Color colours[] = {Color::Hex(0x3D8BFD), Color::Hex(0xF0524F), Color::Hex(0xFFC53D),
                             Color::Hex(0x3FBF67), Color::Hex(0xFF73B9)};
    for (int k = 0; k < 48; ++k) {
        SceneObject* piece = engine.CreateObject("Confetti", root);
        piece->setPosition(
            {platform::Random::Range(-3.2f, 3.2f), platform::Random::Range(4.0f, 7.5f), -0.5f});
        piece->setEulerAngles({0.0f, 0.0f, platform::Random::Range(0.0f, 360.0f)});
        auto* sprite = piece->AddBehaviour<platform::SpriteRenderer>();
        sprite->size = {0.16f, 0.3f};
        sprite->color = colours[k % 5];
        sprite->sortingOrder = 60;
        fall->pieces.push_back(
            {piece,
             {platform::Random::Range(-0.8f, 0.8f), platform::Random::Range(-1.5f, 0.5f), 0.0f},
             platform::Random::Range(-260.0f, 260.0f)});
    }
    root->SetActive(false);
    return root;
}

// The Toggle sits on the box, not on the row, and gets the check icon as its checkmark. Of the
// row's width of 620, box and label take 100 + 490, which leaves 30 between them. Callers add
// their own listener to the toggle that is returned.
platform::Toggle* MakeToggle(platform::Engine& engine, SceneObject* parent, glm::vec2 position,
                             const std::string& label, const std::string& name) {
    SceneObject* row = MakeUiNode(engine, name, parent, {0.5f, 0.5f}, {620, 110}, position);
    auto* box =
        MakeCard(engine, name + "Box", row, {0.0f, 0.5f}, {100, 100}, {0, 0}, Color::White(), 24);
    box->outlineWidth = 6;
    box->outlineColor = kGreenButton;
    SceneObject* checkNode = MakeUiNode(engine, "Check", &box->object(), {0.5f, 0.5f}, {70, 70});
    // Drawn from its parts: a named picture icon has no picture on the software display.
    auto* check = checkNode->AddBehaviour<platform::UiIcon>();
    check->icon = platform::Icon::Check;
    check->color = kGreenButton;
    auto* text = MakeLabel(engine, "Label", row, {1.0f, 0.5f}, {490, 100}, {0, 0}, label, 46, kInk);
    text->align = platform::TextAlign::Left;
    auto* toggle = box->object().AddBehaviour<platform::Toggle>();
    toggle->checkmark = check;
    return toggle;
}

// A dimmed cover with a card on it; answers the card's object.
SceneObject* MakeDialog(platform::Engine& engine, const std::string& name, SceneObject* canvas,
                        glm::vec2 size, SceneObject** panelOut) {
    // Contents go on the returned card, but showing and hiding must be done on the cover handed
    // out through panelOut; switching off the card alone would leave the dimming. panelOut is
    // written without a check, so it must not be null. The dialog is still active on return:
    // callers fill it, then switch it off.
    auto* cover = MakeCover(engine, name, canvas, Color(0.05f, 0.1f, 0.16f, 0.62f));
    auto* card =
        MakeCard(engine, "Card", &cover->object(), {0.5f, 0.5f}, size, {0, 0}, kCardColor, 60);
    card->outlineWidth = 10;
    card->outlineColor = Color::Hex(0xFFD54A);
    *panelOut = &cover->object();
    return &card->object();
}

// A ring around a bay the hint names, white: no car or bay has that colour, and the parked
// marker is gold.
platform::SpriteRenderer* BuildHintRing(platform::Engine& engine, const std::string& name) {
    auto* ring = engine.CreateObject(name)->AddBehaviour<platform::SpriteRenderer>();
    ring->shape = platform::SpriteShape::Ellipse;
    // The diameter is 2 * 0.85 + 0.45 = 2.15, so the radius is 1.075. Even with the whole 0.16
    // outline drawn inwards, the ring's inner edge at 0.915 clears the bay's 0.85.
    ring->size = {2.0f * kZoneRadius + 0.45f, 2.0f * kZoneRadius + 0.45f};
    ring->filled = false;
    ring->outlineWidth = 0.16f;
    ring->outlineColor = Color::White();
    ring->color = Color::White();
    ring->sortingOrder = 41;
    return ring;
}

// Left active and without a place: HintGuide::Hide switches it off at the start, and
// HintGuide::Animate moves it while a tap is shown. Its sorting order is one above the rings' 41,
// which keeps it on top where it crosses them.
platform::SpriteRenderer* BuildHintPointer(platform::Engine& engine) {
    SceneObject* o = engine.CreateObject("HintPointer");
    auto* arrow = o->AddBehaviour<platform::SpriteRenderer>();
    arrow->shape = platform::SpriteShape::Icon;
    arrow->icon = platform::Icon::Arrow;
    arrow->size = {0.9f, 0.9f};
    arrow->color = Color::Hex(0xFFC53D);
    arrow->outlineWidth = 0.06f;
    arrow->outlineColor = kInk;
    arrow->sortingOrder = 42;
    o->setLocalEulerAngles({0.0f, 0.0f, -90.0f});  // the arrow points down at the car
    return arrow;
}

// The Hint button under the top bar at the right (the tutorial card covers the bottom), the message
// for a board with no win left, the pointer and rings.
void BuildHint(platform::Engine& engine, SceneObject* canvas, HintGuide& hints) {
    using namespace std::string_literals;
    // The press only records a wish, which HintGuide::OnUpdate answers. The lambda keeps a
    // reference, so the guide must live as long as the button.
    MakeButton(engine, "BtnHint", canvas, {1.0f, 1.0f}, {220, 110}, {-40, -278}, "Hint"s, "",
               Color::Hex(0xFFB020), [&hints] { hints.HintPressed(); });
    auto* message = MakeCard(engine, "NoWayOut", canvas, {0.5f, 0.0f}, {980, 120}, {0, 380},
                             Color(0.14f, 0.21f, 0.29f, 0.9f), 44);
    message->raycastTarget = false;
    MakeLabel(engine, "Text", &message->object(), {0.5f, 0.5f}, {940, 110}, {0, 0},
              "No way out from here \u2014 undo or restart", 46, Color::White());
    hints.noWayOut = &message->object();
    // These pieces are made without a parent, not on the canvas, because they are placed at zone
    // positions in world units. None is hidden here, as HintGuide::OnStart does that, the message
    // included.
    hints.pointer = BuildHintPointer(engine);
    hints.carRing = BuildHintRing(engine, "HintCarRing");
    hints.bayRing = BuildHintRing(engine, "HintBayRing");
    hints.marker = engine.CreateObject("HintMarker")->AddBehaviour<platform::AutomationHint>();
}

// Fills the canvas, which is the ui's own object, and leaves in ui the pointers to its labels and
// panels. The order of the blocks matters: siblings built later lie over earlier ones, so the
// dialogs cover the bars, and the loading cover comes last to hide them all. The buttons' lambdas
// refer to ui, which sits on an ancestor of theirs.
void BuildScreen(platform::Engine& engine, UIController& ui, HintGuide& hints) {
    SceneObject* canvas = &ui.object();
    using namespace std::string_literals;

    // Top bar: score, level, moves, pause.
    auto* bar = MakeCard(engine, "TopBar", canvas, {0.5f, 1.0f}, {1040, 230}, {0, -24},
                         Color(1, 1, 1, 0.92f), 56);
    bar->raycastTarget = false;
    SceneObject* top = &bar->object();
    ui.txtLevel =
        MakeLabel(engine, "TxtLevel", top, {0.5f, 1.0f}, {520, 100}, {0, -22}, "Level 1", 68, kInk);
    ui.txtStep = MakeLabel(engine, "TxtStep", top, {0.5f, 0.0f}, {520, 80}, {0, 26}, "0/50 Moves",
                           44, Color::Hex(0x4D6478));
    auto* score = MakeCard(engine, "ScoreChip", top, {0.0f, 0.5f}, {250, 96}, {28, 0},
                           Color::Hex(0xFFF1C9), 48);
    score->raycastTarget = false;
    ui.txtScore = MakeLabel(engine, "TxtScore", &score->object(), {0.5f, 0.5f}, {240, 90}, {0, 0},
                            "score 0", 40, Color::Hex(0x9A6A00));
    MakeButton(engine, "BtnPause", top, {1.0f, 0.5f}, {140, 140}, {-28, 0}, "II", "", kBlueButton,
               [&ui] { ui.PauseGame(); });

    // Bottom row: restart, home, skip.
    MakeButton(engine, "BtnRestart", canvas, {0.0f, 0.0f}, {320, 140}, {40, 60}, "Restart"s, "",
               kOrangeButton, [&ui] { ui.Reset(); });
    MakeButton(engine, "BtnHome", canvas, {0.5f, 0.0f}, {260, 140}, {0, 60}, "Home", "",
               kBlueButton, [&ui] { ui.MainMenu(); });
    MakeButton(engine, "BtnSkip", canvas, {1.0f, 0.0f}, {320, 140}, {-40, 60}, "Skip"s, "",
               kPurpleButton, [&ui] { ui.SkipLevelOnReward(); });

    // Tutorial hint (level 0); it lets taps through to the cars.
    auto* hint = MakeCard(engine, "TutorialPanel", canvas, {0.5f, 0.0f}, {980, 250}, {0, 240},
                          Color(1, 1, 1, 0.94f), 44);
    hint->raycastTarget = false;
    hint->outlineWidth = 6;
    hint->outlineColor = kGreenButton;
    MakeLabel(engine, "Hint", &hint->object(), {0.5f, 0.5f}, {920, 220}, {0, 0},
              "Tap a car next to the empty bay.\n"
              "Park each car in the bay of its colour!",
              44, kInk, false);
    ui.tutorialPanel = &hint->object();

    // The big level title at the start.
    SceneObject* intro = MakeUiNode(engine, "Intro", canvas, {0.5f, 0.5f}, {900, 220}, {0, 120});
    auto* introView = intro->AddBehaviour<platform::AnimatedView>();
    introView->duration = 0.35f;
    intro->AddBehaviour<IntroBanner>();
    MakeCard(engine, "IntroRibbon", intro, {0.5f, 0.5f}, {760, 210}, {0, 0},
             Color(0.14f, 0.21f, 0.29f, 0.82f), 105)
        ->raycastTarget = false;
    ui.txtLevelIntro = MakeLabel(engine, "TxtLevelIntro", intro, {0.5f, 0.5f}, {900, 220}, {0, 0},
                                 "Level 1", 140, Color::White());

    // Pause.
    SceneObject* pausePanel = nullptr;
    // Rows are placed from the card's centre. The lower toggle, 110 high at 145, ends at 90, and
    // the first button, 140 high at -20, begins at 50. The last button ends at -430, which leaves
    // 90 to the card's edge at -520, so another row needs a taller card.
    SceneObject* pauseCard = MakeDialog(engine, "PausePanel", canvas, {840, 1040}, &pausePanel);
    MakeLabel(engine, "Title", pauseCard, {0.5f, 1.0f}, {700, 140}, {0, -50}, "Paused", 90, kInk);
    ui.colourBlindToggle =
        MakeToggle(engine, pauseCard, {0, 265}, "Colour-blind mode", "ColourBlindToggle");
    ui.colourBlindToggle->onValueChanged.AddListener(
        [&ui](bool on) { ui.SwitchColourBlindMode(on); });
    ui.animToggle = MakeToggle(engine, pauseCard, {0, 145}, "Drive animation", "AnimToggle");
    // The new value is dropped because OnOffAnim takes no argument; the colour-blind switch above
    // passes its value on instead.
    ui.animToggle->onValueChanged.AddListener([&ui](bool) { ui.OnOffAnim(); });
    MakeButton(engine, "BtnResume", pauseCard, {0.5f, 0.5f}, {560, 140}, {0, -20}, "Resume"s, "",
               kGreenButton, [&ui] { ui.Resume(); });
    MakeButton(engine, "BtnPauseRestart", pauseCard, {0.5f, 0.5f}, {560, 140}, {0, -190},
               "Restart"s, "", kOrangeButton, [&ui] { ui.Reset(); });
    MakeButton(engine, "BtnPauseHome", pauseCard, {0.5f, 0.5f}, {560, 140}, {0, -360}, "Home"s, "",
               kBlueButton, [&ui] { ui.MainMenu(); });
    pausePanel->SetActive(false);
    ui.pausePanel = pausePanel;

    // Completion.
    SceneObject* completePanel = nullptr;
    SceneObject* completeCard =
        MakeDialog(engine, "CompletePanel", canvas, {860, 900}, &completePanel);
    MakeLabel(engine, "Title", completeCard, {0.5f, 1.0f}, {780, 130}, {0, -60}, "Well parked!", 86,
              kInk);
    // Shown by switching the panel on: the glow and the button move from then on.
    AddBackLight(engine, completeCard, {0.5f, 0.5f}, {0, 135}, 620,
                 Color::Hex(0xFFC53D).WithAlpha(0.45f), nullptr);
    MakeLabel(engine, "Stars", completeCard, {0.5f, 0.5f}, {700, 220}, {0, 130},
              "\u2605\u2605\u2605", 180, Color::Hex(0xFFC53D));
    ui.txtCompleteMoves = MakeLabel(engine, "TxtMoves", completeCard, {0.5f, 0.5f}, {760, 90},
                                    {0, -40}, "Solved in 0 moves", 50, Color::Hex(0x4D6478));
    // This label goes to the hint guide and not to ui: HintGuide::Show rewrites it with each tap
    // hint. The zero written here stands if no hint was shown.
    hints.completeCount = MakeLabel(engine, "TxtHints", completeCard, {0.5f, 0.5f}, {760, 70},
                                    {0, -125}, "Hints used: 0", 42, Color::Hex(0x4D6478));
    platform::Button* next =
        MakeButton(engine, "BtnNext", completeCard, {0.5f, 0.0f}, {560, 150}, {0, 70}, "Next"s, "",
                   kGreenButton, [&ui] { ui.NextLevel(); });
    AddBreathing(next->object(), nullptr);
    completePanel->SetActive(false);
    ui.completePanel = completePanel;

    // A level that cannot be played.
    SceneObject* messagePanel = nullptr;
    SceneObject* messageCard =
        MakeDialog(engine, "MessagePanel", canvas, {900, 640}, &messagePanel);
    ui.txtMessage = MakeLabel(engine, "TxtMessage", messageCard, {0.5f, 1.0f}, {820, 300}, {0, -60},
                              "", 50, kInk, false);
    // Goes straight to the menu scene through the engine, without calling ui.MainMenu as the Home
    // buttons do.
    MakeButton(engine, "BtnMessageMenu", messageCard, {0.5f, 0.0f}, {520, 150}, {0, 70}, "Menu"s,
               "", kBlueButton, [&engine] { engine.LoadScene("menu"); });
    messagePanel->SetActive(false);
    ui.messagePanel = messagePanel;

    // Loading between levels.
    auto* loading = MakeCover(engine, "LoadingPanel", canvas, Color::Hex(0x2F6D8C));
    SceneObject* loadingNode = &loading->object();
    MakeLabel(engine, "Title", loadingNode, {0.5f, 0.5f}, {900, 200}, {0, 200}, "Parking Order",
              110, Color::White());
    MakeLabel(engine, "Loading", loadingNode, {0.5f, 0.5f}, {900, 100}, {0, 20}, "Loading...", 54,
              Color(1, 1, 1, 0.85f), false);
    AddSpinner(engine, loadingNode, {0.5f, 0.5f}, {0, -250}, 110, Color(1, 1, 1, 0.85f));
    auto* track = MakeCard(engine, "Track", loadingNode, {0.5f, 0.5f}, {760, 60}, {0, -110},
                           Color(1, 1, 1, 0.25f), 30);
    // Same size as the track, so a full bar covers it exactly, while the starting fillAmount of 0
    // shows none of it.
    auto* fill = MakeCard(engine, "Fill", &track->object(), {0.5f, 0.5f}, {760, 60}, {0, 0},
                          Color::Hex(0xFFD54A), 30);
    fill->fillMethod = platform::UiFillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    // The wait sits on the loading panel itself, and its fields are set before that panel is ever
    // shown. Its next scene is this very one: the next level comes from building the scene again,
    // not from clearing the board in place.
    auto* wait = loadingNode->AddBehaviour<LoadingWait>();
    wait->WaitTime = 1.2f;
    wait->NextScene = "gameplay";
    wait->moveScene = true;
    wait->fillImage = fill;
    loadingNode->SetActive(false);
    ui.loadingPanel = loadingNode;
}

}  // namespace

// Templates are registered first because the manager refers to them by name. The ui and the hint
// guide must both exist before BuildHint and BuildScreen, which write into them.
void BuildGameplayScene(platform::Engine& engine) {
    RegisterBoardTemplates(engine);
    platform::Camera* camera = BuildCamera(engine, 90.0f);

    SceneObject* board = engine.CreateObject("Board");
    BuildScenery(engine, board);
    std::vector<platform::Ref<SceneObject>> zones;
    for (int i = 0; i < kMaxZones; ++i) {
        // All kMaxZones places are made, whatever the level uses, and come back inactive. They are
        // added in index order, so listZone[i] is zone i, which HintGuide::Show relies on.
        zones.emplace_back(BuildZoneObject(engine, i, board));
    }
    std::vector<platform::Ref<SceneObject>> camPositions;
    for (size_t k = 0; k < kCloseUps.size(); ++k) {
        // Empty objects that only mark a place; their index in the list is the level number, 0 to
        // 3.
        SceneObject* place = engine.CreateObject("CamPos" + std::to_string(k));
        place->setPosition(kCloseUps[k]);
        camPositions.emplace_back(place);
    }

    auto* manager = engine.CreateObject("GameManager")->AddBehaviour<GameManager_ParkingOrder>();
    for (int c = 1; c <= kColorCount; ++c) {
        // The colour values start at 1, so the list is shifted by one: listCar[0] names the
        // template of colour 1.
        manager->listCar.push_back(CarTemplateName(static_cast<ZoneColor>(c)));
    }
    manager->listZone = zones;
    for (int which = 0; which < 3; ++which) {
        manager->listRoad.push_back(RoadTemplateName(which));
    }
    manager->mainCamera = camera;
    manager->camPositions = camPositions;

    auto* music = engine.CreateObject("Music")->AddBehaviour<platform::AudioSource>();
    music->setClip(platform::AudioClips::Get("music_game"));
    music->setLoop(true);
    music->setVolume(0.45f);

    SceneObject* confetti = BuildConfetti(engine);

    SceneObject* canvas = MakeCanvas(engine, "Canvas", 0);
    auto* hints = engine.CreateObject("HintGuide")->AddBehaviour<HintGuide>();
    // The ui goes on the canvas object itself, since BuildScreen takes ui.object() as the parent
    // of the whole screen.
    auto* ui = canvas->AddBehaviour<UIController>();
    ui->backgroundMusic = music;
    ui->completeParticles = confetti;
    BuildHint(engine, canvas, *hints);  // below the panels
    BuildScreen(engine, *ui, *hints);
}

}  // namespace parkingorder
