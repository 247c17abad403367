# The screens side of Tile Match: the sound service, toasts, the level-end, pause and rate
# screens, and (later) the loading and menu scenes. Paths are relative to tilematch/.
set(TILEMATCH_SCREEN_SOURCES
  music_manager.cpp
  notification_popup.cpp
  sound_manager.cpp
  screens/glyph.cpp
  screens/level_end_screens.cpp
  screens/lose_popup.cpp
  screens/pause_popup.cpp
  screens/popup_parts.cpp
  screens/rate_popup.cpp
  screens/rewarded_video.cpp
  screens/screen_widgets.cpp
  screens/tile_match_style.cpp
  screens/win_popup.cpp
)
