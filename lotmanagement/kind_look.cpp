/*
 * Chooses the colour and mark that let a car be matched to its bay. Cars are translated to the
 * destination kind they belong to and looked up there, so both sides share one look. Only simple
 * cars get a look of their own, with no mark.
 */
#include "lotmanagement/kind_look.h"

#include <array>

namespace lotmanagement {

namespace {

using platform::Color;

// Fifteen numbered colours far enough apart to tell neighbours in a row of bays.
constexpr std::array<uint32_t, kNumberedKinds> kNumbered{
    0xE03131, 0x1971C2, 0x2F9E44, 0xF08C00, 0x9C36B5, 0x0C8599, 0xD6336C, 0x5C940D,
    0x3B5BDB, 0xE8590C, 0x862E9C, 0x087F5B, 0xC2255C, 0x1864AB, 0x99682C};

// Light backgrounds replace the default white mark colour to stay readable.
KindLook Special(Destinationtype kind) {
    switch (kind) {
        case Destinationtype::PetrolPump:
            return {Color::Hex(0xFF922B), "FUEL"};
        case Destinationtype::PowerPump:
            return {Color::Hex(0x20C997), "\u26A1"};
        case Destinationtype::DisableSection:
            return {Color::Hex(0x228BE6), "\u267F"};
        case Destinationtype::TaxiSection:
            return {Color::Hex(0xFCC419), "TAXI", Color::Hex(0x212529)};
        case Destinationtype::AmbulanceSection:
            return {Color::Hex(0xF8F9FA), "\u271A", Color::Hex(0xE03131)};
        default:
            return {Color::Hex(0xADB5BD), ""};
    }
}

}  // namespace

KindLook LookOf(Destinationtype kind) {
    if (IsNumbered(kind)) {
        return {Color::Hex(kNumbered[static_cast<size_t>(kind)]),
                std::to_string(PointNumber(kind))};
    }
    return Special(kind);
}

KindLook LookOf(Cartype car) {
    if (IsNumbered(car)) {
        // Numbered car values run one ahead of destination values: car 3 becomes destination 2 and
        // takes the third colour, 0x2F9E44.
        return LookOf(static_cast<Destinationtype>(static_cast<int>(car) - 1));
    }
    if (car == Cartype::simple) {
        return {Color::Hex(0xDEE2E6), ""};
    }
    return Special(SectionFor(car));
}

}  // namespace lotmanagement
