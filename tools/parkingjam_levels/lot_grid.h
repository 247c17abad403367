#pragma once

// The grid of square cells the level tool lays levels out on, and placing templates on it.

#include <array>
#include <cstdint>
#include <vector>

#include "parkingjam/model/level_data.h"
#include "parkingjam/model/lot_geometry.h"

namespace parkingjam::levels {

// Deterministic on every platform (the standard distributions are not).
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<unsigned>(n)); }

  private:
    std::uint64_t state_;
};

// Yaw of the four facings: +z, +x, -z, -x.
inline constexpr std::array<float, 4> kYaws{0.0f, 90.0f, 180.0f, 270.0f};

// The rows of cells under the walkway, which stay free in every level.
inline constexpr int kWalkwayRows = static_cast<int>(kWalkwayDepth / kCellSize + 0.5f);

// A block of grid cells, from its -x/-z cell.
struct CellBlock {
    int i, j, across, deep;
};

class CellGrid {
  public:
    CellGrid(int across, int deep, int reservedRows)
        : across_(across), deep_(deep), used_(static_cast<size_t>(across * deep), false) {
        for (int j = 0; j < reservedRows; ++j) {
            for (int i = 0; i < across; ++i) {
                used_[Cell(i, j)] = true;
            }
        }
    }
    [[nodiscard]] bool Fits(const CellBlock& b) const {
        if (b.i < 0 || b.j < 0 || b.i + b.across > across_ || b.j + b.deep > deep_) {
            return false;
        }
        for (int j = b.j; j < b.j + b.deep; ++j) {
            for (int i = b.i; i < b.i + b.across; ++i) {
                if (used_[Cell(i, j)]) {
                    return false;
                }
            }
        }
        return true;
    }
    void Take(const CellBlock& b, bool used = true) {
        for (int j = b.j; j < b.j + b.deep; ++j) {
            for (int i = b.i; i < b.i + b.across; ++i) {
                used_[Cell(i, j)] = used;
            }
        }
    }
    [[nodiscard]] int across() const { return across_; }
    [[nodiscard]] int deep() const { return deep_; }

  private:
    [[nodiscard]] size_t Cell(int i, int j) const { return static_cast<size_t>(j * across_ + i); }
    int across_, deep_;
    std::vector<bool> used_;
};

// The centre of a block in the world, metres, on whole centimetres.
glm::vec3 BlockCentre(const CellBlock& b, const LotGeometry& lot);

// Vehicle template `templateIndex` facing kYaws[facing] on the cells from `at` (its i, j), centred
// on them; false when they are not free.
bool PlaceVehicle(int templateIndex, int facing, const CellBlock& at, CellGrid& grid,
                  const LotGeometry& lot, LevelData& level);
// A barrier at scale 1 on `block`, turned a quarter when `turned`; false when not free.
bool PlaceBarrier(int templateIndex, bool turned, const CellBlock& block, CellGrid& grid,
                  const LotGeometry& lot, LevelData& level);

}  // namespace parkingjam::levels
