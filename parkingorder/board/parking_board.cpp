/*
 * Plays the board rules on two parallel vectors indexed by zone: zones_ holds colours and roads
 * and is fixed once FromLevel has built it, while cars_ changes with each move. Drive relies on
 * CanDrive, which looks up the empty zone and its roads. StateKey and SetState pack and restore
 * cars_ alone, so a key only makes sense on a board of the same level.
 */
#include "parkingorder/board/parking_board.h"

#include <algorithm>

namespace parkingorder {

namespace {
void AddLink(Zone& zone, int target) {
    if (std::find(zone.listConnect.begin(), zone.listConnect.end(), target) ==
        zone.listConnect.end()) {
        zone.listConnect.push_back(target);
    }
}
}  // namespace

ParkingBoard ParkingBoard::FromLevel(const LevelFile& level) {
    ParkingBoard board;
    const int count = static_cast<int>(level.zones.size());
    // Both vectors get their full size before the loop, because a link from zone 0 to zone 5
    // writes into zone 5 before the loop reaches it.
    board.zones_.resize(count);
    board.cars_.resize(count, ZoneColor::None);
    for (int i = 0; i < count; ++i) {
        board.zones_[i].zoneColor = zone(i);
        board.cars_[i] = ColorOfTemplate(getCar(level.zones[i].car));
        for (int a : level.zones[i].links) {
            AddLink(board.zones_[i], a);
            AddLink(board.zones_[a], i);
        }
    }
    return board;
}

int ParkingBoard::EmptyZone() const noexcept {
    for (int i = 0; i < zoneCount(); ++i) {
        if (cars_[i] == ZoneColor::None) {
            return i;
        }
    }
    return 0;
}

bool ParkingBoard::AreJoined(int a, int b) const {
    const auto& links = zones_.at(a).listConnect;
    return std::find(links.begin(), links.end(), b) != links.end();
}

bool ParkingBoard::CanDrive(int from) const {
    if (from < 0 || from >= zoneCount() || cars_[from] == ZoneColor::None) {
        return false;
    }
    const int empty = EmptyZone();
    // EmptyZone answers 0 on a full board too, so the zone is tested again before it is taken as
    // free.
    return cars_[empty] == ZoneColor::None && AreJoined(empty, from);
}

int ParkingBoard::Drive(int from) {
    if (!CanDrive(from)) {
        return -1;
    }
    const int empty = EmptyZone();
    cars_[empty] = cars_[from];
    cars_[from] = ZoneColor::None;
    return empty;
}

bool ParkingBoard::IsParked(int zoneIndex) const {
    // The None test keeps a vacant plain zone, whose colour is also None, from counting as parked.
    return cars_.at(zoneIndex) != ZoneColor::None &&
           cars_[zoneIndex] == zones_[zoneIndex].zoneColor;
}

bool ParkingBoard::IsSolved() const {
    for (int i = 0; i < zoneCount(); ++i) {
        // A car in a plain zone is never parked, so it keeps the board unsolved.
        if (cars_[i] != ZoneColor::None && !IsParked(i)) {
            return false;
        }
    }
    return true;
}

std::uint32_t ParkingBoard::StateKey() const noexcept {
    std::uint32_t key = 0;
    // Runs from the last zone down so that zone 0 ends in the lowest three bits. Red, None, Blue
    // in zones 0..2 gives 1, then 8, then 66. Ten zones use 30 of the 32 bits.
    for (int i = zoneCount() - 1; i >= 0; --i) {
        key = key << 3 | static_cast<std::uint32_t>(cars_[i]);
    }
    return key;
}

void ParkingBoard::SetState(std::uint32_t key) {
    for (int i = 0; i < zoneCount(); ++i) {
        cars_[i] = static_cast<ZoneColor>(key & 7u);
        key >>= 3;
    }
}

}  // namespace parkingorder
