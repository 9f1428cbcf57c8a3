/*
 * Holds the targets of one type by id, with the rules that judge them and the ranks that decide
 * which gives way when there are too many. Reports go through report(), which creates a target
 * when needed, and users' choices through choose(), which needs one that exists and is placed.
 * Both end in apply(), where the state is changed, assessed and ranked in one step. assess() does
 * the same for the whole list and removes what has expired. Guards nest in the order list, target,
 * ranks, and new code has to keep to it.
 */
#include "host/engine/targets/TargetManager.h"

#include "host/engine/layers/LayerObject.h"
#include "host/engine/ownship/OwnShip.h"
#include "host/engine/targets/TargetPainter.h"
#include "platform/support/Clock.h"

#include <algorithm>

namespace host {

namespace {

bool isPlaced(Target &target)
{
    return target.with([](const TargetState &state) { return state.isPlaced(); });
}

bool changeRule(TargetRules &rules, int property, const QVariant &value)
{
    // Both interfaces' properties arrive as plain numbers and this one is tested first, so it must
    // not share its number with an AisProperties value.
    if (property == int(ARPAProperties::AssociationEnabled)) {
        rules.associates = value.toBool();
        return true;
    }
    using enum AisProperties;
    switch (AisProperties(property)) {
    case Visible: rules.isVisible = value.toBool(); return true;
    case CpaLimit: rules.cpaLimitNm = value.toDouble(); return true;
    case TcpaLimit: rules.tcpaLimitS = value.toDouble(); return true;
    case AutoActivationRadius: rules.activationRadiusNm = value.toDouble(); return true;
    case GuardZoneRadius: rules.guardRadiusNm = value.toDouble(); return true;
    case LostZoneRadius: rules.lostRadiusNm = value.toDouble(); return true;
    // The property says what not to do, so its value is turned round.
    case DontCalculateCpaTcpa: rules.calculatesCpa = !value.toBool(); return true;
    case ShowRealAtonPurpose: rules.showsAtonPurpose = value.toBool(); return true;
    case LostZoneEnabled: rules.hasLostZone = value.toBool(); return true;
    case CpaTcpaAlert: rules.alertsOnCpa = value.toBool(); return true;
    case AutoActivation: rules.activatesByRange = value.toBool(); return true;
    case GuardZoneEnabled: rules.hasGuardZone = value.toBool(); return true;
    case MaxTargets: rules.capacity = value.toInt(); return true;
    case MaxSyntheticTargets:
    case MaxAsmTargets: return true; // no such targets are made
    }
    return false;
}

} // namespace

TargetManager::TargetManager(TargetType type, std::shared_ptr<const OwnShip> ownShip)
    : Overlay(Stacking::Targets), m_type(type), m_ownShip(std::move(ownShip))
{}

std::vector<TargetState> TargetManager::states() const
{
    std::vector<TargetState> placed;
    for (const auto &target : all()) {
        if (TargetState state = target->state(); state.isPlaced())
            placed.push_back(std::move(state));
    }
    return placed;
}

void TargetManager::assess()
{
    // Own ship and the rules are read once, before the list is held, so every target in the pass
    // is judged by the same values.
    const Kinematics own = ownShip();
    const TargetRules limits = rules();
    const qint64 nowMs = support::Clock::steadyMs();
    const bool hadTargets = m_targets.with([&](TargetMap &targets) {
        const size_t expired = std::erase_if(targets, [&](const auto &entry) {
            return entry.second->with([&](TargetState &state) {
                state.assess(own, limits, nowMs);
                const bool isExpired = state.isExpired(nowMs);
                if (isExpired)
                    entry.second->forget();
                m_ranks.with([&](TargetRanks &ranks) { isExpired ? ranks.remove(state.id) : ranks.update(state); });
                return isExpired;
            });
        });
        // Expired targets count too: when the last one has just gone, 1 + 0 is still above zero,
        // and the repaint takes it off the screen.
        return expired + targets.size() > 0;
    });
    if (hadTargets)
        updateSoon();
}

void TargetManager::changeAll(const Change &change)
{
    // all() gives a copy of the list, so the change runs without holding the list's guard.
    for (const auto &target : all()) {
        target->with([&](TargetState &state) {
            change(state);
            rank(*target, state);
        });
    }
}

bool TargetManager::getTarget(quint64 id, ITargetSP &target) const
{
    const auto found = find(id);
    if (found)
        target = found;
    return found != nullptr;
}

bool TargetManager::getTargets(std::vector<ITargetSP> &targets, const ITargetsFilter *filter) const
{
    // Targets are appended to what the vector already holds. Without a filter, each one that has a
    // position is taken.
    for (const auto &target : all()) {
        if (isPlaced(*target) && !(filter && filter->rejects(target)))
            targets.push_back(target);
    }
    return true;
}

bool TargetManager::setTargetSelected(quint64 id, bool selected)
{
    return choose(id, [selected](TargetState &state) { state.isSelected = selected; });
}

bool TargetManager::targetClicked(quint64 id)
{
    return choose(id, [](TargetState &state) { state.choice = TargetState::Choice::Activated; });
}

void TargetManager::paint(OverlayCanvas &canvas) const
{
    drawTargets(canvas, m_type, states(), m_ownShip->state(), rules());
}

void TargetManager::pick(const PickArea &area, PickedObjects &objects) const
{
    // The filter is built from the settings of the pick, so that a target they hide cannot be
    // picked.
    const TargetFilter filter(area.settings);
    for (const auto &target : all()) {
        const TargetState state = target->state();
        if (state.isPlaced() && area.contains(state.motion.position) && filter.shows(state)) {
            objects.push_back(std::make_shared<LayerObject>(SourceKind::Target, FeatureClassCodeEnum::Target,
                                                            state.motion.position, LayerObject::Attributes(), target));
        }
    }
}

Kinematics TargetManager::ownShip() const
{
    const ShipState ship = m_ownShip->state();
    return {ship.currentPosition(), ship.number(VesselAttributeCode::CourseOverGround),
            ship.number(VesselAttributeCode::SpeedOverGround), ship.number(VesselAttributeCode::Heading)};
}

std::vector<ITargetSP> TargetManager::unplaced() const
{
    std::vector<ITargetSP> targets;
    for (const auto &target : all()) {
        if (!isPlaced(*target))
            targets.push_back(target);
    }
    return targets;
}

bool TargetManager::setRule(int property, const QVariant &value)
{
    // An unknown property ends here, with no new assessment and no repaint.
    if (!m_rules.with([&](TargetRules &rules) { return changeRule(rules, property, value); }))
        return false;
    // Limits take effect at once instead of with the next report. The call is virtual, so a
    // derived manager's own assess() runs.
    assess();
    update();
    return true;
}

void TargetManager::report(quint64 id, const Change &change)
{
    // The list is held just long enough to find or make the entry. The target may be dropped
    // before the change is applied, which rank() allows for.
    const auto target = m_targets.with([&](TargetMap &targets) {
        auto &entry = targets[id];
        if (!entry)
            entry = std::make_shared<Target>(m_type, id);
        return entry;
    });
    // A target that is new or gets its first position can push its group over the limit; one that
    // was placed before cannot, and skips the check.
    const bool wasPlaced = isPlaced(*target);
    apply(*target, change);
    if (!wasPlaced)
        keepWithinCapacity();
    updateSoon();
}

bool TargetManager::choose(quint64 id, const Change &change)
{
    const auto target = find(id);
    if (!target)
        return false;
    apply(*target, change);
    update();
    return true;
}

bool TargetManager::drop(quint64 id)
{
    // The extracted node still owns the target, so the pointer stays valid for forget() after the
    // list's guard is released.
    const auto dropped = m_targets.with([id](TargetMap &targets) { return targets.extract(id); });
    if (!dropped.empty())
        dropped.mapped()->forget();
    // The rank goes even if the list had no such target. keepWithinCapacity() relies on this:
    // otherwise surplus() could name the same id again and again.
    m_ranks.with([id](TargetRanks &ranks) { ranks.remove(id); });
    if (dropped.empty())
        return false;
    updateSoon();
    return true;
}

std::shared_ptr<Target> TargetManager::find(quint64 id) const
{
    return m_targets.with([id](const TargetMap &targets) {
        const auto found = targets.find(id);
        // A target without a position counts as not found, so getTarget() and choose() do not
        // reach it; unplaced() lists those.
        return found != targets.end() && isPlaced(*found->second) ? found->second : nullptr;
    });
}

std::vector<std::shared_ptr<Target>> TargetManager::all() const
{
    // The copied pointers keep the targets alive even if they are dropped while a caller walks the
    // list.
    return m_targets.with([](const TargetMap &targets) {
        std::vector<std::shared_ptr<Target>> list;
        list.reserve(targets.size());
        for (const auto &[id, target] : targets)
            list.push_back(target);
        return list;
    });
}

void TargetManager::apply(Target &target, const Change &change)
{
    const Kinematics own = ownShip();
    const TargetRules limits = rules();
    // Change, assessment and rank happen under one hold of the target, so no reader sees a new
    // position with the old closest approach.
    target.with([&](TargetState &state) {
        change(state);
        state.assess(own, limits, support::Clock::steadyMs());
        rank(target, state);
    });
}

void TargetManager::rank(const Target &target, const TargetState &state)
{
    // One that was dropped meanwhile, as while the list was walked or a report waited for it, holds no rank again; it
    // is told it has gone before its rank is taken back.
    m_ranks.with([&](TargetRanks &ranks) {
        if (!target.isForgotten())
            ranks.update(state);
    });
}

void TargetManager::keepWithinCapacity()
{
    // As many again are kept before their position, so that made-up MMSIs can neither grow the list without end nor
    // push out a target that is drawn.
    const auto capacity = size_t(rules().capacity);
    // Placed and unplaced targets are counted apart: a capacity of 200 allows 200 of each.
    for (const bool isPlaced : {true, false}) {
        // One that the ranks still hold may have gone meanwhile: the next gives way then.
        while (const auto id =
                   m_ranks.with([&](const TargetRanks &ranks) { return ranks.surplus(isPlaced, capacity); })) {
            // One successful drop per group is enough, as a report adds at most one target.
            if (drop(*id))
                break;
        }
    }
}

} // namespace host
