#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace trove {

enum class LogLevel { Debug, Error };

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Sends the log elsewhere. An empty sink brings back the standard error stream, which shows debug lines only in
/// builds with assertions.
void setLogSink(LogSink sink);

/// Writes one line. Any thread may log.
void logLine(LogLevel level, const std::string& line);

/// Joins texts and numbers: `concat("level ", 3)`.
template <typename... Pieces>
[[nodiscard]] std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<typename Piece>(const Piece& piece) {
        if constexpr (std::is_arithmetic_v<Piece> && !std::is_same_v<Piece, char>)
            text += std::to_string(piece);
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

template <typename... Pieces>
void logDebug(const Pieces&... pieces) {
    logLine(LogLevel::Debug, concat(pieces...));
}

template <typename... Pieces>
void logError(const Pieces&... pieces) {
    logLine(LogLevel::Error, concat(pieces...));
}

} // namespace trove
