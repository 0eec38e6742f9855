#pragma once

#include <functional>
#include <string_view>

namespace dustwell {

enum class LogLevel { Info, Error };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

void LogInfo(std::string_view line);
void LogError(std::string_view line);

/// Sends log lines to `sink` instead of the standard error stream, and returns the sink it replaces.
LogSink SetLogSink(LogSink sink);

}  // namespace dustwell
