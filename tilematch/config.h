#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/multicast_event.h"
#include "tilematch/board/level_template.h"

// The static Tile Match configuration: game state, every persisted key with its default, the
// coin balance and the change events. Every setter writes through to the key-value store and
// saves at once. Stored values outside their range are brought back into it with a warning.
namespace tilematch {

// Scene names of the game.
inline constexpr std::string_view kSceneLoad = "LoadScene";
inline constexpr std::string_view kSceneMenu = "Menu";
inline constexpr std::string_view kScenePlay = "Play";

enum class ITEM_TYPE : int {
    ITEM_1 = 1,
    ITEM_2,
    ITEM_3,
    ITEM_4,
    ITEM_5,
    ITEM_6,
    ITEM_7,
    ITEM_8,
    ITEM_9,
    ITEM_10,
    ITEM_11,
    ITEM_12,
    ITEM_13,
    ITEM_14,
    ITEM_15,
    ITEM_16,
    ITEM_17,
    ITEM_18,
    ITEM_19,
    ITEM_20,
};
inline constexpr int kItemKindCount = 20;

enum class THEME_TYPE : int { fruits = 0, Fruits_Edit = 1, test = 2 };
enum class START_MOVE_TYPE : int { TOP = 0, LEFT = 1, RIGHT = 2, BOTTOM = 3 };
enum class ITEMTILE_STATE : int {
    START = 0,
    START_TO_FLOOR = 1,
    FLOOR = 2,
    HOVER = 3,
    MOVE_TO_SLOT = 4,
    SLOT = 5
};
enum class GAME_STATE : int {
    START = 0,
    PLAYING = 1,
    SHOP = 2,
    PAUSE = 3,
    END = 4,
    WIN = 5,
    LOSE = 6,
    REWARD = 7
};
enum class ITEMHELP_TYPE : int { UNDO = 0, SUGGEST = 1, SHUFFLE = 2 };
enum class SHOPITEM : int { COIN = 0, UNDO = 1, SUGGEST = 2, SHUFFLE = 3 };
enum class TUT : int { TUT_NEXTLEVEL_LEVEL1 = 0, TUT_TOUCHSPIN_LEVEL5 = 1 };

[[nodiscard]] std::string_view ThemeName(THEME_TYPE theme) noexcept;
// "UNDO", "SUGGEST", "SHUFFLE": also the stock's key.
[[nodiscard]] std::string_view ItemHelpName(ITEMHELP_TYPE type) noexcept;
[[nodiscard]] std::string_view TutName(TUT tut) noexcept;
[[nodiscard]] SHOPITEM ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE type) noexcept;

// A reward or an offer: what, how many, and for how many coins.
struct ConfigItemShopData {
    SHOPITEM shopItemType = SHOPITEM::COIN;
    int countItem = 0;
    int price = 0;
};

// Persisted keys.
namespace keys {
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kCurrLevel = "CURR_LEVEL";
inline constexpr std::string_view kLevelStar = "levelStar";
inline constexpr std::string_view kChestCountStar = "chest_countStar";
inline constexpr std::string_view kSpinLastTime = "spin_lastTime";
inline constexpr std::string_view kPiggyBank = "piggyBank";
inline constexpr std::string_view kRate = "rate";
inline constexpr std::string_view kDailyFreeCoin = "daily_freecoin";
inline constexpr std::string_view kDailyVideoCoin = "daily_videocoin";
inline constexpr std::string_view kDailyVideoCoinCount = "daily_videocoin_count";
inline constexpr std::string_view kDailyFreeRevive = "daily_freerevive";
// "tut_1" ... "tut_4".
[[nodiscard]] std::string TutKey(int index);
}  // namespace keys

class Config {
  public:
    // --- In-memory state (reset by ResetForTesting) ---
    static inline THEME_TYPE currTheme = THEME_TYPE::Fruits_Edit;
    static inline std::vector<START_MOVE_TYPE> listStartMoveType;
    static inline GAME_STATE gameState = GAME_STATE::START;
    static inline int currCoin = 100;
    static inline bool isSound = true;
    static inline bool isMusic = true;
    static inline int currPiggyBankCoin = 0;
    static inline std::map<int, int> currDic_LevelStars;
    static inline bool isSelectLevel = false;
    static inline int currSelectLevel = 1;
    static inline int currLevel = 1;
    static inline bool isShowTut2 = false;
    static inline bool isShowTut3 = false;
    static inline bool isShowTut4 = false;
    static inline int countShowFreeItem = 0;

    // --- Constants ---
    static constexpr int SPIN_PRICE = 150;
    static constexpr int ADD_PIGGYBANK_COIN = 5;
    static constexpr int PIGGYBANK_COIN_MAX = 2000;
    static constexpr int CHEST_STAR_MAX = 15;
    static constexpr float AUTO_TIME_TO_SUGGEST_SHUFFLE = 10.0f;
    static constexpr int COIN_PRICE_ITEM = 100;
    static constexpr int DAILY_VIDEOCOIN_COUNT = 10;
    static constexpr int STARS_MAX_TOTAL = 3000;

    // --- Events ---
    static inline MulticastEvent<int> OnChangeCoin;
    static inline MulticastEvent<> OnChangeSpin_LastTime;
    static inline MulticastEvent<> OnChange_PiggyBank_Coin;

    // Reads every persisted setting into memory (what the loading scene does).
    static void LoadAll();
    // LoadAll once per process, for scenes entered without the loading scene.
    static void EnsureLoaded();
    // Defaults in memory, listeners dropped, "loaded" forgotten; the store is left alone.
    static void ResetForTesting();

    // --- Coins ---
    [[nodiscard]] static int GetCoin();
    static void SetCoin(int coins);

    // --- Help-item stocks ---
    [[nodiscard]] static int GetCount_ItemHelp(ITEMHELP_TYPE type);
    static void SetCount_ItemHelp(ITEMHELP_TYPE type, int count);
    // Grants a reward or a bought item: coins or a stock grows by countItem.
    static void BuySucces_ItemShop(const ConfigItemShopData& data);

    // --- Sound and music ---
    static bool GetSound();
    static bool GetMusic();
    static void SetSound(bool on);
    static void SetMusic(bool on);

    // --- Level progress ---
    // Reads "CURR_LEVEL" (default 1) into currLevel, kept within 1..kLevelCount.
    static int GetCurrLevel();
    // Stores n only when it is above currLevel (the highest unlocked level only grows).
    static void SetCurrLevel(int level);
    // The level "Play" starts with: "CURR_LEVEL" read with default 0, kept within 0..1000.
    [[nodiscard]] static int ReadPlayLevel();

    // --- Stars per level ("levelStar") ---
    static void GetLevelStar();
    [[nodiscard]] static int LevelStar(int level);
    // Keeps the better of the stored and the new star count.
    static void SetLevelStar(int level, int star);
    [[nodiscard]] static int GetCountStars();
    [[nodiscard]] static int GetChestCountStar();
    // Stores min(count, CHEST_STAR_MAX), never below 0.
    static void SetChestCountStar(int count);

    // --- Spin, piggy bank ---
    [[nodiscard]] static std::int64_t GetSpin_LastTime();
    static void SetSpin_LastTime();
    [[nodiscard]] static int GetPiggyBank();
    static void SetPiggyBank(int coins);
    // One triple's share: +ADD_PIGGYBANK_COIN while the counter is at most the maximum.
    static void AddPiggyBank_Triple();

    // --- Tutorials, rating ---
    [[nodiscard]] static bool GetTut(int index);
    static void SetTut(int index);
    [[nodiscard]] static bool CheckTutorial_1(int level);
    [[nodiscard]] static bool CheckTutorial_2(int level);
    [[nodiscard]] static bool CheckTutorial_3(int level);
    [[nodiscard]] static bool CheckTutorial_4(int level);
    [[nodiscard]] static bool GetTut_Finished(TUT tut);
    static void SetTut_Finished(TUT tut);
    [[nodiscard]] static bool GetRate();
    static void SetRate();

    // --- Daily entries (day codes) ---
    [[nodiscard]] static int GetDaily(std::string_view key);
    static void SetDaily(std::string_view key);
    // True when today's day code is greater than the one stored under key.
    [[nodiscard]] static bool IsDailyAvailable(std::string_view key);
    [[nodiscard]] static int GetDaily_VideoCoinCount();
    static void SetDaily_VideoCoinCount(int count);
    static void SetDaily_FreeRevive();
    [[nodiscard]] static bool CheckDaily_FreeRevive() { return true; }

    // --- Time ---
    // Whole seconds from 1 January 2020 00:00 UTC to now.
    [[nodiscard]] static std::int64_t GetTimeStamp();
    // Local year × 10000 + local day of the year.
    [[nodiscard]] static int GetCurrDayTime();
    // "hh:mm:ss".
    [[nodiscard]] static std::string FormatTime(std::int64_t seconds);
    // Replaces the wall clock (seconds since 1970, UTC) in tests; empty restores it.
    static inline std::function<std::int64_t()> clockForTesting;

  private:
    static inline bool loaded_ = false;
};

}  // namespace tilematch
