/*
 * Opens the parking scene with a stored vehicle pack and trail pack and reads the looks back from
 * the vehicles that were spawned. The choice goes into the saved progress before the scene opens,
 * so the tests cover the whole way from the record to the painted parts. Static helpers reduce a
 * vehicle to a look index, a set of paint keys or a trail colour, which the tests compare with the
 * tables in store_catalogue. The cases cover a normal level, a challenge level and stored values
 * outside the catalogue.
 */
#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "shell/progress/store_catalogue.h"
#include "tests/parkingjam/scene/scene_fixture.h"

namespace parkingjam::testing {
namespace {

using platform::Color;
using platform::SceneObject;

// SolutionReplayTest stores asset + 1 as ParkingLevel, so by that rule 3 plays level asset 2.
constexpr int kNormalLevel = 3;

// Packs a colour into one integer, red in the top byte and alpha in the lowest, so that colours
// can be kept in a std::set. Channels must lie in 0..1; each is rounded to the nearest step, so
// opaque red gives 0xFF0000FF.
uint32_t Key(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(v * 255.0f + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

class VehicleLooksTest : public SceneTest {
  protected:
    // Opens a normal level, or challenge level `challenge` (1..10), with this choice stored.
    void OpenWith(int look, int trail, int challenge = 0) {
        // The fixture leaves SaveData::Instance empty, so the record has to be loaded before its
        // fields can be written.
        Tarn_SaveLoad::EnsureProgressLoaded();
        SaveData::Instance->ParkingLevel = kNormalLevel;
        SaveData::Instance->currentVehiclePack = look;
        SaveData::Instance->currentTrailPack = trail;
        Tarn_SaveLoad::SaveProgress();
        // Both fields are written on every call, so a normal level also clears what an earlier
        // challenge left in the shared GameManager.
        GameManager::Instance().isChallangeLevel = challenge > 0;
        GameManager::Instance().CurrentChallangeLevel = challenge;
        OpenScene();
    }

    // Skips children that are already marked destroyed but still listed under their parent; a null
    // parent gives an empty list.
    static std::vector<SceneObject*> LiveChildren(const SceneObject* parent) {
        std::vector<SceneObject*> live;
        for (size_t k = 0; parent && k < parent->childCount(); ++k) {
            if (!parent->child(k)->isDestroyed()) {
                live.push_back(parent->child(k));
            }
        }
        return live;
    }
    // The index of the one body look shown, -1 unless exactly one is.
    static int ShownLook(const MovementScript& v) {
        const SceneObject* looks = v.bodyParent.get();
        int shown = -1;
        for (size_t k = 0; looks && k < looks->childCount(); ++k) {
            if (looks->child(k)->activeInHierarchy()) {
                // A second active child makes the answer ambiguous: with children 2 and 4 active,
                // shown is 2 when 4 is reached, and -1 is returned.
                if (shown >= 0) {
                    return -1;
                }
                shown = static_cast<int>(k);
            }
        }
        return shown;
    }
    // The colours of the shown look's painted parts.
    static std::set<uint32_t> PaintsOf(const MovementScript& v) {
        std::set<uint32_t> paints;
        const int shown = ShownLook(v);
        if (shown < 0) {
            return paints;
        }
        const SceneObject* look = v.bodyParent->child(static_cast<size_t>(shown));
        for (const auto* part : look->GetBehavioursInChildren<platform::MeshRenderer>()) {
            paints.insert(Key(part->color));
        }
        return paints;
    }
    // Searches the direct children for "Body" first and takes "Cab" only when no child has that
    // name, so the order of the children does not matter. Black means neither was found.
    static Color BodyPaintOf(const MovementScript& v) {
        const int shown = ShownLook(v);
        const SceneObject* look = v.bodyParent->child(static_cast<size_t>(shown));
        for (const char* name : {"Body", "Cab"}) {
            for (size_t k = 0; k < look->childCount(); ++k) {
                if (look->child(k)->name() == name) {
                    return look->child(k)->GetBehaviour<platform::MeshRenderer>()->color;
                }
            }
        }
        return Color::Black();
    }
    // The start colour of the one trail left, black unless exactly one is left.
    static Color TrailOf(const MovementScript& v) {
        const auto trails = LiveChildren(v.tyresTrail.get());
        return trails.size() == 1 ? trails[0]->GetBehaviour<platform::ParticleEffect>()->startColor
                                  : Color::Black();
    }
    // The expected trail colour is the catalogue's at alpha 0.8; the comparison is on the colour
    // as a whole, so the alpha has to match too.
    static Color TrailPaint(int j) {
        return store_catalogue::kTrails[static_cast<size_t>(j)].colour.WithAlpha(0.8f);
    }
};

TEST_F(VehicleLooksTest, EveryVehicleOfANormalLevelWearsTheChosenLookAndTrail) {
    struct Case {
        int look;
        int trail;
    };
    // The last two cases use different numbers for look and trail, so mixing up the two fields
    // would show.
    for (const Case c : {Case{0, 0}, Case{3, 4}, Case{5, 2}}) {
        SCOPED_TRACE(c.look);
        OpenWith(c.look, c.trail);
        const auto vehicles = Vehicles();
        // Without vehicles the loop below would check nothing, and the comparison of body paints
        // at the end needs more than one.
        ASSERT_GE(vehicles.size(), 3u);
        std::set<uint32_t> bodies;
        for (const MovementScript* v : vehicles) {
            EXPECT_EQ(ShownLook(*v), c.look) << v->object().name();
            // In a normal level all the looks stay under bodyParent and only the chosen one is
            // active.
            ASSERT_EQ(v->bodyParent->childCount(), store_catalogue::kItems);
            EXPECT_EQ(TrailOf(*v), TrailPaint(c.trail)) << v->object().name();
            bodies.insert(Key(BodyPaintOf(*v)));
            if (c.look > 0) {
                const auto& paint = store_catalogue::kLooks[static_cast<size_t>(c.look)];
                EXPECT_EQ(BodyPaintOf(*v), paint.body) << v->object().name();
                EXPECT_TRUE(PaintsOf(*v).contains(Key(paint.accent))) << v->object().name();
            }
        }
        // The first look keeps a paint of each vehicle's own; the others one for all.
        EXPECT_EQ(bodies.size() > 1, c.look == 0);
    }
}

TEST_F(VehicleLooksTest, AChallengeLevelShowsTheFirstLookOnOrdinaryVehicles) {
    // The stored look 4 must appear on no vehicle here, while the stored trail 1 still applies to
    // all of them.
    OpenWith(4, 1, 2);  // challenge 2 frees the police car
    int challengeVehicles = 0;
    for (const MovementScript* v : Vehicles()) {
        EXPECT_EQ(TrailOf(*v), TrailPaint(1)) << v->object().name();
        if (v->isCarOutVehicle) {
            ++challengeVehicles;
            EXPECT_EQ(ShownLook(*v), 1) << v->object().name();
        } else {
            EXPECT_EQ(ShownLook(*v), 0) << v->object().name();
            // Unlike in a normal level, the unused looks are gone from an ordinary vehicle, not
            // just inactive.
            EXPECT_EQ(LiveChildren(v->bodyParent.get()).size(), 1u) << v->object().name();
        }
    }
    EXPECT_EQ(challengeVehicles, 1);
}

TEST_F(VehicleLooksTest, AStoredChoiceOutOfRangeFallsBackToTheFirstWithOneWarning) {
    struct Case {
        int look;
        int trail;
        const char* warning;
    };
    // Each case puts one field out of range and keeps the other at a valid 0, so exactly one
    // warning is due.
    for (const Case c : {Case{9, 0, "currentVehiclePack 9 is out of range, 0 used"},
                         Case{0, -1, "currentTrailPack -1 is out of range, 0 used"}}) {
        SCOPED_TRACE(c.warning);
        // Created before the scene opens, to catch what is logged on the way, and anew for each
        // case, so the count starts at zero.
        platform::LogCapture log;
        OpenWith(c.look, c.trail);
        size_t warnings = 0;
        for (const platform::LogLine& line : log.lines()) {
            warnings += line.text.find("out of range") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(warnings, 1u);
        EXPECT_TRUE(log.Contains(c.warning));
        for (const MovementScript* v : Vehicles()) {
            EXPECT_EQ(ShownLook(*v), 0) << v->object().name();
            EXPECT_EQ(TrailOf(*v), TrailPaint(0)) << v->object().name();
        }
    }
}

}  // namespace
}  // namespace parkingjam::testing
