/*
 * Decides which parking point a car may use and gives the kinds their names. Special cars go
 * through SectionFor, numbered ones are matched by arithmetic on the enum values, so the enum
 * order and the two name tables have to change together.
 */
#include "lotmanagement/model/lot_types.h"

#include <array>

namespace lotmanagement {
namespace {

constexpr std::array<std::string_view, 21> kCarNames = {
    "simple",     "NumOne",     "NumTwo",    "NumThree", "NumFour",    "NumFive",   "NumSix",
    "NumSeven",   "NumEight",   "NumNine",   "NumTen",   "NumEleven",  "NumTwelve", "NumThirteen",
    "NumForteen", "NumFifteen", "PetrolCar", "PowerCar", "DisableCar", "TaxiCar",   "AmbulanceCar"};

// Shifted by one against the enum, whose None is -1, so None sits at index 0.
constexpr std::array<std::string_view, 21> kPointNames = {
    "None",           "NumOne",      "NumTwo",          "NumThree",   "NumFour",    "NumFive",
    "NumSix",         "NumSeven",    "NumEight",        "NumNine",    "NumTen",     "NumEleven",
    "NumTwelve",      "NumThirteen", "NumForteen",      "NumFifteen", "PetrolPump", "PowerPump",
    "DisableSection", "TaxiSection", "AmbulanceSection"};

}  // namespace

Destinationtype SectionFor(Cartype car) noexcept {
    switch (car) {
        case Cartype::PetrolCar:
            return Destinationtype::PetrolPump;
        case Cartype::PowerCar:
            return Destinationtype::PowerPump;
        case Cartype::DisableCar:
            return Destinationtype::DisableSection;
        case Cartype::TaxiCar:
            return Destinationtype::TaxiSection;
        case Cartype::AmbulanceCar:
            return Destinationtype::AmbulanceSection;
        default:
            return Destinationtype::None;
    }
}

bool PointAccepts(Cartype car, Destinationtype kind, Destinationtype secondaryKind) noexcept {
    if (car == Cartype::simple) {
        return true;
    }
    if (IsNumbered(car)) {
        // Point kinds lie one below car kinds: NumThree is car 3 and point 2.
        return static_cast<int>(kind) == static_cast<int>(car) - 1;
    }
    const Destinationtype section = SectionFor(car);
    // Without the None test, an unlisted car value would match a point that has no special kind.
    return section != Destinationtype::None && secondaryKind == section;
}

std::string_view NameOf(Cartype car) noexcept {
    // A negative value becomes a huge unsigned index and ends up as "unknown".
    const auto index = static_cast<std::size_t>(car);
    return index < kCarNames.size() ? kCarNames[index] : "unknown";
}

std::string_view NameOf(Destinationtype kind) noexcept {
    const auto index = static_cast<std::size_t>(static_cast<int>(kind) + 1);
    return index < kPointNames.size() ? kPointNames[index] : "unknown";
}

}  // namespace lotmanagement
