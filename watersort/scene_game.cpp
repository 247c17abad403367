#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/animated_view.h"
#include "watersort/game_controller_watersort.h"
#include "watersort/game_sc_manger.h"
#include "watersort/general_game_settings.h"
#include "watersort/glass_renderer.h"
#include "watersort/level_start_banner.h"
#include "watersort/levle_geneartor.h"
#include "watersort/scenes.h"
#include "watersort/ui_graphics.h"
#include "watersort/ui_kit.h"

namespace watersort {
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

        platform::SceneObject* canvas = MakeCanvas(engine, "Canvas", 0);
        // --- top bar ---
        platform::SceneObject* top = Place(engine, canvas, "TopBar", {0.5f, 1.0f}, {540, 118});
        AddImage(top, platform::Color(0.03f, 0.06f, 0.20f, 0.35f), platform::UiShape::Rect)
            ->raycastTarget = false;
        MakeButton(engine, top, "HomeButton", {0.0f, 0.5f}, {64, 64}, {16, 4},
                   {colours::kPurple, 20.0f, false}, "", "home",
                   [screen] { screen->palyClickSound(), screen->openHomeScene(); });
        platform::SceneObject* titleBox =
            Place(engine, top, "Title", {0.5f, 0.5f}, {260, 50}, {0, 16});
        platform::UiText* levelText = AddText(engine, titleBox, "LevelNumber", "Level 1", 40.0f);
        platform::SceneObject* diffBox =
            Place(engine, top, "Difficulty", {0.5f, 0.5f}, {200, 30}, {0, -28});
        platform::UiText* difficulty =
            AddText(engine, diffBox, "DifficultyText", "Easy", 24.0f, colours::kGold);
        platform::UiText* coins = MakeCoinPill(engine, top, "Coins", {1.0f, 0.5f}, {-14, 4});
        platform::SceneObject* coinsPopup =
            Place(engine, canvas, "CoinsEarned", {1.0f, 1.0f}, {110, 44}, {-40, -128});
        AddImage(coinsPopup, colours::kGold, platform::UiShape::RoundedRect, 22.0f)->raycastTarget =
            false;
        const std::string reward =
            "+" + std::to_string(GameSettings().coinsNumberRewarded_bottleFillsUp);
        AddText(engine, coinsPopup, "Text", reward, 28.0f, colours::kInk);
        coinsPopup->AddBehaviour<platform::AnimatedView>()->duration = 0.18f;

        platform::Button* sound =
            MakeButton(engine, top, "SoundButton", {0.0f, 0.5f}, {52, 52}, {92, 4},
                       {colours::kBlue, 28.0f, true}, "", "", [screen] {
                           screen->CLickOnSOundBtn();
                           screen->palyClickSound();
                       });
        platform::SceneObject* soundOn =
            Place(engine, &sound->object(), "SoundOn", {0.5f, 0.5f}, {34, 34});
        soundOn->AddBehaviour<SpeakerIcon>();
        platform::SceneObject* soundOff =
            Place(engine, &sound->object(), "SoundOff", {0.5f, 0.5f}, {34, 34});
        soundOff->AddBehaviour<SpeakerIcon>()->muted = true;

        // --- bottom bar ---
        platform::SceneObject* bar = Place(engine, canvas, "BottomBar", {0.5f, 0.0f}, {540, 112});
        AddImage(bar, platform::Color(0.03f, 0.06f, 0.20f, 0.35f), platform::UiShape::Rect)
            ->raycastTarget = false;
        const GeneralGameSettings& settings = GameSettings();
        MakeButton(engine, bar, "RestartButton", {0.5f, 0.5f}, {96, 84}, {-186, 4},
                   {colours::kOrange}, "Retry", "shuffle",
                   [screen] { screen->palyClickSound(), screen->restartBtnCLikced(); });
        platform::Button* undo = MakeButton(
            engine, bar, "UndoButton", {0.5f, 0.5f}, {96, 84}, {-62, 4}, {colours::kBlue}, "Undo",
            "undo", [screen] { screen->palyClickSound(), screen->UndoMoveCLicked(); });
        platform::UiText* undoPrice =
            AddBadge(engine, &undo->object(), std::to_string(settings.coinsNumber_to_UndoMoves),
                     colours::kPink);
        platform::Button* addBottle =
            MakeButton(engine, bar, "AddBottleButton", {0.5f, 0.5f}, {96, 84}, {62, 4},
                       {colours::kGreen}, "Bottle", "plus",
                       [screen] { screen->palyClickSound(), screen->reward_player_addBottle(); });
        {
            // First child: the used-up marker, shown once both extra bottles are taken.
            platform::SceneObject* used =
                Place(engine, &addBottle->object(), "UsedUp", {0.5f, 0.5f}, {96, 84});
            AddImage(used, platform::Color(0.1f, 0.1f, 0.15f, 0.55f),
                     platform::UiShape::RoundedRect, 22.0f)
                ->raycastTarget = false;
            AddIcon(engine, used, "Check", "check", colours::kWhite, 0.5f);
            used->SetAsFirstSibling();
            used->SetActive(false);
        }
        platform::Button* skip = MakeButton(
            engine, bar, "SkipButton", {0.5f, 0.5f}, {96, 84}, {186, 4}, {colours::kPink}, "Skip",
            "arrow", [screen] { screen->palyClickSound(), screen->clickOnSkipbutoon(); });
        platform::UiText* skipPrice =
            AddBadge(engine, &skip->object(), std::to_string(settings.coinsNumber_to_skip),
                     colours::kPurple);

        // --- the level's name as it opens ---
        platform::SceneObject* banner =
            Place(engine, canvas, "StartBanner", {0.5f, 0.5f}, {360, 130}, {0, 60});
        auto* bannerFace = AddImage(banner, platform::Color(0.05f, 0.10f, 0.30f, 0.82f),
                                    platform::UiShape::RoundedRect, 30.0f);
        bannerFace->outlineWidth = 3.0f;
        bannerFace->outlineColor = platform::Color(1, 1, 1, 0.5f);
        bannerFace->raycastTarget = false;
        platform::SceneObject* bannerLevel =
            Place(engine, banner, "LevelText", {0.5f, 0.5f}, {340, 60}, {0, 18});
        platform::UiText* startLevel = AddText(engine, bannerLevel, "Text", "Level 1", 46.0f);
        platform::SceneObject* bannerDifficulty =
            Place(engine, banner, "DifficultyText", {0.5f, 0.5f}, {340, 40}, {0, -32});
        platform::UiText* startDifficulty =
            AddText(engine, bannerDifficulty, "Text", "Easy", 28.0f, colours::kGold);
        auto* bannerView = banner->AddBehaviour<platform::AnimatedView>();
        bannerView->duration = 0.3f;
        banner->AddBehaviour<LevelStartBanner>();

        // --- win panel ---
        platform::SceneObject* winCard =
            MakeModal(engine, canvas, "WinPanel", {440, 500}, "Level Complete!",
                      platform::Color::Hex(0x2E8B57));
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* star =
                Place(engine, winCard, "Star" + std::to_string(i), {0.5f, 1.0f},
                      i == 1 ? glm::vec2(96, 96) : glm::vec2(76, 76),
                      {(i - 1) * 100.0f, i == 1 ? -120.0f : -136.0f});
            auto* icon = star->AddBehaviour<IconGraphic>();
            icon->icon = platform::Icon::Star;
            icon->color = colours::kGold;
            icon->outlineWidth = 2.0f;
            icon->outlineColor = platform::Color::Hex(0xC98A00);
        }
        platform::SceneObject* winLevelBox =
            Place(engine, winCard, "LevelBox", {0.5f, 0.5f}, {300, 44}, {0, 2});
        platform::UiText* winLevel =
            AddText(engine, winLevelBox, "LevelNumber", "Level 1", 34.0f, colours::kInk);
        platform::UiText* winCoins =
            MakeCoinPill(engine, winCard, "WinCoins", {0.5f, 0.5f}, {0, -52});
        MakeButton(engine, winCard, "NextButton", {0.5f, 0.0f}, {250, 78}, {0, 96},
                   {colours::kGreen, 39.0f, false}, "Next", "", [generator, screen] {
                       screen->palyClickSound();
                       // An interstitial between levels; it plays over the next level.
                       screen->ShowIntersitialAdd();
                       generator->loadNextLevel();
                   });
        MakeButton(engine, winCard, "WinHomeButton", {0.5f, 0.0f}, {160, 56}, {0, 24},
                   {colours::kPurple, 28.0f, false}, "Home", "",
                   [screen] { screen->palyClickSound(), screen->openHomeScene(); });

        // --- not enough coins ---
        platform::SceneObject* poorCard =
            MakeModal(engine, canvas, "NotEnoughCoinsPanel", {420, 300}, "Not enough coins");
        platform::SceneObject* poorText =
            Place(engine, poorCard, "Message", {0.5f, 0.5f}, {360, 80}, {0, 10});
        AddText(engine, poorText, "Text", "Fill bottles to earn more coins!", 24.0f, colours::kInk,
                false);
        MakeButton(engine, poorCard, "OkButton", {0.5f, 0.0f}, {180, 68}, {0, 30},
                   {colours::kBlue, 34.0f, false}, "OK", "",
                   [screen] { screen->palyClickSound(), screen->closeNotEnoughPanel(); });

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
