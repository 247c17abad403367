/*
 * Drives the whole program as a player would, sending JSON commands to a TimedProgram and letting
 * program time pass between them. Input goes through the protocol, while the boards are read
 * straight from the engine's live objects so that a solver or strategy can choose the next taps.
 * BeginStage opens a named stretch of the tour before the commands that belong to it. The game
 * functions run in a fixed order: each expects the hub on screen when it begins and finishes by
 * heading back there. Anything that cannot be played is thrown as std::runtime_error, which ends
 * the tour at that point.
 */
#include "tools/frame_tour/tour.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "lotmanagement/destination_handler.h"
#include "lotmanagement/game_controller.h"
#include "lotmanagement/start_point.h"
#include "parkingjam/movement_script.h"
#include "parkingorder/board/solver.h"
#include "parkingorder/game_manager_parking_order.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "tilematch/board/board_play.h"
#include "tilematch/board/play_strategy.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/item_tile.h"
#include "tools/parkingjam_levels/solutions_file.h"
#include "watersort/bottle_controller.h"
#include "watersort/bottle_rules.h"
#include "watersort/levle_geneartor.h"
#include "watersort/pour_solver.h"

namespace frame_tour {
namespace {

using nlohmann::json;

// Turns an error reply into an exception that carries the command's own JSON, so the failing step
// can be read from the message. The helpers here send through this function, which is why they can
// ignore the reply when they need nothing from it.
json Checked(TimedProgram& program, const json& command) {
    json reply = program.Send(command);
    if (reply.contains("error")) {
        throw std::runtime_error(command.dump() + ": " + reply["error"].get<std::string>());
    }
    return reply;
}

void Step(TimedProgram& program, double seconds) {
    Checked(program, {{"step", seconds}});
}

bool Shows(TimedProgram& program, const std::string& name) {
    return !Checked(program, {{"find", name}})["paths"].empty();
}

// Taps the first live object of that name, found and tapped through the protocol.
void TapNamed(TimedProgram& program, const std::string& name) {
    // The name is looked up afresh for each tap, so the path belongs to the scene as it is now and
    // not to one left earlier.
    const json paths = Checked(program, {{"find", name}})["paths"];
    if (paths.empty()) {
        throw std::runtime_error("nothing named " + name + " to tap in " +
                                 program.engine().activeSceneName());
    }
    Checked(program, {{"tap_object", paths[0]}});
}

// Guards the steps that follow a scene change: without it, a change that did not happen would show
// up later as a confusing missing object.
void ExpectScene(TimedProgram& program, const std::string& scene) {
    if (program.engine().activeSceneName() != scene) {
        throw std::runtime_error("expected scene " + scene + ", in " +
                                 program.engine().activeSceneName());
    }
}

// The board on screen in colour ids, for the level tool's solver.
watersort::levels::Puzzle WaterSortBoard() {
    // Colours are numbered in the order they are first met, bottle by bottle. Bottles holding red,
    // blue and then blue, red become 1, 2 and 2, 1, with two colours in all.
    watersort::levels::Puzzle puzzle;
    std::vector<platform::Color> seen;
    for (watersort::BottleController* bottle : watersort::LevleGeneartor::instance->bottles()) {
        watersort::levels::PuzzleBottle layers;
        layers.count = bottle->numberOfColorsInBottle;
        for (int i = 0; i < layers.count; ++i) {
            size_t id = 0;
            // Compares through ColorsMatch, the game's own rule, so the solver treats two layers
            // as one colour exactly when that function does.
            while (id < seen.size() && !watersort::ColorsMatch(seen[id], bottle->bottleColors[i])) {
                ++id;
            }
            if (id == seen.size()) {
                // The search ended at seen.size(), so the new colour lands at index id and the
                // number given below stays right for later matches.
                seen.push_back(bottle->bottleColors[i]);
            }
            // Ids start at 1, which keeps 0 from standing for a colour.
            layers.layers[i] = static_cast<uint8_t>(id + 1);
        }
        // Bottles are pushed in the generator's order; PourToTheWin relies on this when it uses
        // the solver's indices on the same list.
        puzzle.bottles.push_back(layers);
    }
    puzzle.colours = static_cast<int>(seen.size());
    return puzzle;
}

// Solves the board once as it stands, then replays the pours without reading the screen again. It
// must therefore start before anything else has changed the bottles.
void PourToTheWin(TimedProgram& program) {
    const watersort::levels::SolveResult solution = watersort::levels::Solve(WaterSortBoard());
    if (!solution.solved()) {
        throw std::runtime_error("the Water Sort level on screen has no solution");
    }
    const auto bottles = watersort::LevleGeneartor::instance->bottles();
    for (const watersort::levels::Pour& pour : solution.moves) {
        // A pour is two taps, source first and then target. Tapping goes by object name and takes
        // the first match, so the bottles need distinct names.
        TapNamed(program, bottles[pour.from]->object().name());
        TapNamed(program, bottles[pour.to]->object().name());
        // Time for one pour to play out before the next pair of taps.
        Step(program, 1.5);
    }
    // The win panel is looked for only after this extra wait, so the last pour and what follows it
    // have time to finish.
    Step(program, 4.0);
    if (!Shows(program, "WinPanel")) {
        throw std::runtime_error("no win panel after the solution was poured");
    }
}

// Plays at most `drives` taps from the start of the solver's solution and does not require a win.
// With drives at 3 and a solution of two taps, two are made.
void DriveCars(TimedProgram& program, int drives) {
    auto* manager = program.engine().FindBehaviour<parkingorder::GameManager_ParkingOrder>();
    if (!manager || !platform::Camera::main()) {
        throw std::runtime_error("no Parking Order board on screen");
    }
    const auto solution = parkingorder::SolveBoard(manager->board());
    if (!solution || solution->taps.empty()) {
        throw std::runtime_error("the Parking Order board on screen has nothing to drive");
    }
    for (int i = 0; i < drives && i < static_cast<int>(solution->taps.size()); ++i) {
        // The solution names zones, so each one is turned into a screen point just before its tap,
        // using the camera as it is at that moment.
        const glm::vec3 screen =
            platform::Camera::main()->WorldToScreenPoint(manager->ZonePosition(solution->taps[i]));
        Checked(program, {{"tap", {screen.x, screen.y}}});
        Step(program, 1.5);
    }
}

void PlayWaterSort(TimedProgram& program) {
    program.BeginStage("hub -> Water Sort menu, 3 s");
    TapNamed(program, "WaterSortCard");
    Step(program, 0.5);
    // The consent panel is optional: it is accepted when it shows and passed over otherwise. The
    // 0.5 s before this check and the 2.5 s after it make up the stage's 3 s.
    if (Shows(program, "GdprPanel")) {
        TapNamed(program, "AcceptButton");
    }
    Step(program, 2.5);
    ExpectScene(program, "MainMenu_WaterSort");
    program.BeginStage("Water Sort level list");
    TapNamed(program, "LevelsButton");
    Step(program, 1.0);
    program.BeginStage("Water Sort level 1");
    TapNamed(program, "Level1");
    Step(program, 1.0);
    ExpectScene(program, "Game_WaterSort");
    program.BeginStage("Water Sort pours and win");
    // Returns with the win panel up, which the next stage needs for its home button.
    PourToTheWin(program);
    program.BeginStage("Water Sort win -> menu, 3 s");
    TapNamed(program, "WinHomeButton");
    Step(program, 3.0);
    program.BeginStage("Water Sort shop");
    TapNamed(program, "ShopButton");
    Step(program, 2.0);
    TapNamed(program, "HomeButton");
    Step(program, 1.0);
    program.BeginStage("Water Sort menu -> hub");
    TapNamed(program, "HubButton");
    Step(program, 1.5);
    ExpectScene(program, "MainMenu");
}

void PlayParkingOrder(TimedProgram& program) {
    program.BeginStage("hub -> Parking Order level");
    TapNamed(program, "ParkingOrderCard");
    Step(program, 1.5);
    ExpectScene(program, "gameplay");
    program.BeginStage("Parking Order drives");
    DriveCars(program, 3);
    program.BeginStage("Parking Order level -> menu");
    // Leaves the level by the back key, so this way out is played as well as the home button used
    // at the end.
    Checked(program, {{"key", "back"}});
    Step(program, 1.5);
    ExpectScene(program, "menu");
    program.BeginStage("Parking Order menu -> level");
    TapNamed(program, "BtnContinue");
    Step(program, 1.5);
    ExpectScene(program, "gameplay");
    program.BeginStage("Parking Order level -> hub");
    TapNamed(program, "BtnHome");
    Step(program, 1.5);
}

// Drives one Parking Jam vehicle along its own axis with a 60-pixel swipe on its screen point.
void SwipeVehicle(TimedProgram& program, const parkingjam::MovementScript& vehicle, bool forward) {
    // Aims 0.6 units above the object's origin, and that raised point is what gets projected to
    // the screen.
    const glm::vec3 at = vehicle.object().position() + glm::vec3{0.0f, 0.6f, 0.0f};
    const glm::vec3 s = platform::Camera::main()->WorldToScreenPoint(at);
    glm::vec2 delta{0.0f, 0.0f};
    // The sign is positive when the vehicle's facing and the wanted direction agree. A vehicle
    // facing negative X gets -60 to go forward (false against true) and +60 to back up (false
    // against false).
    if (vehicle.facesX()) {
        delta.x = vehicle.forwardAlongPositiveX == forward ? 60.0f : -60.0f;
    } else {
        delta.y = vehicle.forwardAlongPositiveZ == forward ? -60.0f : 60.0f;  // screen y down
    }
    // The gesture is spread over frames of 1/60 s: press, moves at 20, 40 and 60 pixels, then
    // release at the 60-pixel point. Each event gets its own step, so the program sees a moving
    // finger and not one jump.
    Checked(program, {{"press", {s.x, s.y}}});
    Step(program, 1.0 / 60);
    for (int k = 1; k <= 3; ++k) {
        Checked(program, {{"move", {s.x + delta.x * k / 3, s.y + delta.y * k / 3}}});
        Step(program, 1.0 / 60);
    }
    Checked(program, {{"release", {s.x + delta.x, s.y + delta.y}}});
    Step(program, 1.0 / 60);
}

// Plays the level on screen (asset `asset`) by its proven swipes, one every 0.8 s.
void SwipeToTheWin(TimedProgram& program, int asset) {
    platform::SceneObject* container = program.engine().Find("Level/Vehicles");
    const auto read = parkingjam::levels::ReadSolutions(
        platform::Resources::LoadText("ParkingJam/solutions").value_or(""));
    // The order of the tests matters: the table must be known to exist before it is asked for the
    // asset.
    if (!container || !read.table || !read.table->contains(asset) || !platform::Camera::main()) {
        throw std::runtime_error("no Parking Jam lot or solution on screen");
    }
    // A swipe names its vehicle by position among the container's children. The list is taken
    // before the first swipe, so children leaving the container later cannot shift the indices.
    std::vector<parkingjam::MovementScript*> vehicles;
    for (const auto& child : container->children()) {
        vehicles.push_back(child->GetBehaviour<parkingjam::MovementScript>());
    }
    for (const parkingjam::Swipe& swipe : read.table->at(asset).swipes) {
        // at() throws std::out_of_range for an index beyond the lot, as when the solution belongs
        // to another level.
        SwipeVehicle(program, *vehicles.at(static_cast<size_t>(swipe.vehicle)),
                     swipe.direction == parkingjam::SwipeDirection::Forward);
        Step(program, 0.8);
    }
    Step(program, 5.0);
    if (!Shows(program, "CompletePanel")) {
        throw std::runtime_error("no win panel after the Parking Jam solution was swiped");
    }
}

// An interstitial on screen (the win and the pause ask for one): watched until it closes.
void WaitOutInterstitial(TimedProgram& program) {
    // Looks up to 12 times, half a second apart, so it waits 6 s at most and returns at once when
    // nothing shows. Running out of looks is not an error here; the caller's next tap follows
    // either way.
    for (int k = 0; k < 12 && Shows(program, "Simulated Interstitial"); ++k) {
        Step(program, 0.5);
    }
}

void PlayParkingJam(TimedProgram& program) {
    program.BeginStage("hub -> Parking Jam level 1");
    TapNamed(program, "PlayButton");  // the Parking Jam menu's play button on the hub
    Step(program, 3.0);
    ExpectScene(program, "ParkingJam");
    program.BeginStage("Parking Jam swipes and win");
    // Asset 0 has to be the level that the hub's button opened, because the swipes are looked up
    // by this number and not read from the screen.
    SwipeToTheWin(program, 0);
    WaitOutInterstitial(program);
    program.BeginStage("Parking Jam next level");
    TapNamed(program, "NextButton");
    Step(program, 3.0);  // the screen fader's 2 s fade-out holds the touches
    program.BeginStage("Parking Jam pause -> restart");
    TapNamed(program, "PauseButton");
    Step(program, 0.5);
    // The pause can bring up an interstitial, so it is waited out before the panel's buttons are
    // tapped.
    WaitOutInterstitial(program);
    TapNamed(program, "RestartButton");
    Step(program, 3.0);
    program.BeginStage("Parking Jam pause -> hub");
    TapNamed(program, "PauseButton");
    Step(program, 0.5);
    WaitOutInterstitial(program);
    TapNamed(program, "HomeButton");
    Step(program, 1.5);
    ExpectScene(program, "MainMenu");
}

void TapWorld(TimedProgram& program, const glm::vec3& world) {
    const glm::vec3 screen = platform::Camera::main()->WorldToScreenPoint(world);
    Checked(program, {{"tap", {screen.x, screen.y}}});
}

// Lot Management has no hub card: the Parking Jam menu opens it, by name as here.
void PlayLotManagement(TimedProgram& program) {
    program.BeginStage("hub -> Lot Management lot");
    program.engine().LoadScene("LotManagementAStar");
    Step(program, 2.5);
    ExpectScene(program, "LotManagementAStar");
    auto* controller = lotmanagement::GameController::Instance();
    // A missing controller and a missing level both end as null here, so one test below covers
    // them.
    const lotmanagement::SceneLevelInfo* level = controller ? controller->current() : nullptr;
    // The lists are checked for emptiness before the first stand is read; reordering these tests
    // would index an empty list.
    if (!level || level->standObjs.empty() || level->parkObjs.empty() ||
        !level->standObjs[0]->CurrentCar) {
        throw std::runtime_error("no Lot Management car waiting on the first stand");
    }
    program.BeginStage("Lot Management car sent, parked and paid");
    // The stand with the waiting car is tapped first and the parking place second, with no step of
    // program time between the two.
    TapWorld(program, level->standObjs[0]->object().position());
    TapWorld(program, level->parkObjs[0]->object().position());
    Step(program, 7.0);
    program.BeginStage("Lot Management lot -> hub");
    TapNamed(program, "HomeButton");
    Step(program, 1.5);
    ExpectScene(program, "MainMenu");
}

// Taps the tile of a board position where it lies on screen.
void TapTile(TimedProgram& program, int position) {
    // The position is an index into the board's tile list, and an empty entry means that tile is
    // no longer there.
    const tilematch::ItemTile* tile =
        tilematch::GameLevelManager::instance->listItemTiles[static_cast<std::size_t>(position)]
            .get();
    if (!tile || !platform::Camera::main()) {
        throw std::runtime_error("Tile Match position " + std::to_string(position) + " is gone");
    }
    const glm::vec3 screen =
        platform::Camera::main()->WorldToScreenPoint(tile->object().position());
    Checked(program, {{"tap", {screen.x, screen.y}}});
    Step(program, 0.5);
}

// Level 1: the tutorial's three tiles, then `taps` more chosen by the level tool's strategy.
void TapTiles(TimedProgram& program, int taps) {
    const tilematch::GameLevelManager* board = tilematch::GameLevelManager::instance;
    if (!board) {
        throw std::runtime_error("no Tile Match board on screen");
    }
    std::vector<int> kinds;
    std::vector<int> floors;
    // The two lists run in parallel, so index i in both describes the tile at position i, the same
    // number that TapTile takes.
    for (const tilematch::ItemTileData& data : board->listItemTileDatas) {
        kinds.push_back(data.itemType);
        floors.push_back(data.floorIndex);
    }
    tilematch::BoardPlay model(
        kinds, floors, tilematch::CoveringTiles(board->levelTemplate, board->listItemTileDatas));
    for (const tilematch::ItemTile* tile : board->listItemTile_Tutorials) {
        const int position = tile->indexShowTile;
        TapTile(program, position);
        // Without this the model would still hold the tile, and the strategy could choose a
        // position that is already gone.
        model.Tap(position);
    }
    tilematch::PlayStrategy strategy;
    // Stops early once the model is won or lost, since there is then nothing left to choose.
    for (int i = 0; i < taps && model.outcome() == tilematch::BoardPlay::Outcome::Playing; ++i) {
        const int position = strategy.ChooseTap(model);
        TapTile(program, position);
        model.Tap(position);
    }
}

void PlayTileMatch(TimedProgram& program) {
    // A new player goes from the loading scene straight to level 1.
    program.BeginStage("hub -> Tile Match level 1, tiles flying in");
    TapNamed(program, "TileMatchCard");
    Step(program, 4.0);
    ExpectScene(program, "Play");
    program.BeginStage("Tile Match taps and triples");
    TapTiles(program, 9);
    program.BeginStage("Tile Match pause -> menu -> hub");
    TapNamed(program, "BtnPause");
    Step(program, 1.0);
    TapNamed(program, "BtnHome");
    Step(program, 2.0);
    ExpectScene(program, "Menu");
    // The same button name serves twice: the first tap led from the pause to the menu, and this
    // one leads from the menu to the hub. The scene check between them keeps the two apart.
    TapNamed(program, "BtnHome");
    Step(program, 1.5);
}

}  // namespace

void PlayTour(TimedProgram& program, bool pacedSplash) {
    program.BeginStage("consent and splash, 7.5 s");
    // Pacing covers the splash at most; it is switched off again before the hub, so the later
    // stages run unpaced in both modes.
    program.SetPaced(pacedSplash);
    Step(program, 7.5);
    program.SetPaced(false);
    ExpectScene(program, "MainMenu");
    program.BeginStage("hub, 1 s");
    Step(program, 1.0);
    PlayWaterSort(program);
    PlayParkingOrder(program);
    PlayParkingJam(program);
    ExpectScene(program, "MainMenu");
    PlayLotManagement(program);
    PlayTileMatch(program);
    // PlayTileMatch ends on a tap and a step without checking where it arrived, so its return to
    // the hub is confirmed here.
    ExpectScene(program, "MainMenu");
}

}  // namespace frame_tour
