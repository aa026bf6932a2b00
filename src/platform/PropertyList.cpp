/*
 * Turns property list XML into Value trees and back, and keeps one such tree in a file. Reading
 * recurses from parseValue into parseList and parseMap; one bad element makes the whole parse
 * answer nothing, so a half-read tree is not handed out. Writing walks the tree the same way
 * through appendValue and appendMap. A failed load raises the unreadable flag, and save then
 * writes nothing until the bad file is out of the way, so load has to come before save for that
 * protection to work.
 */
#include "platform/PropertyList.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <pugixml.hpp>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace trove {
namespace {

constexpr int kDeepestNesting = 32;
constexpr int kMostKeptCopies = 1000;
constexpr const char* kDoctype =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

template <typename Number>
std::optional<Value> parseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blank text the search answers npos, which min turns into the full size; on the next line
    // npos + 1 wraps to 0, so from_chars gets an empty text and rejects it.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Checking the end refuses trailing characters: "12px" stops at the "p" and fails instead of
    // reading as 12.
    if (error == std::errc::invalid_argument || end != text.data() + text.size())
        return std::nullopt;
    // from_chars leaves the number untouched when it is out of range, so the limit is put in by
    // hand: as an int, "-3000000000" becomes INT_MIN.
    if (error == std::errc::result_out_of_range)
        number = text.starts_with('-') ? INT_MIN : INT_MAX;
    return Value(number);
}

std::optional<Value> parseValue(pugi::xml_node node, int depth);

std::optional<Value> parseList(pugi::xml_node node, int depth) {
    ValueList list;
    for (const pugi::xml_node child : node.children()) {
        auto value = parseValue(child, depth + 1);
        if (!value)
            return std::nullopt;
        list.push_back(std::move(*value));
    }
    return Value(std::move(list));
}

std::optional<Value> parseMap(pugi::xml_node node, int depth) {
    ValueMap map;
    // Keys and values alternate as siblings, so each step skips two. A key without a value hands
    // parseValue a null node, whose empty name matches no kind, and the map fails.
    for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling().next_sibling()) {
        auto value = parseValue(key.next_sibling(), depth + 1);
        if (!value || std::string_view(key.name()) != "key")
            return std::nullopt;
        // A repeated key keeps its last value.
        map.insert_or_assign(key.child_value(), std::move(*value));
    }
    return Value(std::move(map));
}

std::optional<Value> parseValue(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    // Bounds the recursion, so that deep nesting can't exhaust the stack: the root dictionary is
    // depth 0, a value at depth 32 is still read, and one at 33 fails the whole parse.
    if (depth > kDeepestNesting)
        return std::nullopt;
    if (kind == "true" || kind == "false")
        return Value(kind == "true");
    if (kind == "integer")
        return parseNumber<int>(node.child_value());
    if (kind == "real")
        return parseNumber<double>(node.child_value());
    if (kind == "string" || kind == "date" || kind == "data")
        return Value(node.child_value());
    if (kind == "array")
        return parseList(node, depth);
    if (kind == "dict")
        return parseMap(node, depth);
    return std::nullopt;
}

void appendValue(pugi::xml_node parent, const Value& value);

void appendMap(pugi::xml_node parent, const ValueMap& map) {
    pugi::xml_node dict = parent.append_child("dict");
    for (const auto& [key, value] : map) {
        dict.append_child("key").text() = key.c_str();
        appendValue(dict, value);
    }
}

void appendValue(pugi::xml_node parent, const Value& value) {
    if (value.is<bool>()) {
        parent.append_child(value.asBool() ? "true" : "false");
    } else if (value.is<int>()) {
        parent.append_child("integer").text() = value.asInt();
    } else if (value.is<double>()) {
        parent.append_child("real").text() = value.asDouble();
    } else if (value.is<ValueMap>()) {
        appendMap(parent, value.asMap());
    } else if (value.is<ValueList>()) {
        const pugi::xml_node array = parent.append_child("array");
        for (const Value& element : value.asList())
            appendValue(array, element);
    } else {
        // An empty Value lands here too, and reads back as an empty text.
        parent.append_child("string").text() = value.asString().c_str();
    }
}

} // namespace

std::optional<ValueMap> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    const auto root = parseValue(document.child("plist").child("dict"), 0);
    return root ? std::optional(root->asMap()) : std::nullopt;
}

std::string formatPropertyList(const ValueMap& values) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(kDoctype);

    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    appendMap(root, values);

    std::ostringstream xml;
    document.save(xml);
    return std::move(xml).str();
}

std::optional<ValueMap> PropertyListFile::load() {
    if (!Files::exists(path))
        return std::nullopt;
    if (const auto xml = Files::read(path))
        if (auto values = parsePropertyList(*xml))
            return values;

    // Reached when either the reading or the parsing failed. The empty map, unlike nothing, tells
    // the caller that a file was there.
    unreadable = true;
    setAsideUnreadable();
    return ValueMap{};
}

bool PropertyListFile::save(const ValueMap& values) {
    return setAsideUnreadable() && Files::write(path, formatPropertyList(values));
}

bool PropertyListFile::setAsideUnreadable() {
    if (!unreadable)
        return true;

    std::string kept = path + ".damaged";
    // Looks for a free name: ".damaged" first, then ".damaged.2", ".damaged.3" and so on.
    for (int copy = 2; copy <= kMostKeptCopies && Files::exists(kept); ++copy)
        kept = concat(path, ".damaged.", copy);

    // A file that has vanished meanwhile (ENOENT) leaves nothing to protect, so it clears the flag
    // as a successful move does. Another error keeps the flag raised, and the next save tries the
    // move again.
    unreadable = std::rename(path.c_str(), kept.c_str()) != 0 && errno != ENOENT;
    if (unreadable)
        logError("Cannot read ", path, ", nor move it aside: ", std::strerror(errno));
    else
        logError("Cannot read ", path, " as a property list; it is kept as ", kept);
    return !unreadable;
}

} // namespace trove
