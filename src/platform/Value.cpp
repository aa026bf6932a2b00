/*
 * Holds one entry of a property list as a variant and reads it leniently. Flags and numbers are
 * read through asDouble, which answers the fallback for other kinds and for NaN. Texts, lists and
 * maps are read through getOrEmpty, whose shared empty object lets the accessors return references
 * even on a mismatch.
 */
#include "platform/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace trove {

Value::Value() = default;
Value::Value(bool flag) : content(flag) {}
Value::Value(int number) : content(number) {}
Value::Value(double number) : content(number) {}
// Without this overload a string literal would become a bool, since pointer to bool beats a
// conversion to std::string.
Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(ValueList list) : content(std::move(list)) {}
Value::Value(ValueMap map) : content(std::move(map)) {}

bool Value::asBool(bool fallback) const {
    return asDouble(fallback) != 0;
}

int Value::asInt(int fallback) const {
    // Clamps before the cast, because casting a double outside the range of int is undefined: 1e12
    // reads as INT_MAX, and 2.9 as 2.
    return static_cast<int>(std::clamp<double>(asDouble(fallback), INT_MIN, INT_MAX));
}

float Value::asFloat(float fallback) const {
    return static_cast<float>(asDouble(fallback));
}

double Value::asDouble(double fallback) const {
    if (const auto* flag = std::get_if<bool>(&content))
        return *flag;
    if (const auto* whole = std::get_if<int>(&content))
        return *whole;
    const auto* real = std::get_if<double>(&content);
    return real && !std::isnan(*real) ? *real : fallback;
}

template <typename Kind>
const Kind& Value::getOrEmpty() const {
    static const Kind empty;
    return is<Kind>() ? std::get<Kind>(content) : empty;
}

const std::string& Value::asString() const {
    return getOrEmpty<std::string>();
}

const ValueList& Value::asList() const {
    return getOrEmpty<ValueList>();
}

const ValueMap& Value::asMap() const {
    return getOrEmpty<ValueMap>();
}

// Kinds are compared first, so Value(1) and Value(1.0) differ although both read as 1.
bool Value::operator==(const Value& other) const = default;

const Value& lookUp(const ValueMap& map, std::string_view key) {
    static const Value none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

} // namespace trove
