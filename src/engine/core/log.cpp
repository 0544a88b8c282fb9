/*
 * Hands each log line to one replaceable sink, or to standard error without one.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace vosk::engine {
namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

void LogLine(std::string_view line) {
    if (Sink()) return Sink()(line);
    // The precision bounds the print: a view needs no terminating null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace vosk::engine
