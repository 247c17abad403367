# The scene side of the tile-bar variant, built into the tilematch library (it uses the game's
# pictures and interface style). Paths are relative to tilematch/.
set(TILEBAR_SCENE_SOURCES
  tilebar/check_tile_map.cpp
  tilebar/floor.cpp
  tilebar/game_manager_tavrel.cpp
  tilebar/level_controller.cpp
  tilebar/tile.cpp
  tilebar/tile_pictures.cpp
  tilebar/tilebar_level_template.cpp
  tilebar/tilebar_scene.cpp
)
