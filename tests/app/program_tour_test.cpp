/*
 * Starts the built program as a child process, feeds it a command script, and checks the JSON
 * lines it prints, its exit status and the files it leaves. Each test gets its own folder, and its
 * data subfolder outlives a single Run, so a second Run in the same test starts with what the
 * first one saved. Answers are matched to commands by position. Two tests bypass Run, one to pass
 * a folder as the script and one to hold a live session over pipes.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Runs the real program headless on a script and answers its output lines, parsed.
class ProgramTour : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id plus test name keeps test processes running at the same time apart; leftovers
        // under a reused id are cleared next.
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
        // The temporary stream closes at the end of this statement, so the script is completely on
        // disk before the program starts.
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
        // A line longer than the buffer arrives in pieces, so text is gathered until its newline
        // and only then parsed.
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            line += buffer;
            if (!line.empty() && line.back() == '\n') {
                // With exceptions off, unparsable output becomes a discarded value that still
                // takes its place, keeping later indexes aligned.
                answers.push_back(json::parse(line, nullptr, false));
                line.clear();
            }
        }
        // pclose waits for the child and returns a wait status, not the exit code: exit code 1
        // reads as 256 on Linux. Compare it only with 0, or decode it first.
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
    // A missing or broken file gives a discarded value here, so the assertion below fails instead
    // of an exception being thrown.
    const json record = json::parse(save, nullptr, false);
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["Coins"], 0);
}

TEST_F(ProgramTour, ASecondStartSkipsTheConsentQuestion) {
    Run({R"({"step": 7.5})"});
    // 1.5 seconds falls short of the splash's default 0.1 + 2.5, so the splash is still the
    // current scene.
    const auto answers = Run({R"({"step": 1.5})", R"({"scene": true})"});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]["scene"], "SplashScreen");
}

TEST_F(ProgramTour, TheHubOpensWaterSortAndTheLoadingChainIntoTileMatch) {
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
    // A new process on the same data folder. After the tap, 0.5 seconds is within the loading
    // screen's default 2 seconds, and 3 more take it past.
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
    EXPECT_EQ(tile[5]["scene"], "Play") << "a new player goes through LoadScene to level 1";
}

TEST_F(ProgramTour, BadOptionsAndScriptsAreReported) {
    Run({}, "--ads sometimes");
    EXPECT_NE(exitStatus, 0);
    const auto answers =
        Run({"garbage", R"({"tap_object": "Nowhere/At/All"})", R"({"scene": true})"});
    // A bad command is answered with an error and the session goes on, so the third command still
    // gets its scene.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].contains("error"));
    EXPECT_TRUE(answers[1].contains("error"));
    EXPECT_TRUE(answers[2].contains("scene"));
    EXPECT_EQ(exitStatus, 0);
}

TEST_F(ProgramTour, AScriptThatIsAFolderIsRefused) {
    const std::string command = std::string(COMPENDIUM_PROGRAM) + " --headless --script " +
                                folder.string() + " --data-dir " + (folder / "data").string() +
                                " 2>/dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
}

// A long step is cut short by SIGTERM: the program ends within a frame with the shell's status.
TEST_F(ProgramTour, TerminationEndsALongStepPromptly) {
    int toProgram[2];
    int fromProgram[2];
    ASSERT_EQ(::pipe(toProgram), 0);
    ASSERT_EQ(::pipe(fromProgram), 0);
    const std::string data = (folder / "data").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // If exec fails, the child must leave through _exit, or a second copy of the test runner would
    // carry on from here.
    if (child == 0) {
        ::dup2(toProgram[0], 0);
        ::dup2(fromProgram[1], 1);
        ::close(toProgram[1]);
        ::close(fromProgram[0]);
        ::execl(COMPENDIUM_PROGRAM, COMPENDIUM_PROGRAM, "--headless", "--script", "-", "--data-dir",
                data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toProgram[0]);
    ::close(fromProgram[1]);
    // The one-frame command exists for its answer, which shows the program is running before the
    // long step begins.
    const std::string commands = "{\"frames\": 1}\n{\"step\": 600}\n";
    ASSERT_EQ(::write(toProgram[1], commands.data(), commands.size()),
              static_cast<ssize_t>(commands.size()));
    char first[256];
    ASSERT_GT(::read(fromProgram[0], first, sizeof first), 0);  // the program is in its session
    ::usleep(200 * 1000);                                       // well into the ten-minute step
    const auto sent = std::chrono::steady_clock::now();
    ::kill(child, SIGTERM);
    // The script pipe stays open until the child has ended, so end of input cannot be what stopped
    // it.
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto waited = std::chrono::steady_clock::now() - sent;
    ::close(toProgram[1]);
    ::close(fromProgram[0]);
    // The program has to exit by itself; death by the signal's default action would fail here.
    // With SIGTERM as 15, the expected code is 143.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_LT(waited, std::chrono::seconds(5));
}

}  // namespace
