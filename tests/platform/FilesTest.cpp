/*
 * Checks how asset names are looked up in the search paths and the root, and how the folder for
 * saves follows the environment. Both tests change settings that hold for the whole process, so
 * the second one puts the folder back itself and leaves the variables to a guard object.
 */
#include "platform/Files.h"

#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace trove {
namespace {

TEST(Files, LooksInTheSearchPathsBeforeTheRoot) {
    const Sandbox sandbox;
    sandbox.putAsset("gfx/both.txt", "inner");
    sandbox.putAsset("both.txt", "outer");
    const std::string path = sandbox.putAsset("root.txt", "root");
    Files::setSearchPaths({"gfx"});

    EXPECT_EQ(Files::readAsset("both.txt"), "inner");
    EXPECT_EQ(Files::readAsset("root.txt"), "root");
    EXPECT_EQ(Files::readAsset(path), "root");
    EXPECT_TRUE(Files::findAsset("fonts/popup2.ttf"));
    EXPECT_FALSE(Files::readAsset("absent.txt"));
    // A folder is not a file: reading it gives nothing, just like a name that is absent.
    EXPECT_FALSE(Files::readAsset("gfx"));
}

/// An environment variable set for as long as this lives, then put back as it was.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        // Copied into a string, since the setenv below may overwrite what the pointer shows.
        if (const char* was = std::getenv(name))
            before = was;
        setenv(name, value, 1);
    }
    ~Variable() {
        // A variable that was unset is removed again, not left behind with a value.
        if (before)
            setenv(name, before->c_str(), 1);
        else
            unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(Files, SavesGoToTheUsersDataFolder) {
    const Sandbox sandbox;
    const Variable home("HOME", "/nowhere/ann");
    // Kept so that the last line can restore it for the tests that follow.
    const std::string saves = Files::getWritableFolder();
    Files::setWritableFolder("");

    {
        const Variable data("XDG_DATA_HOME", "/nowhere/data");
        EXPECT_EQ(Files::getWritableFolder(), "/nowhere/data/tumbletrove/");
    }
    {
        // A relative XDG_DATA_HOME is ignored, as the base directory rules ask, and the folder
        // under HOME is used.
        const Variable data("XDG_DATA_HOME", "not/absolute");
        EXPECT_EQ(Files::getWritableFolder(), "/nowhere/ann/.local/share/tumbletrove/");
    }
    Files::setWritableFolder(saves);
}

} // namespace
} // namespace trove
