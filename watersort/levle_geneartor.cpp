/*
 * Builds the level named by the stored category and index, and keeps its progress. OnStart() picks
 * the skins, copies the level, lays out the slots and spawns the bottles, in that order, since
 * each step uses what the one before it set. During play, filled bottles are counted up and undone
 * ones down until the level's goal is met, which hands over to GameScManger. Unlocks and the
 * current index go to the store, and moving on means writing the index and loading a scene that
 * reads it.
 */
#include "watersort/levle_geneartor.h"

#include <algorithm>
#include <cmath>

#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "watersort/bottle_color_generator.h"
#include "watersort/bottle_controller.h"
#include "watersort/game_sc_manger.h"
#include "watersort/general_game_settings.h"
#include "watersort/glass_renderer.h"
#include "watersort/keys.h"
#include "watersort/level_data_file.h"

namespace watersort {

using platform::Prefs;

namespace {

// Never destroyed: a read still running at exit is abandoned rather than waited for.
LevelDataOnce& Shipped() {
    // Created on the first call. As the object lives until the process ends, references handed out
    // by ShippedLevelSettings() stay valid.
    static auto* levels = new LevelDataOnce(ReadLevelDataResource);
    return *levels;
}

}  // namespace

void ReadShippedLevelSettingsInBackground() {
    Shipped().StartInBackground();
}

// Waits if the background read is still running, or reads on this thread if none was started.
const GameLevelSettings& ShippedLevelSettings() {
    return Shipped().Get();
}

// Returns one centre per slot in the order bottles are spawned, not strictly from left to right.
// The result depends only on the slot count and the view's size.
std::vector<glm::vec3> BottleSlotLayout(int slots, float orthographicSize, float aspect) {
    std::vector<glm::vec3> positions;
    if (slots <= 0) {
        return positions;
    }
    // Up to 4 slots take one row, 5 to 12 two, more take three. The division rounds up: 16 slots
    // give (16 + 2) / 3 = 6 a row, so the rows hold 6, 6 and 4.
    const int rows = slots <= 4 ? 1 : slots <= 12 ? 2 : 3;
    const int perRow = (slots + rows - 1) / rows;
    // An orthographic size is half the view's height, so twice that times the aspect is its width,
    // less a margin of 0.3. At size 3.3 and aspect 0.5625 this is 3.4125: six a row stand about
    // 0.569 apart, while four would have 0.853 and are held to 0.62.
    const float usable = 2.0f * orthographicSize * aspect - 0.3f;
    const float dx = std::min(0.62f, usable / static_cast<float>(perRow));
    const float dy = 1.65f;
    const float centreY = -0.25f;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(perRow, slots - row * perRow);
        // Centres the rows on centreY, the first on top: two rows lie at 0.575 and -1.075, three
        // at 1.4, -0.25 and -1.9.
        const float y = centreY + dy * (0.5f * static_cast<float>(rows - 1) - row);
        std::vector<int> order;
        for (int c = 0; c < inRow; ++c) {
            order.push_back(c);
        }
        // The last two slots are the extra bottles': at the two ends of the last row, so the
        // level's own bottles stand centred until extras arrive.
        if (row == rows - 1 && inRow >= 3) {
            // A last row of four turns from 0, 1, 2, 3 into 1, 2, 0, 3, so the two middle places
            // are handed out first. Rows shorter than three have no middle to fill and keep their
            // order.
            order.erase(order.begin());
            order.pop_back();
            order.push_back(0);
            order.push_back(inRow - 1);
        }
        for (int c : order) {
            const float x = dx * (static_cast<float>(c) - 0.5f * static_cast<float>(inRow - 1));
            positions.push_back({x, y, 0.0f});
        }
    }
    return positions;
}

// The smaller size brings the camera closer for goals of 3 or 4 bottles. generateBottles() and
// RefitView() must both use it, or a resize would change the zoom.
float LevleGeneartor::CameraSizeFor(int w) noexcept {
    return w == 3 || w == 4 ? 2.96f : 3.3f;
}

void LevleGeneartor::OnStart() {
    GeneralGameSettings& settings = GameSettings();
    if (!settings.shopBackgrounds.empty() && BackgroundImage) {
        // The stored choice is clamped because it may lie outside the present shop list; the
        // emptiness test above keeps the upper bound from becoming -1.
        const int back = std::clamp(Prefs::GetInt(kKeySelectedBack, 0), 0,
                                    static_cast<int>(settings.shopBackgrounds.size()) - 1);
        BackgroundImage->styleIndex = settings.shopBackgrounds[back].templateSpritebg;
    }
    if (!settings.shopTubes.empty()) {
        const int tube = std::clamp(Prefs::GetInt(kKeySelectedTube, 0), 0,
                                    static_cast<int>(settings.shopTubes.size()) - 1);
        // Has to be set before generateBottles(), which instantiates this template for each
        // bottle.
        bottleTemplate = settings.shopTubes[tube].objectTemplate;
    }
    m_currentLevel = setupCurrentLevel();
    generateBottles(m_currentLevel);
    updateGameUi(CurrentLevelIndex());
    // The count of bottles is also the index of the first spare slot, which is where
    // addAnotherBottle() starts.
    current_levelBottlesNumber = levelBottles_Number =
        static_cast<int>(m_currentLevel.numberOfBottlesOnlevel.size());
}

// Levels count from 1. The result is valid once setupCurrentLevel() has filled
// selectedCategoryLevels: a stored 120 in a category of 100 levels reads as 100. The inner max
// keeps the bounds in order when a category has no levels.
int LevleGeneartor::CurrentLevelIndex() const {
    return std::clamp(Prefs::GetInt(kKeyCurrentLevelIndex, 1), 1,
                      std::max(1, selectedCategoryLevels));
}

Level LevleGeneartor::setupCurrentLevel() {
    const GameLevelSettings& data = levelSettings ? *levelSettings : ShippedLevelSettings();
    currentCategory = CategoryFromName(Prefs::GetString(kKeySelectedCategory, "Easy"));
    const std::vector<Level>& levels = data.levelsOf(currentCategory);
    // Must be set before CurrentLevelIndex() is called below, as that clamps to it and so keeps
    // the element access in range.
    selectedCategoryLevels = static_cast<int>(levels.size());
    Level copy;
    if (levels.empty()) {
        // Without levels the board is left with no bottles and a goal of 0.
        return copy;
    }
    const int index = CurrentLevelIndex() - 1;
    const Level& source = levels[index];
    copy.level_name = "level" + std::to_string(index + 1);
    copy.Numberofbottles_FilledToWin = source.Numberofbottles_FilledToWin;
    for (size_t i = 0; i < source.numberOfBottlesOnlevel.size(); ++i) {
        Bottle b = source.numberOfBottlesOnlevel[i];
        b.Bottlename = "bottle" + std::to_string(i + 1);
        copy.numberOfBottlesOnlevel.push_back(b);
    }
    return copy;
}

// Returns null when there is no template, the slot is outside the layout, or the new object has no
// BottleController. Bottles are appended in slot order, and RefitView() relies on an entry's index
// being its slot.
BottleController* LevleGeneartor::SpawnBottle(int slot) {
    if (!bottleTemplate || slot < 0 || slot >= static_cast<int>(bottlesPositions.size())) {
        return nullptr;
    }
    platform::SceneObject* root =
        engine().Instantiate(bottleTemplate, bottlesPositions[slot],
                             glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parrentRefrence.get());
    BottleController* bottle = root ? root->GetBehaviour<BottleController>() : nullptr;
    if (bottle) {
        // Numbered from 1 like the level's bottles, so scripts can name them.
        root->setName("Bottle" + std::to_string(slot + 1));
        bottle->lineRenderer = pouringEfectLine;
        spawned_.push_back(bottle);
    }
    return bottle;
}

void LevleGeneartor::generateBottles(const Level& currentlevel) {
    const int w = currentlevel.Numberofbottles_FilledToWin;
    const float size = CameraSizeFor(w);
    platform::Camera* camera = platform::Camera::main();
    float aspect = 540.0f / 960.0f;
    if (camera) {
        camera->orthographicSize = size;
        aspect = camera->aspect();
    }
    const int count = static_cast<int>(currentlevel.numberOfBottlesOnlevel.size());
    // Room for the extra bottles is reserved from the start, so adding one later does not move
    // those already standing.
    bottlesPositions = BottleSlotLayout(count + kMaxExtraBottles, size, aspect);
    BottleColorGenerator* generator =
        camera ? camera->object().GetBehaviour<BottleColorGenerator>() : nullptr;
    for (int i = 0; i < count; ++i) {
        BottleController* bottle = SpawnBottle(i);
        if (!bottle) {
            continue;
        }
        const Bottle& data = currentlevel.numberOfBottlesOnlevel[i];
        const auto& set = bottle->colorSets.sets;
        const BottleColors* authored =
            !set.empty() && i < static_cast<int>(set.front().bottles.size())
                ? &set.front().bottles[i]
                : nullptr;
        // The goal picks the source of colours: 3, 5 and 6 use the template's sets, 4 draws at
        // random, and other values, such as 7, use the level's own. In the set cases, bottles past
        // the goal keep the colours they were spawned with.
        switch (w) {
            case 3:
                if (i <= 2 && authored) {
                    bottle->bottleColors = authored->bottleColors3;
                }
                break;
            case 4:
                if (generator) {
                    bottle->bottleColors = generator->DrawBottleColors();
                }
                break;
            case 5:
                if (i <= 4 && authored) {
                    bottle->bottleColors = authored->bottleColors5;
                }
                break;
            case 6:
                if (i <= 5 && authored) {
                    bottle->bottleColors = authored->bottleColors6;
                }
                break;
            default:
                bottle->bottleColors = data.bottleColors;
                break;
        }
        // The number of layers comes from the level data whatever the colour source, so a bottle
        // given colours can still start empty.
        bottle->numberOfColorsInBottle =
            std::clamp(data.numberOfColorsInBottle, 0, kBottleCapacity);
    }
}

void LevleGeneartor::updateGameUi(int currentlevelindex) {
    const std::string label = "Level " + std::to_string(currentlevelindex);
    const std::string category(CategoryName(currentCategory));
    for (platform::UiText* text :
         {levelNumber.get(), levelNumber_winPanel.get(), levelNumber_txt_startAnimation.get()}) {
        if (text) {
            text->text = label;
        }
    }
    for (platform::UiText* text :
         {level_difficulty_txt.get(), levelDifficulty_txt_startAnimaiton.get()}) {
        if (text) {
            text->text = category;
        }
    }
}

// Coins are paid before the goal is tested. With a goal of 3, the third call starts the win; if a
// full bottle is undone first, the count falls to 2 and has to be earned again.
void LevleGeneartor::full_abottle() {
    ++bottle_fulled;
    GameScManger* screen = GameScManger::instance;
    if (screen) {
        screen->givePlayerBottleCoins();
    }
    if (bottle_fulled == m_currentLevel.Numberofbottles_FilledToWin && screen) {
        screen->win_level();
    }
}

// The mirror of full_abottle(): it takes back both the count and the coins, so the two must be
// changed together.
void LevleGeneartor::UndoPlyaerFullA_Bottle() {
    --bottle_fulled;
    if (GameScManger::instance) {
        GameScManger::instance->undoRewardPlayer();
    }
}

void LevleGeneartor::openTheWinsLevel() {
    const std::string key = UnlockKey(currentCategory);
    const int current = CurrentLevelIndex();
    // Raises the unlock and never lowers it: winning level 5 with 5 stored writes 6, while
    // replaying level 3 leaves it. After the last level the stored number is one above the
    // category's count, so code that reads it has to bound it.
    if (current >= Prefs::GetInt(key, 1)) {
        Prefs::SetInt(key, current + 1);
        Prefs::Save();
    }
}

// Does not unlock anything itself; the win routine has done that through openTheWinsLevel(). The
// index is written before the scene loads, because the new scene's OnStart() reads it.
void LevleGeneartor::loadNextLevel() {
    const int current = CurrentLevelIndex();
    if (current < selectedCategoryLevels) {
        Prefs::SetInt(kKeyCurrentLevelIndex, current + 1);
        Prefs::Save();
        engine().LoadScene(kSceneGame);
    } else {
        platform::LogInfo("you finish the game");
        engine().LoadScene(kSceneMenu);
    }
}

void LevleGeneartor::Skip_Level() {
    // Unlocking reads the current index, so it has to come before the index moves on below;
    // otherwise it would unlock one level too many.
    openTheWinsLevel();
    const int current = CurrentLevelIndex();
    if (current < selectedCategoryLevels) {
        Prefs::SetInt(kKeyCurrentLevelIndex, current + 1);
        Prefs::Save();
        engine().LoadScene(kGameBuildIndex);
    } else {
        platform::LogInfo("you finish the game");
        engine().LoadScene(kMenuBuildIndex);
    }
}

void LevleGeneartor::addAnotherBottle() {
    // For a level of 5 bottles there are 7 slots: the first call fills slot 5, the second slot 6,
    // and a third raises the count to 8 and returns without spawning.
    const int i = current_levelBottlesNumber;
    ++current_levelBottlesNumber;
    if (current_levelBottlesNumber > static_cast<int>(bottlesPositions.size())) {
        return;
    }
    if (BottleController* bottle = SpawnBottle(i)) {
        // An extra bottle is empty, whatever layers its template carries.
        bottle->numberOfColorsInBottle = 0;
    }
}

// Lays the board out again for the camera's present aspect. The slot count is kept, spare slots
// included, so each bottle stays in its row and only the horizontal spacing can change.
void LevleGeneartor::RefitView() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera || bottlesPositions.empty()) {
        return;
    }
    const float size = CameraSizeFor(m_currentLevel.Numberofbottles_FilledToWin);
    camera->orthographicSize = size;
    bottlesPositions =
        BottleSlotLayout(static_cast<int>(bottlesPositions.size()), size, camera->aspect());
    for (std::size_t slot = 0; slot < spawned_.size() && slot < bottlesPositions.size(); ++slot) {
        BottleController* bottle = spawned_[slot].get();
        if (!bottle) {
            continue;
        }
        const glm::vec3 home = bottlesPositions[slot];
        if (!bottle->started()) {
            // A bottle that is neither unstarted nor idle is in the middle of a pour; its position
            // is left alone and only its home changes.
            bottle->object().setPosition(home);  // its home is taken when it starts
        } else if (bottle->pourPhase() == BottleController::PourPhase::Idle) {
            // A selected bottle keeps its lift above its slot.
            bottle->object().setPosition(home + bottle->object().position() -
                                         bottle->originalPosition);
        }
        // Comes last because the offset above is measured from the old home; set earlier, a
        // selected bottle would land in the wrong place.
        bottle->originalPosition = home;
    }
}

// Bottles whose objects are gone are left out, so an index into this list equals the slot number
// only while all of them exist.
std::vector<BottleController*> LevleGeneartor::bottles() const {
    std::vector<BottleController*> out;
    for (const auto& ref : spawned_) {
        if (BottleController* b = ref.get()) {
            out.push_back(b);
        }
    }
    return out;
}

}  // namespace watersort
