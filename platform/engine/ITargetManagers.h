#pragma once

#include "platform/engine/ISceneClient.h"
#include "platform/engine/ITarget.h"
#include "platform/engine/SceneParameters.h"

#include <string>
#include <vector>

class ITargetsFilter
{
public:
    virtual ~ITargetsFilter() = default;

    virtual bool rejects(const ITargetSP &target) const = 0;
};

/// What the engine's two keepers of targets have in common. Any thread. An unknown id gives false.
class ITargetManager : public ISceneClient
{
public:
    virtual bool getTarget(quint64 id, ITargetSP &target) const = 0;
    /// Appends them in the order of their ids.
    virtual bool getTargets(std::vector<ITargetSP> &targets, const ITargetsFilter *filter = nullptr) const = 0;
    virtual bool setTargetSelected(quint64 id, bool selected) = 0;
    /// The operator has picked it.
    virtual bool targetClicked(quint64 id) = 0;
};

class IAisManager : public virtual ITargetManager
{
public:
    /// VDM and VDO sentences.
    virtual void addSentences(const std::vector<std::string> &sentences) = 0;
    virtual bool setProperty(AisProperties id, const QVariant &value) = 0;
    /// Appends, in the order of their ids, the stations that have been heard but have not yet said where they are,
    /// such as a rescue transmitter whose broadcast came before its position. No other list holds them.
    virtual bool getUnplacedTargets(std::vector<ITargetSP> &targets) const = 0;

    virtual bool setTargetActive(quint64 id, bool active) = 0;
    virtual bool deactivateAllTargets() = 0;
    /// What the ship's own AIS device transmits; false while it is silent.
    virtual bool getOwnShipTarget(ITargetSP &target) const = 0;
    virtual bool isAton(quint64 mmsi, bool &isAton) const = 0;
};

class IArpaManager : public virtual ITargetManager
{
public:
    /// TTM, TLL and TLB sentences. Each sensor numbers its own targets.
    virtual void addSentences(const std::string &sensorName, const std::vector<std::string> &sentences) = 0;
    virtual bool setProperty(ARPAProperties id, const QVariant &value) = 0;
};
