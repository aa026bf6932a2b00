/*
 * Hands each line to the sink, or to the standard error stream when there is none, under one lock.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace trove {
namespace {

#ifdef NDEBUG
constexpr LogLevel kLowestShown = LogLevel::Error;
#else
constexpr LogLevel kLowestShown = LogLevel::Debug;
#endif

std::mutex logMutex;
LogSink currentSink;

} // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    currentSink = std::move(sink);
}

void logLine(LogLevel level, const std::string& line) {
    // The sink runs with the lock held, so it must not log or call `setLogSink` itself: the mutex
    // is not recursive.
    const std::scoped_lock lock(logMutex);
    if (currentSink)
        currentSink(level, line);
    else if (level >= kLowestShown)
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace trove
