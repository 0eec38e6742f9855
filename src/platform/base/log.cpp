/*
 * Passes log lines to one replaceable sink, which writes to the error stream until another is set.
 */
#include "platform/base/log.h"

#include <iostream>
#include <utility>

namespace dustwell {
namespace {

LogSink& Sink() {
  // Made on first use, so it is ready however early something logs.
  static LogSink sink = [](LogLevel, std::string_view line) { std::cerr << line << '\n'; };
  return sink;
}

}  // namespace

void LogInfo(std::string_view line) { Sink()(LogLevel::Info, line); }
void LogError(std::string_view line) { Sink()(LogLevel::Error, line); }
LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace dustwell
