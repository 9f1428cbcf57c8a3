#pragma once

#include "platform/framework/LogLine.h"

namespace qorvanta::logger {

/// One log line of the module, handed to the host's logger at the end of the statement. Usable on any thread.
class LOG : public LogLine
{
public:
    explicit LOG(LogSeverity severity) : LogLine(m_logger, severity) {}

    /// Empty until the host has handed over its logger; lines are dropped meanwhile.
    static std::weak_ptr<ILogger> m_logger;
};

} // namespace qorvanta::logger

#define ECS_LOG(severity)                                                                                              \
    ::qorvanta::logger::LOG(::qorvanta::logger::LogSeverity::severity).at("Halcyra", __FILE__, __LINE__, __func__)

// Levels 0 to 5, as in: ECS_ERROR << "Unknown eventId: " << id;
#define ECS_TRACE ECS_LOG(Trace)
#define ECS_DEBUG ECS_LOG(Debug)
#define ECS_INFO ECS_LOG(Info)
#define ECS_WARNING ECS_LOG(Warning)
#define ECS_ERROR ECS_LOG(Error)
#define ECS_FATAL ECS_LOG(Fatal)

/// Unless the condition holds: logs the message at that severity, then acts (return, continue, break).
#define ECS_REQUIRE_AT(severity, condition, message, ...)                                                              \
    if (condition) {                                                                                                   \
    } else if (ECS_LOG(severity) << message; true) {                                                                   \
        __VA_ARGS__;                                                                                                   \
    } else                                                                                                             \
        __builtin_unreachable()

/// The usual guard: ECS_REQUIRE(gui, "gui is nullptr", return false);
#define ECS_REQUIRE(condition, message, ...) ECS_REQUIRE_AT(Error, condition, message, __VA_ARGS__)
