#pragma once

#include "platform/framework/EntryPoints.h"

#include <QString>

namespace host {

/// The entry points of a module's library, which stays loaded until the process ends: Qt keeps pointers into it.
struct ModuleLibrary {
    /// Names another library to load in place of the one beside the program.
    static constexpr const char *kPathVariable = "HALCYRA_MODULE";

    /// Throws StartError.
    static ModuleLibrary load();

    decltype(&::initInterface) initInterface;
    decltype(&::getInterface) getInterface;
    decltype(&::getInterfaceInfo) getInterfaceInfo;
    decltype(&::getInterfacePriority) getInterfacePriority;
    decltype(&::finiInterface) finiInterface;
};

} // namespace host
