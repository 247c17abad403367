#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_kit.h"
#include "watersort/game_controller_watersort.h"
#include "watersort/game_sc_manger.h"
#include "watersort/general_game_settings.h"
#include "watersort/glass_renderer.h"
#include "watersort/level_start_banner.h"
#include "watersort/levle_geneartor.h"
#include "watersort/scenes.h"
#include "watersort/ui_graphics.h"
#include "watersort/ui_look.h"

namespace watersort {

using platform::AddImage;
using platform::MakeBadge;
using platform::MakeButton;
using platform::MakeCanvas;
using platform::MakeCounterPill;
using platform::MakeFillLabel;
using platform::MakeIcon;
using platform::MakeModal;
using platform::MakeUiNode;
namespace {

using namespace ui;

// The stream of a pour, shared by every bottle.
platform::LineRenderer* BuildStreamLine(platform::Engine& engine) {
    platform::SceneObject* o = engine.CreateObject("PouringLine");
    auto* line = o->AddBehaviour<platform::LineRenderer>();
    line->width = 0.065f;
    line->roundCaps = true;
    line->sortingOrder = 1;
    line->setEnabled(false);
    return line;
}

platform::SceneObject* BuildWinParticles(platform::Engine& engine) {
    platform::SceneObject* o = engine.CreateObject("WinParticles");
    o->setPosition({0.0f, 3.4f, 0.0f});
    // Confetti falling from the top edge, in the level's bright colours.
    const platform::Color colours[] = {
        platform::Color::Hex(0xF2433B), platform::Color::Hex(0xFFD23F),
        platform::Color::Hex(0x3CC46A), platform::Color::Hex(0x3D7BF2),
        platform::Color::Hex(0xFF6FB5)};
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* emitter = engine.CreateObject("Confetti" + std::to_string(i), o);
        emitter->setLocalPosition({-1.6f + 0.8f * i, 0.0f, 0.0f});
        auto* fx = emitter->AddBehaviour<platform::ParticleEffect>();
        fx->burstCount = 26;
        fx->duration = 1.2f;
        fx->emissionRate = 14.0f;
        fx->lifetime = 2.4f;
        fx->minSpeed = 0.4f;
        fx->maxSpeed = 1.6f;
        fx->spreadDegrees = 120.0f;
        fx->gravity = {0.0f, -2.2f, 0.0f};
        fx->startColor = colours[i];
        fx->endColor = colours[i].WithAlpha(0.0f);
        fx->startSize = 0.11f;
        fx->endSize = 0.06f;
        fx->particleShape = platform::ParticleShape::Square;
        fx->sortingOrder = 20;
        emitter->setLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
    o->SetActive(false);
    return o;
}

}  // namespace

void BuildGameScene(platform::Engine& engine) {
    engine.Construct([&] {
        platform::SceneObject* background = BuildWorld(engine, 0);
        platform::LineRenderer* line = BuildStreamLine(engine);
        platform::SceneObject* bottles = engine.CreateObject("Bottles");
        platform::SceneObject* winParticles = BuildWinParticles(engine);

        platform::SceneObject* managers = engine.CreateObject("GameManagers");
        auto* generator = managers->AddBehaviour<LevleGeneartor>();
        auto* controller = managers->AddBehaviour<GameController_watersort>();
        auto* screen = managers->AddBehaviour<GameScManger>();
        auto* audio = managers->AddBehaviour<platform::AudioSource>();
        audio->setPlayOnAwake(false);

        platform::SceneObject* canvas = MakeCanvas(engine, "Canvas", 0, Style());
        // --- top bar ---
        platform::SceneObject* top = MakeUiNode(engine, "TopBar", canvas, {0.5f, 1.0f}, {540, 118});
        AddImage(top, platform::Color(0.03f, 0.06f, 0.20f, 0.35f), platform::UiShape::Rect)
            ->raycastTarget = false;
        MakeButton(
            engine, "HomeButton", top, {0.0f, 0.5f}, {64, 64}, {16, 4}, "", "home",
            colours::kPurple, [screen] { screen->palyClickSound(), screen->openHomeScene(); },
            Corner(20.0f));
        platform::SceneObject* titleBox =
            MakeUiNode(engine, "Title", top, {0.5f, 0.5f}, {260, 50}, {0, 16});
        platform::UiText* levelText =
            MakeFillLabel(engine, "LevelNumber", titleBox, "Level 1", 40.0f);
        platform::SceneObject* diffBox =
            MakeUiNode(engine, "Difficulty", top, {0.5f, 0.5f}, {200, 30}, {0, -28});
        platform::UiText* difficulty =
            MakeFillLabel(engine, "DifficultyText", diffBox, "Easy", 24.0f, colours::kGold);
        platform::UiText* coins = MakeCounterPill(engine, "Coins", top, {1.0f, 0.5f}, {-14, 4},
                                                  "coin", colours::kGold, Style());
        platform::SceneObject* coinsPopup =
            MakeUiNode(engine, "CoinsEarned", canvas, {1.0f, 1.0f}, {110, 44}, {-40, -128});
        AddImage(coinsPopup, colours::kGold, platform::UiShape::RoundedRect, 22.0f)->raycastTarget =
            false;
        const std::string reward =
            "+" + std::to_string(GameSettings().coinsNumberRewarded_bottleFillsUp);
        MakeFillLabel(engine, "Text", coinsPopup, reward, 28.0f, colours::kInk);
        coinsPopup->AddBehaviour<platform::AnimatedView>()->duration = 0.18f;

        platform::Button* sound = MakeButton(
            engine, "SoundButton", top, {0.0f, 0.5f}, {52, 52}, {92, 4}, "", "", colours::kBlue,
            [screen] {
                screen->CLickOnSOundBtn();
                screen->palyClickSound();
            },
            Round());
        platform::SceneObject* soundOn =
            MakeUiNode(engine, "SoundOn", &sound->object(), {0.5f, 0.5f}, {34, 34});
        soundOn->AddBehaviour<SpeakerIcon>();
        platform::SceneObject* soundOff =
            MakeUiNode(engine, "SoundOff", &sound->object(), {0.5f, 0.5f}, {34, 34});
        soundOff->AddBehaviour<SpeakerIcon>()->muted = true;

        // --- bottom bar ---
        platform::SceneObject* bar =
            MakeUiNode(engine, "BottomBar", canvas, {0.5f, 0.0f}, {540, 112});
        AddImage(bar, platform::Color(0.03f, 0.06f, 0.20f, 0.35f), platform::UiShape::Rect)
            ->raycastTarget = false;
        const GeneralGameSettings& settings = GameSettings();
        MakeButton(
            engine, "RestartButton", bar, {0.5f, 0.5f}, {96, 84}, {-186, 4}, "Retry", "shuffle",
            colours::kOrange, [screen] { screen->palyClickSound(), screen->restartBtnCLikced(); },
            Style());
        platform::Button* undo = MakeButton(
            engine, "UndoButton", bar, {0.5f, 0.5f}, {96, 84}, {-62, 4}, "Undo", "undo",
            colours::kBlue, [screen] { screen->palyClickSound(), screen->UndoMoveCLicked(); },
            Style());
        platform::UiText* undoPrice =
            MakeBadge(engine, &undo->object(), std::to_string(settings.coinsNumber_to_UndoMoves),
                      colours::kPink, Style());
        platform::Button* addBottle = MakeButton(
            engine, "AddBottleButton", bar, {0.5f, 0.5f}, {96, 84}, {62, 4}, "Bottle", "plus",
            colours::kGreen,
            [screen] { screen->palyClickSound(), screen->reward_player_addBottle(); }, Style());
        {
            // First child: the used-up marker, shown once both extra bottles are taken.
            platform::SceneObject* used =
                MakeUiNode(engine, "UsedUp", &addBottle->object(), {0.5f, 0.5f}, {96, 84});
            AddImage(used, platform::Color(0.1f, 0.1f, 0.15f, 0.55f),
                     platform::UiShape::RoundedRect, 22.0f)
                ->raycastTarget = false;
            MakeIcon(engine, "Check", used, "check", colours::kWhite, 0.5f, {0, 0}, Style());
            used->SetAsFirstSibling();
            used->SetActive(false);
        }
        platform::Button* skip = MakeButton(
            engine, "SkipButton", bar, {0.5f, 0.5f}, {96, 84}, {186, 4}, "Skip", "arrow",
            colours::kPink, [screen] { screen->palyClickSound(), screen->clickOnSkipbutoon(); },
            Style());
        platform::UiText* skipPrice =
            MakeBadge(engine, &skip->object(), std::to_string(settings.coinsNumber_to_skip),
                      colours::kPurple, Style());

        // --- the level's name as it opens ---
        platform::SceneObject* banner =
            MakeUiNode(engine, "StartBanner", canvas, {0.5f, 0.5f}, {360, 130}, {0, 60});
        auto* bannerFace = AddImage(banner, platform::Color(0.05f, 0.10f, 0.30f, 0.82f),
                                    platform::UiShape::RoundedRect, 30.0f);
        bannerFace->outlineWidth = 3.0f;
        bannerFace->outlineColor = platform::Color(1, 1, 1, 0.5f);
        bannerFace->raycastTarget = false;
        platform::SceneObject* bannerLevel =
            MakeUiNode(engine, "LevelText", banner, {0.5f, 0.5f}, {340, 60}, {0, 18});
        platform::UiText* startLevel = MakeFillLabel(engine, "Text", bannerLevel, "Level 1", 46.0f);
        platform::SceneObject* bannerDifficulty =
            MakeUiNode(engine, "DifficultyText", banner, {0.5f, 0.5f}, {340, 40}, {0, -32});
        platform::UiText* startDifficulty =
            MakeFillLabel(engine, "Text", bannerDifficulty, "Easy", 28.0f, colours::kGold);
        auto* bannerView = banner->AddBehaviour<platform::AnimatedView>();
        bannerView->duration = 0.3f;
        banner->AddBehaviour<LevelStartBanner>();

        // --- win panel ---
        platform::SceneObject* winCard =
            MakeModal(engine, "WinPanel", canvas, {440, 500}, "Level Complete!",
                      platform::Color::Hex(0x2E8B57), Style());
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* star =
                MakeUiNode(engine, "Star" + std::to_string(i), winCard, {0.5f, 1.0f},
                           i == 1 ? glm::vec2(96, 96) : glm::vec2(76, 76),
                           {(i - 1) * 100.0f, i == 1 ? -120.0f : -136.0f});
            auto* icon = star->AddBehaviour<platform::UiIcon>();
            icon->icon = platform::Icon::Star;
            icon->color = colours::kGold;
            icon->outlineWidth = 2.0f;
            icon->outlineColor = platform::Color::Hex(0xC98A00);
        }
        platform::SceneObject* winLevelBox =
            MakeUiNode(engine, "LevelBox", winCard, {0.5f, 0.5f}, {300, 44}, {0, 2});
        platform::UiText* winLevel =
            MakeFillLabel(engine, "LevelNumber", winLevelBox, "Level 1", 34.0f, colours::kInk);
        platform::UiText* winCoins = MakeCounterPill(engine, "WinCoins", winCard, {0.5f, 0.5f},
                                                     {0, -52}, "coin", colours::kGold, Style());
        MakeButton(
            engine, "NextButton", winCard, {0.5f, 0.0f}, {250, 78}, {0, 96}, "Next", "",
            colours::kGreen,
            [generator, screen] {
                screen->palyClickSound();
                // An interstitial between levels; it plays over the next level.
                screen->ShowIntersitialAdd();
                generator->loadNextLevel();
            },
            Corner(39.0f));
        MakeButton(
            engine, "WinHomeButton", winCard, {0.5f, 0.0f}, {160, 56}, {0, 24}, "Home", "",
            colours::kPurple, [screen] { screen->palyClickSound(), screen->openHomeScene(); },
            Corner(28.0f));

        // --- not enough coins ---
        platform::SceneObject* poorCard =
            MakeModal(engine, "NotEnoughCoinsPanel", canvas, {420, 300}, "Not enough coins",
                      colours::kInk, Style());
        platform::SceneObject* poorText =
            MakeUiNode(engine, "Message", poorCard, {0.5f, 0.5f}, {360, 80}, {0, 10});
        MakeFillLabel(engine, "Text", poorText, "Fill bottles to earn more coins!", 24.0f,
                      colours::kInk, false);
        MakeButton(
            engine, "OkButton", poorCard, {0.5f, 0.0f}, {180, 68}, {0, 30}, "OK", "",
            colours::kBlue, [screen] { screen->palyClickSound(), screen->closeNotEnoughPanel(); },
            Corner(34.0f));

        // --- wiring ---
        generator->BackgroundImage = background->GetBehaviour<BackgroundRenderer>();
        generator->parrentRefrence = bottles;
        generator->pouringEfectLine = line;
        generator->levelNumber = levelText;
        generator->levelNumber_winPanel = winLevel;
        generator->level_difficulty_txt = difficulty;
        generator->levelNumber_txt_startAnimation = startLevel;
        generator->levelDifficulty_txt_startAnimaiton = startDifficulty;
        controller->lineRenderer = line;
        controller->audioSource = audio;
        controller->tapclip = platform::AudioClips::Get("tap");
        screen->winPanel = winCard->parent();
        screen->notEnoughGames = poorCard->parent();
        screen->addCoinsAfterBottleFilled = coinsPopup;
        screen->winParticle = winParticles;
        screen->CoinsUIText = coins;
        screen->coinsTextWinPanel = winCoins;
        screen->skipLevelPrice_txt = skipPrice;
        screen->undoPriceTxt = undoPrice;
        screen->add_bottle_btn = addBottle;
        screen->game_AudioSOurce = audio;
        screen->soundOnIcon = soundOn;
        screen->soundOffIcon = soundOff;
    });
}

}  // namespace watersort
