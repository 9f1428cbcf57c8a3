#pragma once

#include "platform/framework/IBaseInterface.h"

// What a module exports. The host looks these up by name and calls them on its GUI thread.
extern "C" {
void initInterface();
bool getInterface(std::weak_ptr<IBaseInterface> &plugin);
void getInterfaceInfo(InterfaceInfo &info);
int getInterfacePriority();
void finiInterface();
}
