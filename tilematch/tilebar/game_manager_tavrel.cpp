/*
 * Carries the player from level to level: LoadLevel reads a template and spawns it, WinPhase
 * records the win and starts ShowWinLater, and the win screen's button comes back through
 * WinPopUp::Next to NextLevel, which loads again. `currentLevel` and the stored level number are
 * kept apart, since WinPhase advances just the stored one. `winDeclared_` lets one win count per
 * load.
 */
#include "tilematch/tilebar/game_manager_tavrel.h"

#include <vector>

#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_text.h"
#include "tilematch/tilebar/model/bar_level.h"
#include "tilematch/tilebar/tilebar_level_template.h"

namespace tilematch::tilebar {

void GameManager_Tavrel::OnCreate() {
    // The first manager created keeps the role; a later one leaves `instance` alone, and OnDestroy
    // clears it only for its owner.
    if (!instance) {
        instance = this;
    }
    if (!isTest) {
        LoadLevel();
    }
}

void GameManager_Tavrel::OnStart() {
    if (!platform::Prefs::HasKey(kCurrentLevelKey)) {
        return;
    }
    // A saved number without a template (out of range) keeps the level being played.
    const int stored = platform::Prefs::GetInt(kCurrentLevelKey);
    if (stored >= 1 && stored <= maxLevel) {
        currentLevel = stored;
    }
}

void GameManager_Tavrel::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void GameManager_Tavrel::Refuse(const std::string& why) {
    platform::LogError("TileBar level " + std::to_string(currentLevel) + " refused: " + why);
    if (message) {
        message->text = "Level " + std::to_string(currentLevel) + " could not be loaded";
        message->object().SetActive(true);
    }
}

void GameManager_Tavrel::LoadLevel() {
    // The existing children are parked under the parent while the level is attached, so the level
    // becomes the first child and they follow it in their old order. They come back at local
    // position zero, whatever offset they had.
    std::vector<platform::SceneObject*> kept;
    while (object().childCount() > 0) {
        kept.push_back(object().child(0));
        kept.back()->SetParent(object().parent());
    }
    platform::LogInfo("Current Level " + std::to_string(currentLevel));
    winDeclared_ = false;
    if (message) {
        message->object().SetActive(false);
    }
    if (levelLabel) {
        levelLabel->text = "Level " + std::to_string(currentLevel);
    }
    const std::optional<std::string> text =
        platform::Resources::LoadText(BarLevelResourcePath(currentLevel), 1u << 18);
    // A missing text is turned into a failed read, so both kinds of failure end in the same Refuse
    // call.
    const BarLevelRead read = text ? ReadBarLevel(*text) : BarLevelRead{{}, "no template"};
    if (read) {
        level = engine().Instantiate(
            [&read](platform::Engine& engine, platform::SceneObject* parent) {
                return BuildLevelTemplate(engine, parent, *read.level);
            },
            glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        level->SetParent(&object());
        level->setLocalPosition(glm::vec3(0.0f));
        level->setLocalScale(level->localScale() * object().localScale());
    } else {
        level = nullptr;
        Refuse(read.error);
    }
    for (platform::SceneObject* child : kept) {
        child->SetParent(&object());
        child->setLocalPosition(glm::vec3(0.0f));
    }
}

void GameManager_Tavrel::WinPhase() {
    // CheckClicked can report the same empty board many times while tiles are still moving;
    // without this flag each report would start another ShowWinLater.
    if (winDeclared_) {
        return;
    }
    winDeclared_ = true;
    platform::Prefs::SetInt(kCurrentLevelKey, currentLevel + 1);
    platform::Prefs::Save();
    StartRoutine(ShowWinLater());
}

platform::Routine GameManager_Tavrel::ShowWinLater() {
    for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += platform::Time::deltaTime()) {
        co_await platform::NextFrame();
    }
    if (winPopUp) {
        winPopUp->SetActive(true);
    }
    // The finished level is destroyed here, in the same step that shows the win screen; LoadLevel
    // just overwrites `level`.
    if (level) {
        engine().Destroy(level);
        level = nullptr;
    }
}

void GameManager_Tavrel::NextLevel() {
    currentLevel += 1;
    // Winning level 20 of 20 stores 21, which OnStart would ignore; here 21 exceeds `maxLevel`, so
    // a randomly drawn level replaces it, in the store too.
    if (currentLevel > maxLevel) {
        currentLevel = platform::Random::Range(1, maxLevel);
        platform::Prefs::SetInt(kCurrentLevelKey, currentLevel);
        platform::Prefs::Save();
    }
    LoadLevel();
    if (winPopUp) {
        winPopUp->SetActive(false);
    }
}

void WinPopUp::Next() {
    if (GameManager_Tavrel::instance) {
        GameManager_Tavrel::instance->NextLevel();
    }
}

}  // namespace tilematch::tilebar
