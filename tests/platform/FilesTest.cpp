#include "platform/Files.h"

#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
    EXPECT_FALSE(Files::readAsset("gfx"));
}

TEST(Files, SavesGoToTheUsersDataFolder) {
    Files::setWritableFolder("");
    setenv("HOME", "/nowhere/ann", 1);

    setenv("XDG_DATA_HOME", "/nowhere/data", 1);
    EXPECT_EQ(Files::getWritableFolder(), "/nowhere/data/tumbletrove/");
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    EXPECT_EQ(Files::getWritableFolder(), "/nowhere/ann/.local/share/tumbletrove/");
}

} // namespace
} // namespace trove
