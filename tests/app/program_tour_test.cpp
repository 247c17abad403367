#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Runs the real program headless on a script and answers its output lines, parsed.
class ProgramTour : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("compendium-tour-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<json> Run(const std::vector<std::string>& commands,
                          const std::string& options = "") {
        const auto script = folder / "script.txt";
        std::ofstream(script) << [&] {
            std::string all;
            for (const auto& c : commands) {
                all += c + "\n";
            }
            return all;
        }();
        const std::string command = std::string(COMPENDIUM_PROGRAM) + " --headless --script " +
                                    script.string() + " --data-dir " + (folder / "data").string() +
                                    " " + options + " 2>/dev/null";
        std::vector<json> answers;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) {
            ADD_FAILURE() << "cannot start " << command;
            return answers;
        }
        char buffer[1 << 16];
        std::string line;
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            line += buffer;
            if (!line.empty() && line.back() == '\n') {
                answers.push_back(json::parse(line, nullptr, false));
                line.clear();
            }
        }
        exitStatus = ::pclose(pipe);
        return answers;
    }

    std::filesystem::path folder;
    int exitStatus = -1;
};

TEST_F(ProgramTour, ANewPlayerPassesConsentAndTheSplashToTheHubThenOpensEachGame) {
    const auto answers = Run({
        R"({"step": 7.5})",
        R"({"scene": true})",
        R"({"screenshot": ")" + (folder / "hub.png").string() + R"("})",
        R"({"tap_object": "Canvas/Modes/ParkingOrderCard"})",
        R"({"step": 1})",
        R"({"scene": true})",
        R"({"key": "back"})",
        R"({"step": 0.5})",
        R"({"scene": true})",
        R"({"kv": "level"})",
    });
    ASSERT_EQ(answers.size(), 10u);
    EXPECT_EQ(answers[1]["scene"], "MainMenu");
    EXPECT_TRUE(answers[2]["ok"]);
    EXPECT_GT(std::filesystem::file_size(folder / "hub.png"), 1000u);
    EXPECT_EQ(answers[5]["scene"], "gameplay");
    EXPECT_EQ(answers[8]["scene"], "menu");
    EXPECT_EQ(answers[9]["value"], nullptr);
    EXPECT_EQ(exitStatus, 0);
    // The progress record was created with its digest on the way.
    std::ifstream save(folder / "data" / "SavedGame.json");
    const json record = json::parse(save, nullptr, false);
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["Coins"], 0);
}

TEST_F(ProgramTour, ASecondStartSkipsTheConsentQuestion) {
    Run({R"({"step": 7.5})"});
    const auto answers = Run({R"({"step": 1.5})", R"({"scene": true})"});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]["scene"], "SplashScreen");
}

TEST_F(ProgramTour, TheHubOpensWaterSortAndTheLoadingScreenBeforeTileMatch) {
    const auto answers = Run({
        R"({"step": 7.5})",
        R"({"tap_object": "Canvas/Modes/WaterSortCard"})",
        R"({"step": 1})",
        R"({"scene": true})",
        R"({"key": "back"})",
        R"({"step": 1})",
    });
    ASSERT_GE(answers.size(), 4u);
    EXPECT_EQ(answers[3]["scene"], "MainMenu_WaterSort");
    const auto tile = Run({
        R"({"step": 5})",
        R"({"tap_object": "Canvas/Modes/TileMatchCard"})",
        R"({"step": 0.5})",
        R"({"scene": true})",
        R"({"step": 3})",
        R"({"scene": true})",
    });
    ASSERT_EQ(tile.size(), 6u);
    EXPECT_EQ(tile[3]["scene"], "Loading");
    EXPECT_EQ(tile[5]["scene"], "LoadScene");
}

TEST_F(ProgramTour, BadOptionsAndScriptsAreReported) {
    Run({}, "--ads sometimes");
    EXPECT_NE(exitStatus, 0);
    const auto answers =
        Run({"garbage", R"({"tap_object": "Nowhere/At/All"})", R"({"scene": true})"});
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].contains("error"));
    EXPECT_TRUE(answers[1].contains("error"));
    EXPECT_TRUE(answers[2].contains("scene"));
    EXPECT_EQ(exitStatus, 0);
}

}  // namespace
