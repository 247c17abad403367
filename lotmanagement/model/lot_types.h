#pragma once

#include <cstdint>
#include <string_view>

// The kinds and states of Lot Management: cars, parking points, car cycle, stand and point
// states. The numbers are stable (they name kinds in data and logs).
namespace lotmanagement {

enum class Cartype : std::int32_t {
    simple = 0,
    NumOne = 1,
    NumTwo = 2,
    NumThree = 3,
    NumFour = 4,
    NumFive = 5,
    NumSix = 6,
    NumSeven = 7,
    NumEight = 8,
    NumNine = 9,
    NumTen = 10,
    NumEleven = 11,
    NumTwelve = 12,
    NumThirteen = 13,
    NumForteen = 14,
    NumFifteen = 15,
    PetrolCar = 16,
    PowerCar = 17,
    DisableCar = 18,
    TaxiCar = 19,
    AmbulanceCar = 20,
};

// Values 0-14 are the numbered kinds (each one below the car kind of the same name), 15-19 the
// special kinds.
enum class Destinationtype : std::int32_t {
    None = -1,
    NumOne = 0,
    NumTwo = 1,
    NumThree = 2,
    NumFour = 3,
    NumFive = 4,
    NumSix = 5,
    NumSeven = 6,
    NumEight = 7,
    NumNine = 8,
    NumTen = 9,
    NumEleven = 10,
    NumTwelve = 11,
    NumThirteen = 12,
    NumForteen = 13,
    NumFifteen = 14,
    PetrolPump = 15,
    PowerPump = 16,
    DisableSection = 17,
    TaxiSection = 18,
    AmbulanceSection = 19,
};

enum class CarSituationStates : std::int32_t {
    CanMove = 0,
    Movning = 1,
    IsParked = 2,
    IsFreenNow = 3
};

enum class CurrentParkState : std::int32_t { IsFree = 0, IsFilled = 1, NotPurchased = 2 };

inline constexpr int kNumberedKinds = 15;

[[nodiscard]] constexpr bool IsNumbered(Destinationtype kind) noexcept {
    return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kNumberedKinds;
}
[[nodiscard]] constexpr bool IsSpecial(Destinationtype kind) noexcept {
    return static_cast<int>(kind) >= 15 && static_cast<int>(kind) <= 19;
}
[[nodiscard]] constexpr bool IsNumbered(Cartype car) noexcept {
    return static_cast<int>(car) >= 1 && static_cast<int>(car) <= kNumberedKinds;
}
// The number painted on a numbered car or point (1-15), 0 for the others.
[[nodiscard]] constexpr int CarNumber(Cartype car) noexcept {
    return IsNumbered(car) ? static_cast<int>(car) : 0;
}
[[nodiscard]] constexpr int PointNumber(Destinationtype kind) noexcept {
    return IsNumbered(kind) ? static_cast<int>(kind) + 1 : 0;
}
// The numbered car kind that parks on a numbered point of this kind.
[[nodiscard]] constexpr Cartype NumberedCarFor(Destinationtype kind) noexcept {
    return static_cast<Cartype>(static_cast<int>(kind) + 1);
}

// The special point kind that a special car needs, or None for simple and numbered cars.
[[nodiscard]] Destinationtype SectionFor(Cartype car) noexcept;

// Whether a free point of these kinds takes the car: a simple car parks anywhere, a numbered car
// on the point of its number, a special car on a point whose special kind is its section.
[[nodiscard]] bool PointAccepts(Cartype car, Destinationtype kind,
                                Destinationtype secondaryKind) noexcept;

[[nodiscard]] std::string_view NameOf(Cartype car) noexcept;
[[nodiscard]] std::string_view NameOf(Destinationtype kind) noexcept;

}  // namespace lotmanagement
