/*
 * Loads one JSON file of texts and looks keys up in it. `init` picks the file and replaces the
 * whole `Texts`; `getString` then searches the document from its start on each call. Every failure
 * leaves a document without members or one that is no object, so lookups fall through to answering
 * the key.
 */
#include "app/services/LanguageManager.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/desktop/System.h"

#include <rapidjson/document.h>

#include <set>

namespace trove {

struct LanguageManager::Texts {
    rapidjson::Document document;
    /// The keys already reported missing, so that a label drawn every frame logs once.
    mutable std::set<std::string, std::less<>> reported;
};

// Defined here because deleting `Texts` through the `unique_ptr` needs its full definition, which
// the header lacks.
LanguageManager::LanguageManager() = default;
LanguageManager::~LanguageManager() = default;

void LanguageManager::init() {
    init(getSystemLanguage());
}

void LanguageManager::init(std::string_view language) {
    // The match is exact: "pl_PL" or "PL" reads the English file.
    fileName = language == "pl" ? "langs/pl.json" : "langs/en.json";
    // A fresh object also forgets the reported keys, so a second `init` lets them be logged again.
    texts = std::make_unique<Texts>();
    const std::optional<std::string> bytes = Files::readAsset(fileName);
    if (!bytes) {
        logError("no texts: ", fileName, " can't be read");
        return;
    }
    texts->document.Parse(bytes->data(), bytes->size());
    if (texts->document.HasParseError()) {
        logError("no texts: ", fileName, " is not valid JSON (at byte ", texts->document.GetErrorOffset(), ")");
        texts->document.SetObject();
    } else if (!texts->document.IsObject()) {
        logError("no texts: ", fileName, " does not hold one object of keys");
        texts->document.SetObject();
    }
}

std::string LanguageManager::getString(std::string_view key) const {
    if (key.empty())
        return {};
    if (texts && texts->document.IsObject()) {
        const auto& root = texts->document;
        // The first member of that name, as the file is read in order.
        for (auto member = root.MemberBegin(); member != root.MemberEnd(); ++member) {
            const auto& name = member->name;
            if (std::string_view(name.GetString(), name.GetStringLength()) != key)
                continue;
            // A member that is no string, such as a number, is treated like a key that is not
            // there.
            if (member->value.IsString())
                return {member->value.GetString(), member->value.GetStringLength()};
            break;
        }
    }
    // `insert` answers true only for a key not yet in the set. Before `init` there is no set to
    // remember it in, so each call logs.
    if (!texts || texts->reported.insert(std::string(key)).second)
        logError("no text for ", std::string(key), fileName.empty() ? "" : " in ", fileName);
    return std::string(key);
}

} // namespace trove
