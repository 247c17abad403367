/*
 * Checks the include rules on small source trees and on single paths and headers. Each tree is
 * written to a temporary folder, read back by ReadSourceTree and passed to CheckIncludes, whose
 * messages are compared as a whole. The remaining tests call FolderOf and IsAllowedInGameFolder
 * directly, which map a path to its folder and decide on a header name.
 */
#include "tools/include_check/include_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/platform/core/temp_folder.h"
#include "tools/include_check/source_tree.h"

namespace include_check {
namespace {

using Tree = std::map<std::string, std::string>;  // path -> text

// The problems are compared as a vector, so both their exact wording and their order matter. An
// empty list means that the tree must pass.
struct TreeCase {
    const char* name;
    Tree files;
    std::vector<std::string> problems;
};

// Writes the tree into a folder and checks it, the way the tool reads the real tree.
std::vector<std::string> CheckTree(const Tree& tree) {
    // The folder has to outlive the reading and checking in the return statement, because the
    // files are read from it there.
    const platform::testing::TempFolder folder;
    for (const auto& [path, text] : tree) {
        const std::filesystem::path file = folder / path;
        // An output stream creates a file but not its missing parent folders.
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // tree is read.
        std::ofstream(file) << text;
    }
    return CheckIncludes(ReadSourceTree(folder.path()));
}

TEST(IncludeRulesTest, ReportsRingsLayersReachingUpAndLibraryHeadersOfGames) {
    const TreeCase kCases[] = {
        {"one-way layers",
         {{"platform/core/log.h", "#include <sqlite3.h>\n"},
          {"platform/scene/engine.h", "#include \"platform/core/log.h\"\n"},
          {"shell/save.h", "#include \"platform/core/log.h\"\n#include <vector>\n"},
          {"services/ads.cpp", "#include \"shell/save.h\"\n#include <glm/vec2.hpp>\n"}},
         {}},
        {"two folders",
         {{"services/consent.h", "#include \"shell/scenes.h\"\n"},
          {"shell/scenes.h", "#pragma once\n"},
          {"shell/flow.cpp", "\n#include \"services/consent.h\"\n"}},
         {"folder cycle: services -> shell -> services (services/consent.h:1 includes "
          "shell/scenes.h; shell/flow.cpp:2 includes services/consent.h)"}},
        {"platform layers are folders of their own",
         {{"platform/tween/tween.h", "#include \"platform/render/color.h\"\n"},
          {"platform/render/color.h", "#include \"platform/scene/object.h\"\n"},
          {"platform/scene/object.h", "#include \"platform/tween/tween.h\"\n"}},
         {"folder cycle: platform/render -> platform/scene -> platform/tween -> platform/render "
          "(platform/render/color.h:1 includes platform/scene/object.h; platform/scene/object.h:1 "
          "includes platform/tween/tween.h; platform/tween/tween.h:1 includes "
          "platform/render/color.h)",
          "layer order: platform/scene includes platform/tween, a layer above it "
          "(platform/scene/object.h:1 includes platform/tween/tween.h)",
          "layer order: platform/tween includes platform/render, a layer above it "
          "(platform/tween/tween.h:1 includes platform/render/color.h)"}},
        {"an engine layer reaching up",
         {{"platform/tween/tween.h", "#include \"platform/render/color.h\"\n"},
          {"platform/render/color.h", "#include \"platform/core/log.h\"\n"},
          {"platform/ui/button.h", "#include \"platform/render/color.h\"\n"},
          {"platform/core/log.h", "#pragma once\n"}},
         {"layer order: platform/tween includes platform/render, a layer above it "
          "(platform/tween/tween.h:1 includes platform/render/color.h)"}},
        {"a library header in a game folder",
         {{"shell/digest.cpp", "#include <string>\n#include <openssl/sha.h>\n"},
          {"watersort/pour.cpp", "#include <SDL.h>\n"},
          {"app/main.cpp", "#include <SDL.h>\n"}},
         {"shell/digest.cpp:2: library header <openssl/sha.h> in a game folder; reach it through "
          "platform/",
          "watersort/pour.cpp:1: library header <SDL.h> in a game folder; reach it through "
          "platform/"}},
        {"commented, hidden and built files do not count",
         {{"services/a.h", "// #include \"shell/b.h\"\n"},
          {"shell/b.h", "#include \"services/a.h\"\n"},
          {"build/gen/services/c.h", "#include \"shell/b.h\"\n"},
          {".cache/services/d.h", "#include \"shell/b.h\"\n"},
          {"services/notes.txt", "#include \"shell/b.h\"\n"}},
         {}},
    };
    for (const TreeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckTree(c.files), c.problems);
    }
}

TEST(IncludeRulesTest, FolderOfTreatsEachPlatformLayerAndShellLibraryAsAFolder) {
    // Only the leading folders decide: a platform or shell path keeps its second folder, while a
    // path under tests is cut to the first even when platform follows. A file at the root gives an
    // empty name.
    const std::pair<const char*, const char*> kCases[] = {
        {"platform/core/log.h", "platform/core"},
        {"platform/CMakeLists.txt", "platform"},
        {"shell/helper.h", "shell"},
        {"shell/progress/save_data.h", "shell/progress"},
        {"tests/platform/core/x.cpp", "tests"},
        {"main.cpp", ""},
    };
    for (const auto& [path, folder] : kCases) {
        EXPECT_EQ(FolderOf(path), folder) << path;
    }
}

// The refused headers include unistd.h, which belongs to POSIX and not to the C++ standard
// library, so being a system header is not enough to be accepted.
TEST(IncludeRulesTest, GameFoldersNameOnlyTheStandardLibraryAndSharedValueLibraries) {
    // The names are given without angle brackets, and a folder prefix such as glm/ is part of the
    // name.
    for (const char* header : {"vector", "cstdint", "glm/vec3.hpp", "nlohmann/json.hpp"}) {
        EXPECT_TRUE(IsAllowedInGameFolder(header)) << header;
    }
    for (const char* header : {"SDL.h", "SDL2/SDL.h", "btBulletDynamicsCommon.h", "sqlite3.h",
                               "openssl/sha.h", "unistd.h"}) {
        EXPECT_FALSE(IsAllowedInGameFolder(header)) << header;
    }
}

}  // namespace
}  // namespace include_check
