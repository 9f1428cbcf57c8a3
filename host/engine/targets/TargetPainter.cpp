/*
 * Draws the targets of one type onto a scene's overlay. drawTargets lays the AIS zone rings down
 * first, drops what the scene's TargetFilter hides, sorts the rest by rising prominence and hands
 * them to a TargetPainter made for that one pass. The painter works in layers: tracks and vectors
 * of the awake targets, then symbols with the most prominent on top, then labels in the opposite
 * order, so that the most prominent get the free space. It relies on the sort having been done.
 */
#include "host/engine/targets/TargetPainter.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/ownship/OwnShipPainter.h"
#include "host/engine/ownship/ShipSymbols.h"
#include "host/engine/targets/TargetSymbols.h"
#include "platform/support/Clock.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

using enum PortrayalParameterScene;
using A = TargetAttribute;

/// Beyond this many in view, sleeping targets go without a label and all without a bold pen.
constexpr size_t kCrowd = 150;
constexpr double kBoldPenPx = 2;
constexpr double kSleepingOpacity = 0.5;
// Slower turns to either side leave the heading line straight: at 4 it has no hook, at -6 it has
// one to the left.
constexpr double kLeastTurnDegPerMinute = 5;

/// The scene parameters that AIS and radar targets each have their own of.
struct StyleKeys {
    // Both tables below are filled by position, and all members have one type, so a changed order
    // here must be followed in both.
    PortrayalParameterScene overGround, relative, vectorLength, markStep, track, trackLength, trackInterval;
};

constexpr StyleKeys kAisKeys{PP_AisVectorOverGround,   PP_AisRelativeVector, PP_AisVectorLength,
                             PP_AisVectorTimeMarkStep, PP_AisPastTrack,      PP_AisPastTrackLength,
                             PP_AisPastTrackInterval};
constexpr StyleKeys kArpaKeys{PP_ArpaVectorOverGround,   PP_ArpaRelativeVector, PP_ArpaVectorLength,
                              PP_ArpaVectorTimeMarkStep, PP_ArpaPastTrack,      PP_ArpaPastTrackLength,
                              PP_ArpaPastTrackInterval};

// A sleeping target gets no track, vector or heading line, and its triangle is smaller and
// fainter. The rescue aircraft is named because TargetState::assess works out activity for vessels
// alone.
bool isAwake(const TargetState &target)
{
    return target.isActive || target.isSelected || target.isAssociated || target.aisType == AisTargetType::SarAircraft;
}

// Both the sort key of drawTargets and the test for labels in a crowd. Only a sleeping vessel gets
// 0; base stations and aids get 1 even when not active, so they may keep their labels.
int prominence(const TargetState &target)
{
    return target.isSelected ? 3 : target.isDangerous ? 2 : isAwake(target) || !target.isVessel() ? 1 : 0;
}

Colour colourOf(const TargetState &target)
{
    // TargetState::assess finds danger for vessels only, so a distress transmitter and an aid off
    // its position are picked out here to share the danger colour.
    const bool isOffPosition = target.isAton() && target.details.value(A::IsOffPosition).toBool();
    if (target.isDangerous || target.aisType == AisTargetType::Sart || isOffPosition)
        return Colour::DNGHL;
    return target.isVessel() ? Colour::ARPAT : Colour::RESBL;
}

/// What is taken from every target's velocity: own ship's for relative vectors, the current's for those through the
/// water, and nothing for those over the ground or when the rest is not known.
QPointF frameVelocityKn(const PortrayalSettings &settings, const StyleKeys &keys, const ShipState &ship)
{
    using enum VesselAttributeCode;
    // With own ship making 12 kn north over the ground and 10 kn north through the water, relative
    // vectors lose 12 kn north and those through the water lose 2 kn north. The relative flag wins
    // over the other.
    const QPointF overGround = vectorOf(ship.number(CourseOverGround), ship.number(SpeedOverGround));
    QPointF frame;
    if (settings.flag(keys.relative))
        frame = overGround;
    else if (!settings.flag(keys.overGround))
        frame = overGround - vectorOf(ship.number(Heading), ship.number(SpeedThroughWater));
    // Subtracting a frame that is not finite would spoil the vector of every target, so zero takes
    // its place.
    return std::isfinite(lengthOf(frame)) ? frame : QPointF();
}

// Lives for one pass. It keeps references to the canvas, its settings and the rules, which must
// outlive it, and remembers the labels already placed.
class TargetPainter
{
public:
    TargetPainter(OverlayCanvas &canvas, TargetType type, const ShipState &ownShip, const TargetRules &rules)
        : m_canvas(canvas),
          m_settings(canvas.settings),
          m_rules(rules),
          m_keys(type == TargetType::Ais ? kAisKeys : kArpaKeys),
          m_frameKn(frameVelocityKn(m_settings, m_keys, ownShip))
    {}

    /// The most prominent come last.
    void draw(const std::vector<TargetState> &targets)
    {
        // Points into `targets`, which must stay unchanged until the labels are done.
        std::vector<std::pair<const TargetState *, QPointF>> inView;
        for (const TargetState &target : targets) {
            const QPointF at = m_canvas.toScreen(target.motion.position);
            // The margin keeps a target whose centre lies just off the edge while its symbol still
            // reaches into view.
            if (m_canvas.isInView(at, m_canvas.mm(kTargetRadiusMm)))
                inView.emplace_back(&target, at);
        }
        // Must be settled before anything is drawn, since pen widths and labels depend on it. 150
        // targets in view are no crowd yet, 151 are.
        m_isCrowded = inView.size() > kCrowd;
        // Goes through all targets, not just those in view, because a track or vector can reach
        // into the picture from outside it.
        for (const TargetState &target : targets) {
            if (isAwake(target))
                drawWay(target);
        }
        for (const auto &[target, at] : inView)
            drawSymbol(*target, at);
        // Backwards, so that the most prominent claim their space first. The limit counts labels
        // actually placed, which also bounds the work of the overlap test.
        for (auto each = inView.rbegin(); each != inView.rend() && m_labels.size() < kCrowd; ++each)
            drawLabel(*each->first, each->second);
    }

private:
    void drawWay(const TargetState &target)
    {
        if (m_settings.flag(m_keys.track))
            drawTrack(target);
        // A lost target keeps its track but gets no outline or vector, as its last velocity no
        // longer tells where it is heading.
        if (target.isLost)
            return;

        const bool isAis = target.type == TargetType::Ais;
        m_canvas.setPen(colourOf(target));
        if (isAis && m_settings.flag(PP_AisTrueScaleOutline)) {
            // A side that was not reported counts as 0 metres.
            const auto metres = [&](A side) { return target.details.value(side).toDouble(); };
            drawHull(m_canvas, target.motion.position, target.motion.heading,
                     {metres(A::ToBow), metres(A::ToStern), metres(A::ToPort), metres(A::ToStarboard)});
        }

        // In relative mode a target that moves exactly as own ship does ends up with no velocity
        // at all.
        const QPointF velocity = velocityKn(target.motion) - m_frameKn;
        const bool isCurved = isAis && m_settings.flag(PP_AisPathPredictor) && !m_settings.flag(m_keys.relative) &&
                              std::isfinite(target.rateOfTurn);
        m_canvas.setPen(colourOf(target), m_isCrowded ? 1 : kBoldPenPx, isAis ? Qt::DashLine : Qt::SolidLine);
        drawVector(m_canvas, target.motion.position,
                   {courseOf(velocity), lengthOf(velocity), isCurved ? target.rateOfTurn : 0},
                   {m_settings.number(m_keys.vectorLength), m_settings.number(m_keys.markStep), 0});
    }

    /// A length of zero stands for all that is recorded.
    void drawTrack(const TargetState &target)
    {
        // The settings are in seconds, the recorded fixes in milliseconds.
        const double lengthMs = m_settings.number(m_keys.trackLength) * 1000;
        const double intervalMs = m_settings.number(m_keys.trackInterval) * 1000;
        const qint64 nowMs = support::Clock::steadyMs();
        QPolygonF lonLats;
        qint64 lastMs = 0;
        for (const TargetState::Fix &fix : target.track) {
            // The interval is measured from the last fix kept, not from the one just before. With
            // 30 s, fixes at 0, 10, 20, 30 and 40 s leave those at 0 and 30.
            if ((lengthMs > 0 && nowMs - fix.timeMs > lengthMs) ||
                (!lonLats.isEmpty() && fix.timeMs - lastMs < intervalMs))
                continue;
            lonLats.append(fix.lonLat);
            lastMs = fix.timeMs;
        }
        // The present position is added whatever the interval, so that the track always reaches
        // the symbol.
        const QPolygonF pixels = m_canvas.toScreen(lonLats << geodesy::lonLat(target.motion.position));
        m_canvas.setPen(colourOf(target), 1, Qt::DotLine);
        m_canvas.drawLine(pixels);
        // Back from the dotted pen, which would break up the small circles that mark the fixes.
        m_canvas.setPen(colourOf(target));
        for (const QPointF point : pixels) {
            if (m_canvas.isInView(point))
                m_canvas.painter.drawEllipse(point, 1, 1);
        }
    }

    void drawSymbol(const TargetState &target, QPointF at)
    {
        if (target.type == TargetType::Arpa || target.isAton() || target.aisType == AisTargetType::Sart) {
            m_canvas.setPen(colourOf(target), m_isCrowded ? 1 : kBoldPenPx);
        } else {
            // The target colours alone are faint on shallow water, and at night.
            m_canvas.setPen(Colour::SHIPS);
            if (!target.isLost)
                m_canvas.setBrush(colourOf(target), isAwake(target) ? 1 : kSleepingOpacity);
        }

        if (target.type == TargetType::Arpa)
            drawRadarCircle(m_canvas, at, target.tracking == TrackingStatus::Query);
        else
            drawStation(target, at);

        // The ring tells that this symbol stands for both the radar and the AIS target; the filter
        // has let only one of the two through.
        if (target.isAssociated) {
            m_canvas.setPen(colourOf(target));
            m_canvas.painter.drawEllipse(at, m_canvas.mm(kTargetRadiusMm), m_canvas.mm(kTargetRadiusMm));
        }
        if (target.isLost) {
            m_canvas.setPen(Colour::SHIPS, kBoldPenPx);
            drawLostCross(m_canvas, at);
        }
        if (target.isSelected)
            drawSelection(m_canvas, at);
    }

    void drawStation(const TargetState &target, QPointF at)
    {
        const Kinematics &motion = target.motion;
        // Heading first, then course over ground; with neither the symbol points up the screen.
        // The heading line further down insists on a real heading.
        const double direction = std::isfinite(motion.heading) ? motion.heading : motion.cog;
        const QPointF ahead = std::isfinite(direction) ? m_canvas.viewport.direction(direction) : QPointF(0, -1);
        switch (target.aisType) {
        case AisTargetType::BaseStation: return drawBaseStation(m_canvas, at);
        case AisTargetType::SarAircraft: return drawAircraft(m_canvas, at, ahead);
        case AisTargetType::Sart: return drawDistressMark(m_canvas, at);
        case AisTargetType::RealAton:
        case AisTargetType::VirtualAton:
            drawAidDiamond(m_canvas, at, target.aisType == AisTargetType::VirtualAton);
            // A real aid's purpose is on the chart already.
            if (target.aisType == AisTargetType::VirtualAton || m_rules.showsAtonPurpose || target.isSelected)
                drawAidPurpose(m_canvas, at, target.details.value(A::AtonType).toInt());
            return;
        default:
            drawVesselTriangle(m_canvas, at, ahead, isAwake(target));
            if (isAwake(target) && !target.isLost && std::isfinite(motion.heading)) {
                drawHeadingLine(m_canvas, at, ahead,
                                std::abs(target.rateOfTurn) >= kLeastTurnDegPerMinute ? target.rateOfTurn : 0);
            }
        }
    }

    void drawLabel(const TargetState &target, QPointF at)
    {
        if (m_isCrowded && prominence(target) == 0)
            return;
        QStringList lines;
        if (target.type == TargetType::Arpa || m_settings.flag(PP_AisMmsiLabel))
            lines << (target.details.value(A::IsReference).toBool() ? "R " : "") + target.title();
        // The sum is finite only if both course and speed are, so one test covers the two.
        if (target.type == TargetType::Ais && m_settings.flag(PP_AisDataLabel) &&
            std::isfinite(target.motion.cog + target.motion.sogKn)) {
            lines << OverlayCanvas::bearingText(target.motion.cog) + QString::asprintf(" %.1f kn", target.motion.sogKn);
        }
        if (lines.isEmpty())
            return;

        const QString text = lines.join('\n');
        const QPointF corner = at + QPointF(m_canvas.mm(kTargetRadiusMm + 1.2), 0);
        const QRectF box(corner, m_canvas.painter.fontMetrics().size(0, text));
        // A label that would overlap one already placed is dropped, not moved. As labels come in
        // falling prominence, it never pushes out a more prominent one.
        if (std::ranges::any_of(m_labels, [&](const QRectF &other) { return other.intersects(box); }))
            return;
        m_labels.push_back(box);
        m_canvas.drawText(corner, text, target.isDangerous ? Colour::DNGHL : Colour::SHIPS,
                          Qt::AlignLeft | Qt::AlignTop);
    }

    OverlayCanvas &m_canvas;
    const PortrayalSettings &m_settings;
    const TargetRules &m_rules;
    const StyleKeys &m_keys;
    // Computed from m_settings and m_keys, so it has to stay declared after them.
    const QPointF m_frameKn;
    bool m_isCrowded = false;
    std::vector<QRectF> m_labels;
};

// Both rings are centred on own ship, so without its position there are none. Each needs its rule
// and the scene's own switch.
void drawZones(OverlayCanvas &canvas, const QGeoCoordinate &ownShip, const TargetRules &rules)
{
    if (!ownShip.isValid())
        return;
    if (rules.activatesByRange && canvas.settings.flag(PP_AisActivationMark)) {
        canvas.setPen(Colour::ARPAT, 1, Qt::DashLine);
        canvas.drawRangeRing(ownShip, rules.activationRadiusNm);
    }
    if (rules.hasGuardZone && canvas.settings.flag(PP_AisDangerMark)) {
        canvas.setPen(Colour::DNGHL, 1, Qt::DashLine);
        canvas.drawRangeRing(ownShip, rules.guardRadiusNm);
    }
}

} // namespace

TargetFilter::TargetFilter(const PortrayalSettings &settings)
    : m_standsForPair(settings.flag(PP_ArpaAssociatedAsAis, true) ? TargetType::Ais : TargetType::Arpa)
{
    using enum AisTargetType;
    const auto hideUnless = [&](PortrayalParameterScene parameter, AisTargetType type) {
        if (!settings.flag(parameter, true))
            m_hiddenTypes.append(type);
    };
    hideUnless(PP_AisShowBaseStations, BaseStation);
    hideUnless(PP_AisShowSarAircraft, SarAircraft);
    hideUnless(PP_AisShowSart, Sart);
    hideUnless(PP_AisShowRealAtons, RealAton);
    hideUnless(PP_AisShowVirtualAtons, VirtualAton);
    hideUnless(PP_AisShowClassA, ClassA);
    hideUnless(PP_AisShowClassB, ClassB);
    m_hidesSleeping = !settings.flag(PP_AisShowSleepingTargets, true);
    // Unless both switches are on, the range stays infinite and no distance exceeds it.
    if (settings.flag(PP_AisFilterEnabled) && settings.flag(PP_AisFilterByRange))
        m_rangeNm = settings.number(PP_AisFilterRadius, m_rangeNm);
}

// The first test that applies decides. An associated target is therefore settled by its type
// alone, before hidden types, sleep or range are looked at.
bool TargetFilter::shows(const TargetState &target) const
{
    if (target.isSelected || target.isDangerous)
        return true;
    // Radar and AIS targets are drawn by separate calls, each with its own filter; letting one
    // type through leaves a single symbol for the pair.
    if (target.isAssociated)
        return target.type == m_standsForPair;
    if (target.type == TargetType::Arpa)
        return true;
    if (m_hiddenTypes.contains(target.aisType))
        return false;
    const bool isAsleep = target.isVessel() && !target.isActive;
    // Sleep and range hide vessels only, and an active vessel stays however far off it is. An
    // unknown distance is NaN, which compares as not greater, so it hides nothing.
    return !(isAsleep && (m_hidesSleeping || target.encounter.distanceNm > m_rangeNm));
}

void drawTargets(OverlayCanvas &canvas, TargetType type, std::vector<TargetState> targets, const ShipState &ownShip,
                 const TargetRules &rules)
{
    if (type == TargetType::Ais)
        drawZones(canvas, ownShip.currentPosition(), rules);

    const TargetFilter filter(canvas.settings);
    std::erase_if(targets, [&](const TargetState &target) { return !filter.shows(target); });
    // Ascending, since what is drawn later lies on top. Being stable, the sort leaves equals in
    // the caller's order, so they do not swap places between frames.
    std::ranges::stable_sort(targets, {}, prominence);
    TargetPainter(canvas, type, ownShip, rules).draw(targets);
}

} // namespace host
