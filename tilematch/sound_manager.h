#pragma once

#include <string_view>

#include "shell/singleton_persistent.h"

namespace tilematch {

// The game's sound service: one persistent behaviour with one audio source; every operation
// plays its clip once on that source, and only while sound is switched on (Config::isSound).
// The static operations create the service on first use.
class SoundManager final : public SingletonPersistent<SoundManager> {
  public:
    static void PlaySound_BlockClick() { Play("block_click"); }
    static void PlaySound_Wind() { Play("sfx_wind"); }
    static void PlaySound_BlockMoveFinish() { Play("blockMoveFinish"); }
    static void PlaySound_FreeBlock() { Play("free_block"); }
    static void PlaySound_NoMoreMove() { Play("no_more_move"); }
    static void PlaySound_Clear() { Play("blockClear"); }
    static void PlaySound_ShowBoard() { Play("showBoard"); }
    static void PlaySound_ShowView() { Play("showView"); }
    static void PlaySound_GameOver() { Play("game_over"); }
    static void PlaySound_Popup() { Play("sfx_popup"); }
    static void PlaySound_Click() { Play("click2"); }
    static void PlaySound_HideView() { Play("hideView"); }
    static void PlaySound_Notification() { Play("notification"); }
    static void PlaySound_Spin() { Play("spin"); }
    static void PlaySound_Reward() { Play("reward"); }
    static void PlaySound_Cash() { Play("blockCash"); }
    static void PlaySound_Gold() { Play("gold"); }
    static void PlaySound_WinStarPop() { Play("winstarPop"); }
    static void PlaySound_Win() { Play("win"); }
    static void PlaySound_Voice() { Play("voice"); }
    static void PlaySound_Horeo() { Play("horeo"); }
    static void PlaySound_PhaoGiay() { Play("phaogiay"); }

    // The built-in clip that stands for a clip of the game's sound table.
    [[nodiscard]] static std::string_view BuiltInClipFor(std::string_view clip);

  protected:
    void OnSingletonCreate() override;

  private:
    static void Play(std::string_view clip);
};

}  // namespace tilematch
