#pragma once

#include "platform/framework/IBaseInterface.h"

#include <string>

namespace qorvanta::application_settings {

/// The host's eight directories, without a trailing separator. All exist before a module starts.
struct ApplicationPaths {
    std::string userData;
    std::string cache;
    std::string temporary;
    std::string passwords;
    std::string configuration;
    std::string sharedData;
    std::string data;
    std::string runtime;

    bool operator==(const ApplicationPaths &) const = default;
};

class IApplicationSettings : public ISharedInterface
{
public:
    virtual const ApplicationPaths &getPaths() const = 0;
};

} // namespace qorvanta::application_settings
