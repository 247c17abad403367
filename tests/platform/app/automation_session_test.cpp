/*
 * Sends JSON commands to an automation session and checks both its JSON answers and what it asked
 * of its host. The fixture joins an engine to a fake host that journals requests and passes frame
 * steps on to that engine, so a test can compare the exact order of presses, releases and frames.
 * Commands go in singly through Execute, or as a stream of lines through the session's own Run.
 * The preference store is opened in a temporary folder before each test and closed after it.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "platform/app/automation_session.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "tests/platform/core/temp_folder.h"

namespace platform {
namespace {

using nlohmann::json;

// Records what the session asked of the program.
class FakeHost : public AutomationHost {
  public:
    explicit FakeHost(Engine& e) : engine(e) {}
    void StepFrames(int count) override {
        journal.push_back("frames " + std::to_string(count));
        engine.StepFrames(count);
    }
    void InjectPointer(PointerAction action, glm::vec2 p) override {
        // Indexed by the numeric value of the action, so the order here has to follow the enum:
        // press, move, release.
        const char* names[] = {"press", "move", "release"};
        journal.push_back(std::string(names[static_cast<int>(action)]) + " " +
                          std::to_string(static_cast<int>(p.x)) + "," +
                          std::to_string(static_cast<int>(p.y)));
    }
    void InjectBackKey() override { journal.push_back("back"); }
    std::optional<std::string> Screenshot(const std::string& path) override {
        journal.push_back("shot " + path);
        return std::nullopt;
    }
    // An object's own position serves as its screen point, so a test can place an object at 100,
    // 200 and expect a tap exactly there, with no camera or layout involved.
    std::optional<glm::vec2> ScreenPointOf(const SceneObject& o) override {
        return glm::vec2(o.position().x, o.position().y);
    }
    void DescribeWidgets(const SceneObject&, json& out) override { out["text"] = "t"; }

    Engine& engine;
    std::vector<std::string> journal;
};

class AutomationSessionTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::Open(folder.path() / "prefs.sqlite"); }
    void TearDown() override { Prefs::Close(); }

    json Run(const std::string& line) { return session.Execute(line); }

    testing::TempFolder folder;
    // The engine is declared before the host and the session that are built on it, and members are
    // destroyed in reverse, so it outlives both.
    Engine engine;
    FakeHost host{engine};
    AutomationSession session{engine, host};
};

TEST_F(AutomationSessionTest, TimeAndPointerCommandsDriveTheHost) {
    // Seconds become frames at 60 a second, so 0.5 gives 30.
    EXPECT_EQ(Run(R"({"step": 0.5})")["frames"], 30);
    EXPECT_EQ(Run(R"({"frames": 2})")["frames"], 2);
    EXPECT_TRUE(Run(R"({"tap": [10, 20]})")["ok"]);
    EXPECT_TRUE(Run(R"({"key": "back"})")["ok"]);
    // A tap is a press, one frame, a release and another frame, so the program meets the two
    // halves in different frames. The back key is followed by a frame as well.
    EXPECT_EQ(host.journal,
              (std::vector<std::string>{"frames 30", "frames 2", "press 10,20", "frames 1",
                                        "release 10,20", "frames 1", "back", "frames 1"}));
}

TEST_F(AutomationSessionTest, ObjectCommandsUsePathsAndReportMisses) {
    SceneObject* hud = engine.CreateObject("HUD");
    engine.CreateObject("Pause", hud)->setPosition({100, 200, 0});
    EXPECT_EQ(Run(R"({"tap_object": "HUD/Pause"})")["point"], json::array({100.0, 200.0}));
    const json swipe = Run(R"({"swipe": ["HUD/Pause", 60, 0]})");
    // The numbers in a swipe are an offset from the object's point, not a target: 100 + 60 is 160,
    // and 200 + 0 stays 200.
    EXPECT_EQ(swipe["to"], json::array({160.0, 200.0}));
    EXPECT_EQ(host.journal.back(), "frames 1");
    EXPECT_TRUE(Run(R"({"tap_object": "HUD/Missing"})").contains("error"));
    EXPECT_EQ(Run(R"({"find": "Pause"})")["paths"], json::array({"HUD/Pause"}));
    const json dump = Run(R"({"dump": true})");
    ASSERT_EQ(dump["objects"].size(), 2u);
    EXPECT_EQ(dump["objects"][1]["path"], "HUD/Pause");
    EXPECT_EQ(dump["objects"][1]["text"], "t");
    EXPECT_EQ(dump["objects"][1]["screen"], json::array({100.0, 200.0}));
}

TEST_F(AutomationSessionTest, SceneKeyValueAndLogQueries) {
    engine.scenes().Register("Hub", 3, nullptr);
    ASSERT_TRUE(engine.LoadSceneNow("Hub"));
    EXPECT_EQ(Run(R"({"scene": true})"), (json{{"scene", "Hub"}, {"index", 3}}));
    Prefs::SetInt("coins", 5);
    Prefs::SetString("name", "x");
    EXPECT_EQ(Run(R"({"kv": "coins"})")["value"], 5);
    EXPECT_EQ(Run(R"({"kv": "name"})")["value"], "x");
    EXPECT_TRUE(Run(R"({"kv": "absent"})")["value"].is_null());
    (void)Log::TakeRecent();
    // Lines logged while the log is off still reach the recent list that the query reads. That
    // list was emptied just before, so the count of one below is exact.
    Log::SetEnabled(false);
    LogInfo("quiet line");
    Log::SetEnabled(true);
    const json log = Run(R"({"log": true})")["log"];
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["text"], "quiet line");
    // A query takes the lines it returns, so asking again finds none.
    EXPECT_TRUE(Run(R"({"log": true})")["log"].empty());
}

TEST_F(AutomationSessionTest, MalformedLinesAnswerErrorsAndTheRunGoesOn) {
    const char* bad[] = {
        "not json", "[1, 2]", R"({"a": 1, "b": 2})", R"({"jump": true})", R"({"tap": [1]})",
        R"({"step": -1})", R"({"key": "home"})", R"({"screenshot": ""})",
        // Out of range: an int conversion would wrap, an unbounded run would never answer.
        R"({"step": 1e12})", R"({"step": 601})", R"({"frames": 100000000})", R"({"frames": 1.5})",
        R"({"frames": -3})", R"({"tap": [1e300, 0]})", R"({"swipe": ["A", 1e39, 0]})"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Run(line).contains("error"));
    }
    EXPECT_TRUE(host.journal.empty()) << "a refused command must not reach the program";
    // Four lines go in and three answers come out: the blank line gets none, and the faulty one
    // gets an error without ending the run.
    std::istringstream in("{\"frames\": 1}\n\nnonsense\n{\"scene\": true}\n");
    std::ostringstream out;
    session.Run(in, out);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<json> answers;
    while (std::getline(lines, line)) {
        answers.push_back(json::parse(line));
    }
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[1].contains("error"));
    EXPECT_TRUE(answers[2].contains("scene"));
}

TEST_F(AutomationSessionTest, DeepAndLongLinesAreRefusedWithoutRecursing) {
    // Counting bytes from zero, the brackets start at byte 9. The object is level 1 and bytes 9 to
    // 15 open levels 2 to 8, so byte 16 opens the ninth and is refused. The whole line is 60010
    // bytes, under the length limit, so only the depth rule can catch it.
    const std::string deep =
        "{\"find\": " + std::string(30000, '[') + std::string(30000, ']') + "}";
    EXPECT_EQ(Run(deep)["error"],
              "not a command: refused: JSON nested deeper than 8 levels (at byte 16)");
    // The size in the message is 10 bytes before the text, 70000 of text and 2 after it.
    const std::string longLine = "{\"find\": \"" + std::string(70000, 'x') + "\"}";
    EXPECT_EQ(Run(longLine)["error"],
              "not a command: refused: 70012 bytes of JSON, more than the 65536 allowed");
    // The longest step allowed: 600 seconds at 60 frames each is 36000, while 601 is refused in
    // the test above.
    EXPECT_EQ(Run(R"({"step": 600})")["frames"], 36000);
}

TEST_F(AutomationSessionTest, AnswersStayValidUtf8WhateverTheStoredBytes) {
    // Neither byte can occur in UTF-8. Each is answered as U+FFFD, written ef bf bd, so two bad
    // bytes give two replacements.
    Prefs::SetString("name", "caf\xff\xfe");
    (void)Log::TakeRecent();
    LogWarning("folder /tmp/\xff");
    std::istringstream in("{\"kv\": \"name\"}\n{\"log\": true}\n");
    std::ostringstream out;
    session.Run(in, out);
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(json::parse(line)["value"], "caf\xef\xbf\xbd\xef\xbf\xbd");
    std::getline(lines, line);
    EXPECT_EQ(json::parse(line)["log"][0]["text"], "folder /tmp/\xef\xbf\xbd");
}

}  // namespace
}  // namespace platform
