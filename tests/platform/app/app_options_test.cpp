/*
 * Checks the command line parser through the one value it returns, which carries the parsed
 * options and the list of errors side by side. The first test passes a full valid list and reads
 * the fields back, and the second passes one faulty list at a time and counts the errors.
 */
#include <gtest/gtest.h>

#include "platform/app/app_options.h"

namespace platform {
namespace {

TEST(AppOptionsTest, ParsesEveryOptionAndScriptImpliesHeadless) {
    const ParsedOptions p = ParseAppOptions(
        {"--script", "-",      "--screen",  "720x1280",    "--data-dir",    "/tmp/x",    "--scene",
         "MainMenu", "--seed", "7",         "--memory-mb", "4096",          "--network", "none",
         "--ads",    "skip",   "--consent", "dialog",      "--consent-sdk", "noform"});
    ASSERT_TRUE(p.errors.empty());
    // No argument asks for headless directly, so the flag can only have come from --script.
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(p.options.screenWidth, 720);
    EXPECT_EQ(p.options.screenHeight, 1280);
    EXPECT_EQ(p.options.dataDir, "/tmp/x");
    EXPECT_EQ(p.options.startScene, "MainMenu");
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.memoryMb, 4096);
    EXPECT_EQ(p.options.network, "none");
    EXPECT_EQ(p.options.ads, "skip");
    EXPECT_EQ(p.options.consent, "dialog");
    EXPECT_EQ(p.options.consentSdk, "noform");
}

TEST(AppOptionsTest, BadArgumentsAreReportedOneLineEach) {
    const std::vector<std::vector<std::string>> cases = {
        {"--screen", "12"},
        {"--screen", "10x10"},
        {"--seed", "-1"},
        {"--network", "wifi"},
        {"--ads", "maybe"},
        {"--memory-mb", "lots"},
        {"--bogus"},
        {"--script"},
        // An empty folder would silently mean the player's real data folder.
        {"--data-dir", ""},
        {"--script", ""},
        {"--scene", ""},
        {"--seed", "99999999999999999999999"},
        {"--screen", "99999999999x2"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        // The count is exact, so a parser that accepted the bad value fails, and so does one that
        // reported the same mistake twice.
        EXPECT_EQ(ParseAppOptions(args).errors.size(), 1u);
    }
}

}  // namespace
}  // namespace platform
