/*
 * Checks the property list format and the file that holds it: a round trip through another
 * implementation, the refusal of malformed text, and saving and loading while system calls fail.
 * The format tests work on strings alone, while the file tests put saves in a Sandbox and use
 * FailingDisk to break a chosen call. What they ask for throughout is that a file holds either the
 * old values or the new ones, and that unreadable contents are kept under another name.
 */
#include "platform/PropertyList.h"

#include "platform/FailingDisk.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <random>

namespace trove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Failure = FailingDisk::Failure;

// Covers a negative number, both booleans, a fraction, a key with characters that XML must escape,
// text outside ASCII, and a map and a list nested in each other.
const ValueMap kSample{{"count", -7},  {"on", true},     {"off", false},
                       {"ratio", 0.1}, {"a<&>", "żółw"}, {"nested", ValueMap{{"list", ValueList{1, "two"}}}}};

std::string inDict(std::string_view entries) {
    return concat("<plist><dict>", entries, "</dict></plist>");
}

TEST(PropertyList, TravelsThroughPythonsPlistlibAndBack) {
    const Sandbox sandbox;
    const std::string path = Files::getWritableFolder() + "sample.dat";
    ASSERT_TRUE(PropertyListFile(path).save(kSample));
    const std::string script = sandbox.putAsset("copy.py", R"(
import plistlib, sys
values = plistlib.load(open(sys.argv[1], "rb"))
assert values["count"] == -7 and values["on"] is True and values["off"] is False
open(sys.argv[1], "wb").write(plistlib.dumps(values | {"huge": 2**40}))
)");

    // A failed assert in the script makes Python exit with an error, so the status also tells
    // whether the types arrived intact.
    ASSERT_EQ(std::system(concat("python3 ", script, ' ', path).c_str()), 0);

    ValueMap expected = kSample;
    // 2**40 does not fit an int, and loading is to cut it to the largest one instead of wrapping
    // round.
    expected["huge"] = INT_MAX;
    EXPECT_EQ(PropertyListFile(path).load(), expected);
}

TEST(PropertyList, RefusesWhatIsNotOne) {
    std::string deep;
    // Nested this deep, the arrays must be turned down by the parser before its recursion could
    // use up the stack.
    for (int depth = 0; depth < 5000; ++depth)
        deep = concat("<array>", deep, "</array>");

    for (const std::string& xml :
         {std::string(), std::string("<dict/>"), std::string("<plist><array/></plist>"), inDict("<key>a</key>"),
          inDict("<true/><true/>"), inDict("<key>a</key><integer>1x</integer>"), inDict("<key>a</key><integer/>"),
          inDict("<key>a</key><maybe/>"), inDict("<key>a</key>" + deep)})
        EXPECT_FALSE(parsePropertyList(xml)) << xml.substr(0, 80);
}

TEST(PropertyList, SurvivesManglingAndNeverAcceptsAFileCutShort) {
    const std::string whole = formatPropertyList(kSample);
    // The cuts stop short of the last '>', so the closing tag is broken in even the longest text
    // tried.
    for (std::size_t length = 0; length < whole.rfind('>'); ++length)
        EXPECT_FALSE(parsePropertyList(whole.substr(0, length))) << length;

    // A fixed seed gives the same damage each time, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string xml = whole;
        // Rounds 0, 1 and 2 hit one, two and three bytes, and so on in turn.
        for (int hit = 0; hit <= round % 3; ++hit)
            xml[random() % xml.size()] = static_cast<char>(random());
        // Damaged text may still be a valid list, say with another digit in a number; what was
        // read must then survive being written and read again.
        if (const auto values = parsePropertyList(xml)) {
            EXPECT_TRUE(parsePropertyList(formatPropertyList(*values)));
        }
    }
}

TEST(PropertyListFile, IsWholeWhicheverSystemCallFails) {
    Sandbox sandbox;
    const ValueMap old{{"stars", 1}};

    for (const Failure failure : {Failure::Once, Failure::Forever}) {
        int call = 0;
        // Breaks call 0, then call 1 and so on, until a save ends before its call number comes up.
        for (bool failed = true; failed; ++call) {
            const std::string path = sandbox.putSave("progress.dat", formatPropertyList(old));
            sandbox.errors.clear();
            bool saved = false;
            {
                // The disk lives only for the save: the load below must meet a working system
                // again, and hasFailed() has to be asked before the disk goes.
                const FailingDisk disk(call, failure);
                saved = PropertyListFile(path).save(kSample);
                failed = disk.hasFailed();
            }
            EXPECT_EQ(PropertyListFile(path).load(), saved ? kSample : old) << "call " << call;
            EXPECT_EQ(sandbox.errors.size(), saved ? 0u : 1u) << "call " << call;
        }
        // If an undisturbed save makes 12 calls, the loop leaves call at 13. Too low a number
        // would mean that the calls were hardly intercepted.
        EXPECT_GT(call, 10);
    }
}

TEST(PropertyListFile, KeepsEveryUnreadableFile) {
    const Sandbox sandbox;
    const std::string path = sandbox.putSave("progress.dat", "first");
    EXPECT_EQ(PropertyListFile(path).load(), ValueMap{});
    EXPECT_THAT(sandbox.errors, ElementsAre(HasSubstr("progress.dat.damaged")));
    // The first load moved the damaged file away, so now there is none, which is told apart from
    // an empty map.
    EXPECT_FALSE(PropertyListFile(path).load());

    sandbox.putSave("progress.dat", "second");
    PropertyListFile file(path);
    {
        const FailingDisk disk(0, Failure::Forever);
        // Even when no wrapped call works, an unreadable file loads as an empty map.
        EXPECT_EQ(file.load(), ValueMap{});
    }
    {
        const FailingDisk disk(0, Failure::Once);
        // A save that fails at its first call must not cost the unreadable text: it turns up below
        // under the next free name, beside the first one.
        EXPECT_FALSE(file.save(kSample));
    }
    EXPECT_TRUE(file.save(kSample));

    EXPECT_EQ(Files::read(path + ".damaged"), "first");
    EXPECT_EQ(Files::read(path + ".damaged.2"), "second");
    EXPECT_EQ(file.load(), kSample);
}

} // namespace
} // namespace trove
