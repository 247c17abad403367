/*
 * Moves the game's settings and progress between the static fields of Config and the Prefs
 * key-value store. Bounded numbers are read through ReadRanged and written through WriteInt, which
 * saves at once. Coins, piggy bank, level and stars also have in-memory copies, which LoadAll
 * fills. SetCurrLevel, SetLevelStar and AddPiggyBank_Triple start from those copies, so LoadAll or
 * EnsureLoaded has to run before them, or they work from defaults instead of the saved progress.
 * Setters with a change event raise it last, after the new value is in memory and saved.
 */
#include "tilematch/config.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/core/bounded_json.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"

namespace tilematch {
namespace {

using platform::Prefs;

// Two full balances still fit in an int: 999,999,999 + 999,999,999 = 1,999,999,998, below
// 2,147,483,647. That leaves BuySucces_ItemShop room to add a reward before SetCoin clamps the
// sum.
constexpr int kCoinMax = 999'999'999;
constexpr int kStockMax = 99'999;
constexpr int kStarMax = 3;
// 18,262 days of 86,400 seconds: 50 years of 365 days plus 12 leap days.
constexpr std::int64_t kSecondsFrom1970To2020 = 1'577'836'800;

// Reads an int key and keeps it within [lo, hi], warning about a stored value outside.
int ReadRanged(std::string_view key, int fallback, int lo, int hi) {
    // Only the returned value is corrected. The store keeps the outside value until a setter
    // overwrites it, so each read until then warns again.
    const int stored = Prefs::GetInt(key, fallback);
    const int kept = std::clamp(stored, lo, hi);
    if (kept != stored) {
        platform::LogWarning("Tile Match: stored \"" + std::string(key) + "\" of " +
                             std::to_string(stored) + " is outside " + std::to_string(lo) + ".." +
                             std::to_string(hi) + "; using " + std::to_string(kept));
    }
    return kept;
}

void WriteInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

// Applies only while the stock's key is missing; a stock that was used up is stored as 0 and stays
// 0.
int StockDefault(ITEMHELP_TYPE type) {
    return type == ITEMHELP_TYPE::UNDO ? 3 : 4;
}

// "<level>_<star>" with both parts plain decimal integers in range; false otherwise.
bool ParseLevelStarEntry(const std::string& entry, int& level, int& star) {
    const std::size_t bar = entry.find('_');
    // Rejects an empty part on either side ("_3", "12_") before the text is split.
    if (bar == std::string::npos || bar == 0 || bar + 1 >= entry.size() || entry.size() > 16) {
        return false;
    }
    auto digits = [](std::string_view text, int& out) {
        // Seven digits reach at most 9,999,999, so the sum below cannot overflow an int.
        if (text.empty() || text.size() > 7) {
            return false;
        }
        out = 0;
        for (const char c : text) {
            if (c < '0' || c > '9') {
                return false;
            }
            out = out * 10 + (c - '0');
        }
        return true;
    };
    const std::string_view text(entry);
    // No sign passes the digit check, so star needs only an upper bound. A second underscore, as
    // in "12_3_1", fails there too. On failure level and star may already be changed, so the
    // caller must not use them.
    return digits(text.substr(0, bar), level) && digits(text.substr(bar + 1), star) && level >= 1 &&
           level <= kLevelCount && star <= kStarMax;
}

std::int64_t NowSeconds1970() {
    if (Config::clockForTesting) {
        return Config::clockForTesting();
    }
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string_view ThemeName(THEME_TYPE theme) noexcept {
    switch (theme) {
        case THEME_TYPE::fruits:
            return "fruits";
        case THEME_TYPE::Fruits_Edit:
            return "Fruits_Edit";
        case THEME_TYPE::test:
            return "test";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "Fruits_Edit";
}

std::string_view ItemHelpName(ITEMHELP_TYPE type) noexcept {
    switch (type) {
        case ITEMHELP_TYPE::UNDO:
            return "UNDO";
        case ITEMHELP_TYPE::SUGGEST:
            return "SUGGEST";
        case ITEMHELP_TYPE::SHUFFLE:
            return "SHUFFLE";
    }
    return "UNDO";
}

// The text doubles as the store key of GetTut_Finished and SetTut_Finished, so changing it would
// forget finished tutorials.
std::string_view TutName(TUT tut) noexcept {
    return tut == TUT::TUT_NEXTLEVEL_LEVEL1 ? "TUT_NEXTLEVEL_LEVEL1" : "TUT_TOUCHSPIN_LEVEL5";
}

// COIN takes 0 in SHOPITEM, so each help item sits one higher there than in ITEMHELP_TYPE: SUGGEST
// is 1 here and 2 in the shop.
SHOPITEM ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE type) noexcept {
    switch (type) {
        case ITEMHELP_TYPE::UNDO:
            return SHOPITEM::UNDO;
        case ITEMHELP_TYPE::SUGGEST:
            return SHOPITEM::SUGGEST;
        case ITEMHELP_TYPE::SHUFFLE:
            return SHOPITEM::SHUFFLE;
    }
    return SHOPITEM::UNDO;
}

std::string keys::TutKey(int index) {
    return "tut_" + std::to_string(index);
}

// --- Loading ---

void Config::LoadAll() {
    // GetSound, GetMusic, GetCurrLevel and GetLevelStar fill their fields themselves; GetCoin and
    // GetPiggyBank only return a value, so it is assigned here. No change event is raised.
    GetSound();
    GetMusic();
    currCoin = GetCoin();
    GetCurrLevel();
    currPiggyBankCoin = GetPiggyBank();
    GetLevelStar();
    loaded_ = true;
}

void Config::EnsureLoaded() {
    if (!loaded_) {
        LoadAll();
    }
}

// The values repeat the initialisers in the header, so a new field or a changed default has to be
// entered in both places.
void Config::ResetForTesting() {
    currTheme = THEME_TYPE::Fruits_Edit;
    listStartMoveType.clear();
    gameState = GAME_STATE::START;
    currCoin = 100;
    isSound = true;
    isMusic = true;
    currPiggyBankCoin = 0;
    currDic_LevelStars.clear();
    isSelectLevel = false;
    currSelectLevel = 1;
    currLevel = 1;
    isShowTut2 = isShowTut3 = isShowTut4 = false;
    countShowFreeItem = 0;
    OnChangeCoin = {};
    OnChangeSpin_LastTime = {};
    OnChange_PiggyBank_Coin = {};
    clockForTesting = {};
    loaded_ = false;
}

// --- Coins and stocks ---

int Config::GetCoin() {
    return ReadRanged(keys::kCoin, 100, 0, kCoinMax);
}

// The event is raised even when the balance stays the same, and it carries the clamped value:
// SetCoin(-20) stores and reports 0.
void Config::SetCoin(int coins) {
    currCoin = std::clamp(coins, 0, kCoinMax);
    WriteInt(keys::kCoin, currCoin);
    OnChangeCoin.Raise(currCoin);
}

int Config::GetCount_ItemHelp(ITEMHELP_TYPE type) {
    return ReadRanged(ItemHelpName(type), StockDefault(type), 0, kStockMax);
}

void Config::SetCount_ItemHelp(ITEMHELP_TYPE type, int count) {
    WriteInt(ItemHelpName(type), std::clamp(count, 0, kStockMax));
}

// Only adds the goods. data.price is not read, so charging for a purchase is up to the caller.
void Config::BuySucces_ItemShop(const ConfigItemShopData& data) {
    switch (data.shopItemType) {
        case SHOPITEM::COIN:
            SetCoin(GetCoin() + data.countItem);
            return;
        case SHOPITEM::UNDO:
        case SHOPITEM::SUGGEST:
        case SHOPITEM::SHUFFLE: {
            // Undoes the shift of ConvertItemHelpTypeToShopItem: SHUFFLE is 3 in the shop and 2 as
            // a help item.
            const auto type = static_cast<ITEMHELP_TYPE>(static_cast<int>(data.shopItemType) - 1);
            SetCount_ItemHelp(type, GetCount_ItemHelp(type) + data.countItem);
            return;
        }
    }
}

// --- Sound and music ---

bool Config::GetSound() {
    // A missing key means on; a stored value other than 1 means off.
    isSound = Prefs::GetInt(keys::kSound, 1) == 1;
    return isSound;
}

bool Config::GetMusic() {
    isMusic = Prefs::GetInt(keys::kMusic, 1) == 1;
    return isMusic;
}

void Config::SetSound(bool on) {
    isSound = on;
    WriteInt(keys::kSound, on ? 1 : 0);
}

void Config::SetMusic(bool on) {
    isMusic = on;
    WriteInt(keys::kMusic, on ? 1 : 0);
}

// --- Levels ---

int Config::GetCurrLevel() {
    currLevel = ReadRanged(keys::kCurrLevel, 1, 1, kLevelCount);
    return currLevel;
}

void Config::SetCurrLevel(int level) {
    // With currLevel at 12, a call with 9 changes nothing and a call with 13 is stored.
    if (level > currLevel) {
        currLevel = std::min(level, kLevelCount);
        WriteInt(keys::kCurrLevel, currLevel);
    }
}

// Differs from GetCurrLevel in that 0 is allowed, so a store without the key gives 0 here and 1
// there. currLevel is left alone.
int Config::ReadPlayLevel() {
    return ReadRanged(keys::kCurrLevel, 0, 0, kLevelCount);
}

void Config::GetLevelStar() {
    // Cleared first, so a missing or unreadable list leaves no stars from an earlier load.
    currDic_LevelStars.clear();
    if (!Prefs::HasKey(keys::kLevelStar)) {
        return;
    }
    const std::string text = Prefs::GetString(keys::kLevelStar, "");
    const platform::JsonReadResult read = platform::ReadBoundedJson(text, {64u << 10, 2});
    if (!read || !read.value.is_array()) {
        platform::LogWarning("Tile Match: stored \"levelStar\" is not a list of level stars (" +
                             (read ? platform::JsonExcerpt(read.value) : read.problem) +
                             "); starting with no stars");
        return;
    }
    int skipped = 0;
    for (const auto& entry : read.value) {
        int level = 0;
        int star = 0;
        if (entry.is_string() && ParseLevelStarEntry(entry.get<std::string>(), level, star)) {
            // A level listed twice keeps its best count: "5_3" and "5_1" give 3 in either order.
            currDic_LevelStars[level] = std::max(currDic_LevelStars[level], star);
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        platform::LogWarning("Tile Match: stored \"levelStar\" has " + std::to_string(skipped) +
                             " entries that are not <level>_<stars>; they are left out");
    }
}

// Uses find because operator[] would insert the level with 0 stars, and SetLevelStar would then
// save that entry.
int Config::LevelStar(int level) {
    const auto found = currDic_LevelStars.find(level);
    return found == currDic_LevelStars.end() ? 0 : found->second;
}

void Config::SetLevelStar(int level, int star) {
    if (level < 1 || level > kLevelCount) {
        return;
    }
    int& best = currDic_LevelStars[level];
    // A new level starts at 0 through operator[], and a worse replay changes nothing: 3 stars
    // followed by 1 stays 3.
    best = std::max(best, std::clamp(star, 0, kStarMax));
    // The whole list is rebuilt from memory in level order, for example ["1_3","2_2"], replacing
    // the stored one.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [lv, st] : currDic_LevelStars) {
        list.push_back(std::to_string(lv) + "_" + std::to_string(st));
    }
    Prefs::SetString(keys::kLevelStar, list.dump());
    Prefs::Save();
}

int Config::GetCountStars() {
    int total = 0;
    for (const auto& entry : currDic_LevelStars) {
        total += entry.second;
    }
    return total;
}

int Config::GetChestCountStar() {
    return ReadRanged(keys::kChestCountStar, 0, 0, CHEST_STAR_MAX);
}

void Config::SetChestCountStar(int count) {
    WriteInt(keys::kChestCountStar, std::clamp(count, 0, CHEST_STAR_MAX));
}

// --- Spin and piggy bank ---

std::int64_t Config::GetSpin_LastTime() {
    const std::string text = Prefs::GetString(keys::kSpinLastTime, "0");
    std::int64_t value = 0;
    // Eighteen digits fit in 64 bits. Once ok turns false it stays false, and value stays 0.
    bool ok = !text.empty() && text.size() <= 18;
    for (const char c : text) {
        ok = ok && c >= '0' && c <= '9';
        value = ok ? value * 10 + (c - '0') : 0;
    }
    if (!ok) {
        platform::LogWarning(
            "Tile Match: stored \"spin_lastTime\" is not a number of seconds; "
            "using 0");
        return 0;
    }
    // A stored time later than now, as after the clock was set back, counts as now, so the time
    // since the last spin is not negative.
    return std::min(value, GetTimeStamp());
}

void Config::SetSpin_LastTime() {
    Prefs::SetString(keys::kSpinLastTime, std::to_string(GetTimeStamp()));
    Prefs::Save();
    OnChangeSpin_LastTime.Raise();
}

int Config::GetPiggyBank() {
    // The range ends at 2005, not 2000, because AddPiggyBank_Triple still adds 5 at exactly 2000.
    return ReadRanged(keys::kPiggyBank, 0, 0, PIGGYBANK_COIN_MAX + ADD_PIGGYBANK_COIN);
}

void Config::SetPiggyBank(int coins) {
    currPiggyBankCoin = std::clamp(coins, 0, PIGGYBANK_COIN_MAX + ADD_PIGGYBANK_COIN);
    WriteInt(keys::kPiggyBank, currPiggyBankCoin);
    OnChange_PiggyBank_Coin.Raise();
}

void Config::AddPiggyBank_Triple() {
    if (currPiggyBankCoin <= PIGGYBANK_COIN_MAX) {
        SetPiggyBank(currPiggyBankCoin + ADD_PIGGYBANK_COIN);
    }
}

// --- Tutorials and rating ---

bool Config::GetTut(int index) {
    // Tutorial 2 counts as done while its key is missing, so CheckTutorial_2 is false on a fresh
    // store.
    return Prefs::GetInt(keys::TutKey(index), index == 2 ? 1 : 0) == 1;
}

void Config::SetTut(int index) {
    WriteInt(keys::TutKey(index), 1);
}

bool Config::CheckTutorial_1(int level) {
    return level == 1 && !GetTut(1);
}
bool Config::CheckTutorial_2(int level) {
    return level == 2 && !GetTut(2);
}
bool Config::CheckTutorial_3(int level) {
    return level == 3 && !GetTut(3);
}
bool Config::CheckTutorial_4(int level) {
    return level == 4 && !GetTut(4);
}

bool Config::GetTut_Finished(TUT tut) {
    return Prefs::GetInt(TutName(tut), 0) == 1;
}

void Config::SetTut_Finished(TUT tut) {
    WriteInt(TutName(tut), 1);
}

bool Config::GetRate() {
    return Prefs::GetInt(keys::kRate, 0) == 1;
}

void Config::SetRate() {
    WriteInt(keys::kRate, 1);
}

// --- Daily entries ---

int Config::GetDaily(std::string_view key) {
    // A missing key reads as 0, which is below a present-day day code, so an unused entry is
    // available.
    return Prefs::GetInt(key, 0);
}

void Config::SetDaily(std::string_view key) {
    WriteInt(key, GetCurrDayTime());
}

bool Config::IsDailyAvailable(std::string_view key) {
    // Strictly greater, so an entry used today stays closed until the next local day, and also if
    // the clock goes back.
    return GetCurrDayTime() > GetDaily(key);
}

// A missing key gives the full allowance; the count itself holds no date.
int Config::GetDaily_VideoCoinCount() {
    return ReadRanged(keys::kDailyVideoCoinCount, DAILY_VIDEOCOIN_COUNT, 0, DAILY_VIDEOCOIN_COUNT);
}

void Config::SetDaily_VideoCoinCount(int count) {
    WriteInt(keys::kDailyVideoCoinCount, std::clamp(count, 0, DAILY_VIDEOCOIN_COUNT));
}

void Config::SetDaily_FreeRevive() {
    SetDaily(keys::kDailyFreeRevive);
}

// --- Time ---

std::int64_t Config::GetTimeStamp() {
    // A clock set before 2020 gives 0 instead of a negative time.
    return std::max<std::int64_t>(0, NowSeconds1970() - kSecondsFrom1970To2020);
}

int Config::GetCurrDayTime() {
    const std::time_t now = static_cast<std::time_t>(NowSeconds1970());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_yday from 0, so 1 March 2024 gives 20240061. The day stays
    // below 10,000, which keeps codes rising over New Year: 20230365, then 20240001.
    return (local.tm_year + 1900) * 10000 + local.tm_yday + 1;
}

std::string Config::FormatTime(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    char text[32];
    // Hours do not wrap into days: 3725 gives 01:02:05 and 360000 gives 100:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace tilematch
