/*
 * Answers a press on the hint button with a swipe to make. A press only records a wish; the frame
 * update then waits until the lot is at rest, turns the standing vehicles into a question, has it
 * searched in the background and shows the answer when it is ready. While a hint is on screen the
 * question is rebuilt every frame, and the hint goes as soon as it differs from the one answered.
 * The vehicle list and the index map made along with the question lead from the search's model
 * vehicle back to the scene's.
 */
#include "parkingjam/hint_guide.h"

#include <cmath>
#include <string>

#include "parkingjam/gameplay_handler.h"
#include "parkingjam/level_functionality.h"
#include "parkingjam/level_generation.h"
#include "parkingjam/lot_templates.h"
#include "parkingjam/movement_script.h"
#include "parkingjam/reactions.h"
#include "parkingjam/ui_look.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/tween/gesture_path.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"

namespace parkingjam {

namespace {

using platform::Color;
using platform::SceneObject;

// One loop of the hand: resting on the vehicle, swiping its way, resting there.
constexpr float kLoopSeconds = 1.6f;
// How far the hand swipes, in metres along the vehicle's axis.
constexpr float kSwipeLength = 1.8f;
// The hand over the vehicle's roof, and the ring just above the ground round its footprint.
constexpr float kHandLift = 1.4f;
constexpr float kRingHeight = 0.06f;
constexpr float kRingMargin = 0.3f;
const Color kHintGold = Color::Hex(0xFFC53D);

// A vehicle still standing in the lot: not driven out, not waiting at an exit point, not
// hammered away.
bool Standing(const MovementScript& v) {
    if (v.object().isDestroyed() || !v.object().activeInHierarchy() || v.boundaryFlag ||
        v.isWaiting) {
        return false;
    }
    const auto* box = v.object().GetBehaviour<platform::BoxCollider>();
    // A disabled collider marks a vehicle as gone; one with no collider at all still counts as
    // standing.
    return !box || box->enabled();
}

StandingVehicle ReadStanding(const MovementScript& v) {
    const glm::vec3 at = v.object().position();
    // The sign is 1 when the vehicle faces the positive end of its own axis, whichever axis that
    // is, and -1 otherwise. The order of the values must follow the fields of StandingVehicle.
    return {v.templateIndex, v.facesX(),
            (v.forwardAlongPositiveX || v.forwardAlongPositiveZ) ? 1 : -1, at.x, at.z};
}

void SetShown(SceneObject* o, bool shown) {
    if (o) {
        o->SetActive(shown);
    }
}

}  // namespace

void HintGuide::OnStart() {
    Hide();
}

void HintGuide::HintPressed() {
    if (shown_) {
        return;  // already on screen for the board as it stands
    }
    const LevelFunctionality* level = LevelFunctionality::instance;
    // Once the level's flag is set, presses are ignored; OnUpdate drops a wish still pending for
    // the same reason.
    if (level && !level->flag) {
        wanted_ = true;
    }
}

bool HintGuide::EnsureModel() {
    // Settled either way after the first success or final failure; until then each call tries
    // again.
    if (model_ || noModel_) {
        return model_.has_value();
    }
    const auto* generator = engine().FindBehaviour<LevelGeneration>(true);
    const LevelData* level = generator ? generator->level() : nullptr;
    if (!level) {
        // Gone after a build that ended: there is no model to read any more.
        const GameplayHandler* handler = GameplayHandler::instance;
        // A missing generator is final only once swiping is enabled. Before that the model may
        // still come, so the next frame tries again.
        noModel_ = !generator && handler && handler->swipingEnabled;
        return false;
    }
    LotModelResult built = BuildLotModel(*level);
    if (!built.model) {
        noModel_ = true;  // a level the swipe model cannot stand for: no hints
        return false;
    }
    model_ = std::move(built.model);
    // Kept beside the model because the generator's data won't stay; the mapping needs one
    // template per model vehicle and fails if the counts differ.
    templates_ = level->vehicleTemplateIndexArr;
    return true;
}

std::optional<HintQuestion> HintGuide::SettledQuestion() {
    const GameplayHandler* handler = GameplayHandler::instance;
    const LevelFunctionality* level = LevelFunctionality::instance;
    // EnsureModel comes last, after the cheap tests, and its success is what allows model_ to be
    // dereferenced further down.
    if (!handler || !level || !handler->swipingEnabled || handler->levelFailed ||
        handler->isRevive || level->flag || !level->vehiclesContainer || !EnsureModel()) {
        return std::nullopt;
    }
    // standing_ and read grow in step, so an index into one is valid for the other. The mapping
    // returns such indices, and Show uses them to find the vehicle.
    standing_.clear();
    std::vector<StandingVehicle> read;
    for (const auto& child : level->vehiclesContainer->children()) {
        auto* v = child->GetBehaviour<MovementScript>();
        if (!v || !Standing(*v)) {
            continue;
        }
        // One vehicle that is moving or not ready makes the whole board unsettled, as its position
        // would be out of date by the time an answer came.
        if (v->startMoving || !v->isVehicleReady) {
            return std::nullopt;
        }
        standing_.emplace_back(v);
        read.push_back(ReadStanding(*v));
    }
    std::optional<HintBoard> board = MapStandingVehicles(*model_, templates_, read);
    if (!board) {
        return std::nullopt;
    }
    standingOf_ = std::move(board->standingOf);
    // Moves left are part of the question on boss levels only. A change in them therefore also
    // takes down a hint, even if no vehicle has changed place.
    return HintQuestion{std::move(board->state),
                        level->isBossLevel ? std::optional<int>(level->totalMoves) : std::nullopt};
}

void HintGuide::OnUpdate() {
    EnsureModel();  // while the generator is still there: it goes a few seconds after the build
    if (!shown_ && !wanted_) {
        return;
    }
    const std::optional<HintQuestion> question = SettledQuestion();
    // Losing the question counts as a change too: as soon as a vehicle starts to drive, the hint
    // disappears.
    if (shown_ && (!question || !(*question == shownQuestion_))) {
        Hide();
    }
    const LevelFunctionality* level = LevelFunctionality::instance;
    // The wish outlives frames without a question, such as while vehicles drive, and is dropped
    // only when the level is gone or its flag is set.
    if (wanted_ && (!level || level->flag)) {
        wanted_ = false;
    }
    if (wanted_ && question) {
        // The search gets its own copies of the model and the question, because it runs on another
        // thread while the game goes on changing this object.
        search_.Ask(*question, [model = *model_, q = *question] {
            return FindSwipeHint(model, q.state, q.movesLeft);
        });
        // Asked for with the current question, so if the board changed during the search the wish
        // stays open for the new board. An answer of Unknown also ends the wish, but Show then
        // puts nothing on screen.
        if (std::optional<NextSwipe> answer = search_.Ready(*question)) {
            wanted_ = false;
            shownQuestion_ = *question;
            Show(*answer);
        }
    }
    Animate();
}

void HintGuide::Show(const NextSwipe& hint) {
    Hide();
    if (hint.kind == NextSwipe::Kind::NoWayOut && noWayOut) {
        shown_ = hint;
        noWayOut->SetActive(true);
        if (marker) {
            marker->object = noWayOut->path();
            marker->move = "none";
        }
        return;
    }
    // A negative vehicle number becomes a huge index here, so the single bounds test below catches
    // it as well.
    const auto index = static_cast<size_t>(hint.swipe.vehicle);
    if (hint.kind != NextSwipe::Kind::Swipe || index >= standingOf_.size() ||
        standingOf_[index] < 0) {
        return;
    }
    // Two steps from model to scene: if the swipe is for model vehicle 4 and standingOf_[4] is 1,
    // the vehicle is standing_[1]. An entry of -1 means that it has left the lot.
    hinted_ = standing_[static_cast<size_t>(standingOf_[index])];
    MovementScript* vehicle = hinted_.get();
    if (!vehicle) {
        return;
    }
    // Set only after every way out above, so a hint that can't be shown is neither kept nor
    // counted. SwipeWay, called below, needs both this and hinted_.
    shown_ = hint;
    ++hintsUsed_;
    if (completeCount) {
        completeCount->text = "Hints used: " + std::to_string(hintsUsed_);
    }
    clock_ = 0.0f;
    if (ring) {
        const ModelVehicle& m = model_->vehicles[index];
        // The model measures in centimetres: a half length of 120 gives 2 * 120 / 100 + 0.3 = 2.7
        // metres.
        const float length = 2.0f * static_cast<float>(m.halfLength) / 100.0f + kRingMargin;
        const float width = 2.0f * static_cast<float>(m.halfWidth) / 100.0f + kRingMargin;
        // The ring lies flat along the world's axes and isn't turned with the vehicle, so its
        // sides are swapped for a vehicle that stands along z.
        ring->size = m.alongX ? glm::vec2(length, width) : glm::vec2(width, length);
        const glm::vec3 at = vehicle->object().position();
        ring->object().setPosition({at.x, kRingHeight, at.z});
        SetShown(&ring->object(), true);
    }
    SetShown(pointer.get(), true);
    if (marker) {
        marker->object = vehicle->object().path();
        marker->move = "swipe";
        marker->direction =
            hint.swipe.direction == SwipeDirection::Forward ? "forward" : "backward";
        if (const platform::Camera* camera = platform::Camera::main()) {
            const glm::vec3 from = vehicle->object().position();
            // Projecting two points a metre apart gives the swipe's direction as seen on screen,
            // which depends on the camera. It is scaled to length 1: a difference of (3, 4)
            // becomes (0.6, 0.8). With no difference the old value stays.
            const glm::vec3 a = camera->WorldToScreenPoint(from);
            const glm::vec3 b = camera->WorldToScreenPoint(from + SwipeWay());
            const glm::vec2 way{b.x - a.x, b.y - a.y};
            if (const float n = std::hypot(way.x, way.y); n > 0.0f) {
                marker->swipe = way / n;
            }
        }
    }
    Animate();
}

// Also the clean slate at the start and before each new hint, so the ring and the message are
// never up together. The count of used hints and the pending wish are left alone.
void HintGuide::Hide() {
    shown_.reset();
    hinted_.reset();
    SetShown(pointer.get(), false);
    SetShown(ring ? &ring->object() : nullptr, false);
    SetShown(noWayOut.get(), false);
    if (marker) {
        marker->Clear();
    }
}

// A metre along the way the hinted vehicle should drive.
glm::vec3 HintGuide::SwipeWay() const {
    const MovementScript* vehicle = hinted_.get();
    if (!vehicle || !shown_) {
        return glm::vec3(0.0f);
    }
    const float sign = shown_->swipe.direction == SwipeDirection::Forward ? 1.0f : -1.0f;
    return vehicle->object().forward() * sign;
}

// The hand rests over the vehicle, swipes along its way, rests, and starts again; the ring
// pulses a little.
void HintGuide::Animate() {
    const MovementScript* vehicle = hinted_.get();
    // The message for a lost lot has no vehicle, so nothing moves while it is up.
    if (!shown_ || shown_->kind != NextSwipe::Kind::Swipe || !vehicle || !pointer) {
        return;
    }
    // Wraps instead of restarting, so the excess carries over: 1.59 s plus a frame of 0.02 s
    // continues at 0.01 s.
    clock_ = std::fmod(clock_ + platform::Time::deltaTime(), kLoopSeconds);
    const glm::vec3 from = vehicle->object().position();
    pointer->setPosition(platform::GesturePoint(from, from + SwipeWay() * kSwipeLength, clock_,
                                                kLoopSeconds, kHandLift, 0.06f));
    if (ring) {
        // The opacity swings between 0.5 and 1.
        ring->outlineColor = kHintGold.WithAlpha(0.75f + 0.25f * std::sin(clock_ * 6.0f));
    }
}

namespace {

SceneObject* BuildHintHand(platform::Engine& engine) {
    SceneObject* hand = engine.Instantiate(kHandPointerTemplate, glm::vec3(0.0f),
                                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!hand) {
        return nullptr;
    }
    hand->setName("HintPointer");
    if (SceneObject* face = hand->Find("Hand")) {
        if (auto* swipe = face->GetBehaviour<SwipeHint>()) {
            swipe->setEnabled(false);  // the guide moves the whole hand
        }
        // Centred on its parent, so that the position Animate gives the parent is where the hand
        // appears.
        face->setLocalPosition(glm::vec3(0.0f));
    }
    return hand;
}

platform::SpriteRenderer* BuildHintRing(platform::Engine& engine) {
    SceneObject* o = engine.CreateObject("HintRing");
    o->setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // flat on the ground
    auto* ring = o->AddBehaviour<platform::SpriteRenderer>();
    ring->shape = platform::SpriteShape::Rectangle;
    ring->cornerRadius = 0.3f;
    ring->filled = false;
    ring->outlineWidth = 0.16f;
    ring->outlineColor = kHintGold;
    ring->color = kHintGold;
    ring->sortingOrder = 58;
    return ring;
}

}  // namespace

void BuildHintControls(platform::Engine& engine, GameplayHandler& handler) {
    // The button's callback keeps this plain pointer, so the guide must live as long as the
    // button.
    auto* hints = engine.CreateObject("HintGuide")->AddBehaviour<HintGuide>();
    SceneObject* hud = handler.HUD.get();
    platform::Button* button = platform::MakeButton(
        engine, "HintButton", hud, {1.0f, 1.0f}, {210, 110}, {-125, -250}, "Hint", "bulb",
        kHintGold, [hints] { hints->HintPressed(); }, Style());
    // Under the dim of the power-up tutorials, with the rest of the HUD.
    SceneObject* shadow = hud->Find("HintButtonShadow");
    if (SceneObject* tutorial = hud->Find("BarrierTutorialPanel"); tutorial && shadow) {
        // Taking the tutorial's place pushes it up: with the tutorial at 5, the shadow goes to 5,
        // the button to 6 and the tutorial ends at 7. The shadow has to stay below its button.
        const std::size_t under = tutorial->siblingIndex();
        shadow->SetSiblingIndex(under);
        button->object().SetSiblingIndex(under + 1);
    }
    // Above the power-up buttons and their count badges.
    auto* message = platform::MakeCard(engine, "NoWayOut", hud, {0.5f, 0.0f}, {980, 120}, {0, 480},
                                       Color(0.14f, 0.21f, 0.29f, 0.9f), 44);
    // Touches pass through the message to the game behind it.
    message->raycastTarget = false;
    platform::MakeLabel(engine, "Text", &message->object(), {0.5f, 0.5f}, {940, 110}, {0, 0},
                        "No way out from here \u2014 undo or restart", 40, Color::White());
    hints->noWayOut = &message->object();
    hints->pointer = BuildHintHand(engine);
    hints->ring = BuildHintRing(engine);
    hints->marker = engine.CreateObject("HintMarker")->AddBehaviour<platform::AutomationHint>();
    SceneObject* panel = handler.completePanel.get();
    // The win panel must have been built before this; without its card there is no count line, and
    // Show skips the text.
    if (SceneObject* card = panel ? panel->Find("Card") : nullptr) {
        // Between the environment bar and the buttons, where the card has room for a line.
        hints->completeCount =
            platform::MakeLabel(engine, "HintsUsed", card, {0.5f, 1.0f}, {760, 70}, {0, -1010},
                                "Hints used: 0", 44, Color::Hex(0x4D6478));
    }
}

}  // namespace parkingjam
