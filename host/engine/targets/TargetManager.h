#pragma once

#include "host/engine/layers/Overlay.h"
#include "host/engine/targets/Target.h"
#include "host/engine/targets/TargetRanks.h"
#include "platform/engine/ITargetManagers.h"

#include <functional>
#include <map>

namespace host {

class OwnShip;

/// Keeps, assesses and draws the targets of one type. Any thread.
class TargetManager : public Overlay, public virtual ITargetManager
{
public:
    using Change = std::function<void(TargetState &)>;

    TargetManager(TargetType type, std::shared_ptr<const OwnShip> ownShip);

    TargetRules rules() const { return m_rules.get(); }
    /// The targets that have a position, in the order of their ids.
    std::vector<TargetState> states() const;
    /// Brings every target up to the present and forgets those that have been lost for long enough.
    virtual void assess();
    /// Applies `change` to every target.
    void changeAll(const Change &change);

    void setScenes(const std::vector<ISDKScene *> &scenes) override { showOn(scenes); }
    bool getTarget(quint64 id, ITargetSP &target) const override;
    bool getTargets(std::vector<ITargetSP> &targets, const ITargetsFilter *filter = nullptr) const override;
    bool setTargetSelected(quint64 id, bool selected) override;
    bool targetClicked(quint64 id) override;

    bool isShown() const override { return rules().isVisible; }
    void paint(OverlayCanvas &canvas) const override;
    void pick(const PickArea &area, PickedObjects &objects) const override;

protected:
    Kinematics ownShip() const;
    /// The targets that have no position yet, in the order of their ids.
    std::vector<ITargetSP> unplaced() const;
    /// The two managers' properties have the same numbers.
    bool setRule(int property, const QVariant &value);
    /// Takes a sensor's report, making the target if it is new.
    void report(quint64 id, const Change &change);
    /// Takes the operator's wish for a known target.
    bool choose(quint64 id, const Change &change);
    bool drop(quint64 id);

private:
    using TargetMap = std::map<quint64, std::shared_ptr<Target>>;

    std::shared_ptr<Target> find(quint64 id) const;
    std::vector<std::shared_ptr<Target>> all() const;
    void apply(Target &target, const Change &change);
    /// Files the target as it is now in the ranks, while it is still kept. Inside the target's lock.
    void rank(const Target &target, const TargetState &state);
    void keepWithinCapacity();

    const TargetType m_type;
    const std::shared_ptr<const OwnShip> m_ownShip;
    Guarded<TargetRules> m_rules;
    Guarded<TargetMap> m_targets;
    /// Locked last, inside a target's lock where both are held.
    Guarded<TargetRanks> m_ranks;
};

} // namespace host
