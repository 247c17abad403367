/*
 * Checks that an impact drives the motor and is written to a bounded list of pulses, with its
 * style, frame, time and whether it was felt. A fake motor takes the place of the real device and
 * logs the calls it gets. Haptics is global, so the fixture resets it before installing the motor
 * and again at the end. Further tests cover disabled haptics, a missing or refusing motor, and the
 * default device.
 */
#include "platform/haptics/haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/engine.h"

namespace platform {
namespace {

struct RumbleCall {
    float strength;
    int milliseconds;
};

// A motor that records each pulse; it can be told to refuse.
class RecordingMotor final : public HapticDevice {
  public:
    // The log is shared because the motor itself is handed over to Haptics, while the test still
    // needs to read the calls.
    explicit RecordingMotor(std::shared_ptr<std::vector<RumbleCall>> log, bool works = true)
        : log_(std::move(log)), works_(works) {}
    // The call is logged even when the motor refuses; the result is what decides whether the pulse
    // counts as felt.
    bool Rumble(float strength, int milliseconds) override {
        log_->push_back({strength, milliseconds});
        return works_;
    }

  private:
    std::shared_ptr<std::vector<RumbleCall>> log_;
    bool works_;
};

class HapticsTest : public ::testing::Test {
  protected:
    HapticsTest() {
        Haptics::ResetForTesting();
        Haptics::SetDevice(std::make_unique<RecordingMotor>(rumbles));
    }
    ~HapticsTest() override { Haptics::ResetForTesting(); }

    // Initialised before the constructor body runs, so the motor created there receives a valid
    // log.
    std::shared_ptr<std::vector<RumbleCall>> rumbles = std::make_shared<std::vector<RumbleCall>>();
};

TEST_F(HapticsTest, EachStyleRumblesHarderThanTheOneBelowAndIsRecorded) {
    Engine engine;
    // Four frames are stepped so that the recorded frame and time differ from their starting
    // values: frame 4 at 4/60 of a second.
    engine.StepFrames(4);
    Haptics::Impact(ImpactStyle::Light);
    Haptics::Impact(ImpactStyle::Medium);
    Haptics::Impact(ImpactStyle::Heavy);

    ASSERT_EQ(rumbles->size(), 3u);
    EXPECT_LT((*rumbles)[0].strength, (*rumbles)[1].strength);
    EXPECT_LT((*rumbles)[1].strength, (*rumbles)[2].strength);
    EXPECT_LE((*rumbles)[2].strength, 1.0f);
    for (const RumbleCall& r : *rumbles) {
        EXPECT_GT(r.milliseconds, 0);
        EXPECT_LE(r.milliseconds, 50) << "a tap, not a buzz";
    }
    const auto& pulses = Haptics::Pulses();
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(pulses[0].style, ImpactStyle::Light);
    EXPECT_EQ(pulses[1].style, ImpactStyle::Medium);
    EXPECT_EQ(pulses[2].style, ImpactStyle::Heavy);
    EXPECT_EQ(pulses[2].frame, 4);
    EXPECT_NEAR(pulses[2].time, 4.0 / 60.0, 1e-9);
    EXPECT_TRUE(pulses[2].felt);
}

TEST_F(HapticsTest, DisabledImpactsAreNeitherFeltNorRecorded) {
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::Impact(ImpactStyle::Heavy);
    EXPECT_TRUE(rumbles->empty());
    // A disabled impact leaves no pulse at all, unlike one that merely could not be felt.
    EXPECT_TRUE(Haptics::Pulses().empty());

    Haptics::SetEnabled(true);
    Haptics::Impact(ImpactStyle::Light);
    EXPECT_EQ(rumbles->size(), 1u);
    ASSERT_EQ(Haptics::Pulses().size(), 1u);
    EXPECT_EQ(Haptics::Pulses()[0].style, ImpactStyle::Light);
}

struct DeviceCase {
    const char* label;
    bool hasDevice;
    bool deviceWorks;
};

// Replaces the working motor of the base fixture with none or with one that refuses.
class HapticsWithoutFeel : public HapticsTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(HapticsWithoutFeel, StillRecordsThePulse) {
    if (GetParam().hasDevice) {
        Haptics::SetDevice(std::make_unique<RecordingMotor>(rumbles, GetParam().deviceWorks));
    } else {
        Haptics::SetDevice(nullptr);
    }
    Haptics::Impact(ImpactStyle::Medium);
    ASSERT_EQ(Haptics::Pulses().size(), 1u);
    EXPECT_FALSE(Haptics::Pulses()[0].felt);
    // This test creates no Engine, and -1 marks a pulse recorded without one.
    EXPECT_EQ(Haptics::Pulses()[0].frame, -1) << "no engine: no frame";
}

// The label becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, HapticsWithoutFeel,
                         ::testing::Values(DeviceCase{"no_device", false, false},
                                           DeviceCase{"motor_refuses", true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HapticsTest, KeepsOnlyTheNewestPulses) {
    Haptics::SetDevice(nullptr);
    // Fills the list exactly; the Heavy pulse after the loop is one too many, so the oldest Light
    // must make room for it.
    for (std::size_t i = 0; i < Haptics::kPulseCapacity; ++i) {
        Haptics::Impact(ImpactStyle::Light);
    }
    Haptics::Impact(ImpactStyle::Heavy);
    EXPECT_EQ(Haptics::Pulses().size(), Haptics::kPulseCapacity);
    EXPECT_EQ(Haptics::Pulses().back().style, ImpactStyle::Heavy);
    Haptics::ClearPulses();
    EXPECT_TRUE(Haptics::Pulses().empty());
}

// Uses no fixture, so the default device is in place. Whether the pulse was felt depends on the
// machine, and only its recording is checked.
TEST(HapticsDefaultDevice, RecordsWhetherOrNotTheMachineCanRumble) {
    Haptics::ResetForTesting();
    Haptics::Impact(ImpactStyle::Light);
    EXPECT_EQ(Haptics::Pulses().size(), 1u);
    Haptics::ResetForTesting();
}

}  // namespace
}  // namespace platform
