#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trove {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// One entry of a property list. Booleans and numbers read as one another; anything else that is read as the wrong
/// kind answers the fallback, or an empty text, list or map.
class Value {
public:
    Value();
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);

    template <typename Kind>
    [[nodiscard]] bool is() const {
        return std::holds_alternative<Kind>(content);
    }

    [[nodiscard]] bool asBool(bool fallback = false) const;
    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] float asFloat(float fallback = 0) const;
    [[nodiscard]] double asDouble(double fallback = 0) const;
    [[nodiscard]] const std::string& asString() const;
    [[nodiscard]] const ValueList& asList() const;
    [[nodiscard]] const ValueMap& asMap() const;

    [[nodiscard]] bool operator==(const Value& other) const;

private:
    template <typename Kind>
    [[nodiscard]] const Kind& getOrEmpty() const;

    std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueMap> content;
};

/// The entry of a key, or an empty value, so that `lookUp(map, "width").asInt(8)` needs no check.
[[nodiscard]] const Value& lookUp(const ValueMap& map, std::string_view key);

} // namespace trove
