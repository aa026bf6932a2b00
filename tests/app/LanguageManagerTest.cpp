/*
 * Checks how texts are looked up by key: which file a system language selects, and what is
 * answered when the file or the key is of no use. Each test writes its own JSON files into a
 * sandbox or reads the shipped ones, calls init with a language code and then asks for texts. A
 * key without a text answers itself, which several checks build on.
 */
#include "app/services/LanguageManager.h"

#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace trove {
namespace {

TEST(LanguageManager, PolishSystemsReadThePolishFileAndAllOthersTheEnglishOne) {
    Sandbox sandbox;
    // With the shipped files hidden, the texts can come only from the two files written below.
    sandbox.hideShippedAssets();
    sandbox.putAsset("langs/en.json", R"({"IDS_EXIT_APP": "Quit?"})");
    sandbox.putAsset("langs/pl.json", R"({"IDS_EXIT_APP": "Wyjść z gry? Zażółć gęślą jaźń"})");
    const struct {
        const char* language;
        const char* file;
        const char* text;
    } cases[] = {
        {"pl", "langs/pl.json", "Wyjść z gry? Zażółć gęślą jaźń"},
        {"en", "langs/en.json", "Quit?"},
        {"de", "langs/en.json", "Quit?"},
        {"", "langs/en.json", "Quit?"},
    };
    // The last two cases cover a language without a file of its own and an empty language code;
    // both read the English file.
    for (const auto& c : cases) {
        LanguageManager texts;
        texts.init(c.language);
        EXPECT_EQ(texts.getFileName(), c.file) << c.language;
        EXPECT_EQ(texts.getString("IDS_EXIT_APP"), c.text) << c.language;
    }
}

TEST(LanguageManager, AKeyGivenTwiceAnswersItsFirstText) {
    Sandbox sandbox;
    // A map filled by plain assignment would end with "second", so this pins that the earlier
    // entry wins.
    sandbox.putAsset("langs/en.json", R"({"IDS_A": "first", "IDS_B": "other", "IDS_A": "second"})");
    LanguageManager texts;
    texts.init("en");
    EXPECT_EQ(texts.getString("IDS_A"), "first");
}

TEST(LanguageManager, WhatIsMissingOrBrokenAnswersTheKeyAndIsLoggedOnce) {
    const struct {
        const char* name;
        const char* file; ///< null for no file at all
    } cases[] = {
        {"no file", nullptr},
        {"not JSON", R"({"IDS_EXIT_APP": "Quit?")"},
        {"not an object", R"(["IDS_EXIT_APP"])"},
        {"a number for text", R"({"IDS_EXIT_APP": 3})"},
        {"no such key", R"({"IDS_OTHER": "x"})"},
    };
    for (const auto& c : cases) {
        // A new sandbox for each case keeps the errors of one case out of the count of the next.
        Sandbox sandbox;
        sandbox.hideShippedAssets();
        if (c.file)
            sandbox.putAsset("langs/en.json", c.file);
        LanguageManager texts;
        texts.init("en");
        EXPECT_EQ(texts.getString("IDS_EXIT_APP"), "IDS_EXIT_APP") << c.name;
        EXPECT_EQ(texts.getString("IDS_EXIT_APP"), "IDS_EXIT_APP") << c.name;
        EXPECT_EQ(texts.getString(""), "") << c.name;
        EXPECT_FALSE(sandbox.errors.empty()) << c.name;
        // A broken file may log lines of its own, so only those naming this key are counted: two
        // lookups, one line.
        const auto aboutKey = std::count_if(sandbox.errors.begin(), sandbox.errors.end(), [](const std::string& line) {
            return line.find("no text for IDS_EXIT_APP") != std::string::npos;
        });
        EXPECT_EQ(aboutKey, 1) << c.name;
    }
}

TEST(LanguageManager, BeforeInitEveryKeyAnswersItself) {
    Sandbox sandbox;
    const LanguageManager texts;
    EXPECT_EQ(texts.getString("IDS_HELP_ADS_1"), "IDS_HELP_ADS_1");
}

TEST(LanguageManager, TheShippedFilesHoldEveryKeyTheGameAsksFor) {
    Sandbox sandbox;
    for (const char* language : {"en", "pl"}) {
        LanguageManager texts;
        texts.init(language);
        // Since a missing key answers itself, a text that differs from its key shows that the
        // entry exists.
        for (const char* key : {"IDS_EXIT_GAME", "IDS_EXIT_APP", "IDS_PRIVACY_TITLE", "IDS_SHARE_1",
                                "IDS_RATING_POSTPONE_3_MSG_3", "IDS_SETTINGS_SHARE_IT"})
            EXPECT_NE(texts.getString(key), key) << language;
    }
    EXPECT_TRUE(sandbox.errors.empty());
}

} // namespace
} // namespace trove
