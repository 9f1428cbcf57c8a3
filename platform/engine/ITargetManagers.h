#pragma once

// SKELETON

#include "platform/engine/ISceneClient.h"
#include "platform/engine/SceneParameters.h"

#include <QVariant>

class IAisManager : public ISceneClient
{
public:
    virtual bool setProperty(AisProperties id, const QVariant &value) = 0;
};

class IArpaManager : public ISceneClient
{
public:
    virtual bool setProperty(ARPAProperties id, const QVariant &value) = 0;
};
