#pragma once

#include "platform/framework/IBaseInterface.h"

#include <string>

namespace qorvanta::logger {

enum class LogSeverity { Trace, Debug, Info, Warning, Error, Fatal };

/// Receives finished log lines, from any thread.
class ILogger : public ISharedInterface
{
public:
    virtual void log(LogSeverity severity, const std::string &text) = 0;
    /// Lines below this severity are dropped.
    virtual void setLogSeverity(LogSeverity severity) = 0;
    /// A second logger that gets every recorded line as well; an empty pointer detaches it.
    virtual void setChild(std::weak_ptr<ILogger> child) = 0;
};

} // namespace qorvanta::logger
