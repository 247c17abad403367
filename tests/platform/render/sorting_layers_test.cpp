/*
 * Checks how sorting layers decide drawing order, mostly through rendered frames and finally on
 * the layer list itself. Each sprite carries a number in its red channel, which is read back from
 * the commands to show the order they were drawn in. The sprites overlap at one point with equal
 * depth, so only layer, order and creation can separate them.
 */
#include "platform/render/sorting_layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class SortingLayersTest : public RenderFixture {
  protected:
    // The red channel of each world command, in drawing order: sprites below are told apart
    // by their red value.
    std::vector<int> DrawnOrder() {
        std::vector<int> order;
        for (const DrawCommand& c : WorldCommands()) {
            // Adding 0.5 before truncating rounds to the nearest mark, since a value such as 0.07f
            // * 100 need not be exactly 7.
            order.push_back(static_cast<int>(c.color.r * 100.0f + 0.5f));
        }
        return order;
    }
    void AddMarked(int mark, const std::string& layer, int order) {
        AddSprite({0, 0, 0}, {1, 1}, Color(static_cast<float>(mark) / 100.0f, 0, 0), layer, order);
    }
};

TEST_F(SortingLayersTest, DrawOrderIsLayerThenOrderThenCreation) {
    render_->sortingLayers().Define({"Floor1", "Floor2", "Move", "Default", "TutUI"});
    AddOrthographicCamera();
    // Marks are the expected drawing positions, added out of turn. This one has the lowest order
    // of all yet draws last, because its layer comes last.
    AddMarked(7, "TutUI", -5);
    AddMarked(5, "Default", 0);
    AddMarked(3, "Floor2", 2);
    AddMarked(1, "Floor1", 10);
    AddMarked(2, "Floor2", -1);
    AddMarked(4, "Move", 0);
    AddMarked(6, "Default", 0);  // same layer and order as 5: later creation draws later
    Step();
    EXPECT_EQ(DrawnOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SortingLayersTest, AnUnknownLayerWarnsOnceAndDrawsAsDefault) {
    render_->sortingLayers().Define({"Floor1", "Default", "Top"});
    AddOrthographicCamera();
    LogCapture log;
    AddMarked(3, "Top", 0);
    AddMarked(2, "NoSuchLayer", 1);
    AddMarked(1, "Default", 0);
    AddMarked(4, "NoSuchLayer", 2);
    // Several frames with two sprites on the unknown layer give the warning many chances to
    // repeat; one is expected.
    Step(3);
    // Marks 1, 2 and 4 count as one layer with orders 0, 1 and 2; mark 3 follows because Top comes
    // after Default.
    EXPECT_EQ(DrawnOrder(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
}

TEST_F(SortingLayersTest, DefaultAlwaysExists) {
    SortingLayers layers;
    EXPECT_EQ(layers.names(), (std::vector<std::string>{"Default"}));
    layers.Define({"Floor1", "Floor2"});
    // A list that leaves out Default gets it at the front; one that names it, as below, keeps it
    // where it stands, and a repeated name keeps its first place.
    EXPECT_EQ(layers.names(), (std::vector<std::string>{"Default", "Floor1", "Floor2"}));
    layers.Define({"Floor1", "Default", "Floor1", "Hover"});
    EXPECT_EQ(layers.names(), (std::vector<std::string>{"Floor1", "Default", "Hover"}));
    layers.Add("TutUI");
    // Three names are defined, at indices 0 to 2, so an added one goes to the end at 3.
    EXPECT_EQ(layers.IndexOf("TutUI"), 3);
    EXPECT_EQ(layers.IndexOf("Default"), 1);
}

}  // namespace
}  // namespace platform
