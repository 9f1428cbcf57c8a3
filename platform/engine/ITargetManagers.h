#pragma once

// SKELETON

#include "platform/engine/ISceneClient.h"
#include "platform/engine/SceneParameters.h"

#include <QVariant>

#include <string>
#include <vector>

class IAisManager : public ISceneClient
{
public:
    virtual void addSentences(const std::vector<std::string> &sentences) = 0;
    virtual bool setProperty(AisProperties id, const QVariant &value) = 0;
};

class IArpaManager : public ISceneClient
{
public:
    virtual void addSentences(const std::string &sensorName, const std::vector<std::string> &sentences) = 0;
    virtual bool setProperty(ARPAProperties id, const QVariant &value) = 0;
};
