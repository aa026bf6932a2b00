#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace trove {

/// Every text the game shows, by its key ("IDS_..."), in the language chosen at start: Polish on a Polish system,
/// English everywhere else. The texts come from "langs/pl.json" or "langs/en.json", one JSON object of keys and texts.
///
/// A missing or broken file, or a key it lacks, never stops the game: the fault is logged once and the key itself is
/// answered, so that the label shows what is missing. The empty key answers the empty text.
class LanguageManager {
public:
    LanguageManager();
    virtual ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    /// Reads the file of the system's language.
    void init();
    /// Reads the file of a two-letter language code: "pl" is Polish, anything else English.
    void init(std::string_view language);

    [[nodiscard]] std::string getString(std::string_view key) const;

    /// The file read by `init`, such as "langs/en.json"; empty before.
    [[nodiscard]] const std::string& getFileName() const { return fileName; }

private:
    struct Texts;
    std::unique_ptr<Texts> texts;
    std::string fileName;
};

} // namespace trove
