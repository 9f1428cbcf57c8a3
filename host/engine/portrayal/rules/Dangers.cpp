/*
 * Draws a rock, wreck or obstruction, after deciding whether it is an isolated danger. The
 * decision weighs the danger's own depth, assumed where none is stated, and the depth of the water
 * around it against the safety contour. It settles the group first, since the extent and the
 * symbol are drawn under it. The extent follows, and last either the isolated danger symbol or the
 * danger's own symbol or sounding.
 */
#include "host/engine/portrayal/rules/Dangers.h"

#include "host/engine/portrayal/rules/Depths.h"
#include "host/engine/portrayal/symbols/ChartSymbols.h"

namespace host::portrayal {

using namespace symbols;

namespace {

using A = AttributeCode;

// These values are compared with WATLEV, CATWRK and CATOBS as the cell gives them. WATLEV 6 has no
// name here, hence the explicit 7.
enum WaterLevel { PartlySubmerged = 1, AlwaysDry, AlwaysUnderWater, CoversAndUncovers, Awash, Floating = 7 };
enum WreckCategory { NonDangerous = 1, Dangerous, DistributedRemains, MastShowing, HullShowing };
enum ObstructionCategory { FoulArea = 6, FoulGround };

/// By convention a wreck is charted as not dangerous when it lies deeper than this.
constexpr double kHarmlessWreckDepthM = 20.1;
constexpr Line kDangerLine{CHBLK, 1.6, Dash::Dotted};

// Dangers that cover and uncover or are awash do not count; the callers test for those separately.
bool isAboveWater(const Feature &danger)
{
    return danger.hasAnyValue(A::WATLEV, {PartlySubmerged, AlwaysDry, Floating});
}

/// An unknown depth is taken to be the worst that the other attributes allow.
double assumedDepthM(const Feature &danger)
{
    if (const std::optional<double> depthM = danger.number(A::VALSOU))
        return *depthM;
    // With a safety contour of 10 m, a wreck stated as not dangerous counts as deeper than it, at
    // 20.1 m; with one of 30 m it is still a danger. Other dangers of unknown depth count as 0 m.
    return danger.hasValue(A::CATWRK, NonDangerous) ? kHarmlessWreckDepthM : 0;
}

/// The least depth of the deepest depth area that the danger reaches into.
double surroundingDepthM(const Feature &danger, const Cell &cell)
{
    constexpr int kMostSamples = 16;
    const QPolygonF &points = danger.parts.front();
    // Adding 1 keeps the stride above zero and the samples within the limit: 100 points give a
    // stride of 7 and 15 samples, 15 points a stride of 1 and all of them.
    const int stride = points.size() / kMostSamples + 1;

    // Doubles as the answer for no depth area found. Both tests in isolationOf reject a negative
    // depth, so this reads as not isolated.
    double depthM = -1;
    QPolygonF samples;
    for (const Feature *area : cell.featuresNear(danger.bounds)) {
        // An area that cannot raise the result is skipped before its rings are tested, which is
        // the costly part.
        if (!isDepthArea(*area) || leastDepthM(*area) <= depthM)
            continue;
        samples.clear();
        for (int i = 0; i < points.size(); i += stride) {
            if (area->bounds.contains(points[i]))
                samples << points[i];
        }
        // One enclosed sample is enough, so a danger that straddles areas from 5 m and from 20 m
        // gets 20.
        if (ringsEncloseAny(area->parts, samples))
            depthM = leastDepthM(*area);
    }
    return depthM;
}

/// The group of an isolated danger; nothing for one that is not.
std::optional<Group> isolationOf(const Sketch &sketch)
{
    const Feature &danger = sketch.feature();
    const ChartStyle &style = sketch.style();
    if (assumedDepthM(danger) > style.safetyContourM || danger.hasValue(A::CATOBS, FoulGround))
        return {};

    const double aroundM = surroundingDepthM(danger, sketch.cell());
    // The lower limit of 0 matches isSafe in the depth rules: drying water is not safe even if the
    // contour is set below zero. With a contour of 10 m, a 4 m rock in an area from 20 m is
    // isolated; in an area from 5 m it can at most be a shallow danger.
    if (aroundM >= std::max(0.0, style.safetyContourM))
        return Group::IsolatedDangers;
    if (aroundM >= 0 && style.dangersInShallowWater && sketch.shows(Group::ShallowDangers))
        return Group::ShallowDangers;
    return {};
}

Symbol wreckSymbol(const Feature &wreck)
{
    // The water level goes before the category, so a wreck that is awash is shown as stranded even
    // if CATWRK calls it dangerous.
    if (isAboveWater(wreck) || wreck.hasAnyValue(A::WATLEV, {CoversAndUncovers, Awash}) ||
        wreck.hasAnyValue(A::CATWRK, {MastShowing, HullShowing}))
        return kStrandedWreck;
    if (wreck.hasValue(A::CATWRK, DistributedRemains))
        return kFoulGround;
    return wreck.hasValue(A::CATWRK, NonDangerous) ? Symbol(kHarmlessWreck) : kDangerousWreck;
}

// Also reached by rocks and wrecks whose stated depth is zero or less, as drawSymbol shows no
// number for them.
Symbol symbolWithoutDepth(const Feature &danger)
{
    const int level = danger.integer(A::WATLEV);
    if (danger.objectClass == ObjectClass::WRECKS)
        return wreckSymbol(danger);
    if (danger.objectClass == ObjectClass::UWTROC)
        return level == Awash ? Symbol(kRockAwash) : level == CoversAndUncovers ? Symbol(kDryingRock) : kSunkenRock;
    if (danger.hasValue(A::CATOBS, FoulGround))
        return kFoulGround;
    if (isAboveWater(danger))
        return kDryObstruction;
    return level == CoversAndUncovers || level == Awash ? Symbol(kDryingObstruction) : kObstruction;
}

void drawExtent(Sketch &sketch)
{
    const Feature &danger = sketch.feature();
    if (danger.hasValue(A::CATOBS, FoulGround))
        return sketch.stroke(Line{CHGRD, 1, Dash::Dashed});
    if (isAboveWater(danger)) {
        sketch.fill(Fill{CHBRN});
        return sketch.stroke(Line{CSTLN});
    }

    // The tint goes down before the pattern and the line, which would otherwise be covered. A
    // danger deeper than the safety contour gets no tint.
    if (danger.hasValue(A::WATLEV, CoversAndUncovers))
        sketch.fill(Fill{DEPIT});
    else if (assumedDepthM(danger) <= sketch.style().safetyContourM)
        sketch.fill(Fill{DEPVS});
    if (danger.hasValue(A::CATOBS, FoulArea))
        sketch.fill(Pattern{kFoulCross, 12});
    sketch.stroke(kDangerLine);
}

void drawSymbol(Sketch &sketch)
{
    const Feature &danger = sketch.feature();
    const ChartStyle &style = sketch.style();
    const std::optional<double> depthM = danger.number(A::VALSOU);
    const bool isPoint = danger.primitive == Primitive::Point;
    // An obstruction of -0.5 m shows its drying height as a number; a rock or wreck of -0.5 m
    // shows a symbol.
    const bool showsDepth = depthM && (*depthM > 0 || danger.objectClass == ObjectClass::OBSTRN);
    if (!showsDepth) {
        // Rocks and obstructions with an extent get no symbol here; drawExtent has already shown
        // them.
        if (isPoint || danger.objectClass == ObjectClass::WRECKS)
            sketch.mark(symbolWithoutDepth(danger), isPoint ? Role::Danger : Role::Detail);
        return;
    }

    const Text depth = soundingText(*depthM, style);
    if (!isPoint)
        return sketch.mark({.look = depth, .role = Role::Sounding, .rank = *depthM});
    // With a safety depth of 10 m, exactly 10 still gets the shoal ring and 10.1 the deep one.
    const Symbol ring = *depthM < 0 ? kDryingDanger : *depthM <= style.safetyDepthM ? kShoalDanger : kDeepDanger;
    // Where rings overlap, the shoalest ends up on top.
    sketch.mark({.look = Glyph{ring}, .role = Role::Danger, .rank = -*depthM});
    // Shares the rank of its ring and is added after it, to keep the number with the ring.
    sketch.mark({.look = depth, .role = Role::Danger, .rank = -*depthM});
}

} // namespace

void drawDanger(Sketch &sketch)
{
    const Feature &danger = sketch.feature();
    const ChartStyle &style = sketch.style();
    if (!style.safeHazardsShown && assumedDepthM(danger) > style.safetyContourM)
        return;

    const std::optional<Group> isolation = isolationOf(sketch);
    // Without an isolation the sketch keeps the group that it came with.
    if (isolation)
        sketch.setGroup(*isolation);
    if (isolation == Group::IsolatedDangers)
        sketch.ignoreScaleMinimum();

    drawExtent(sketch);
    // The highest possible rank puts this symbol after the rings and numbers of other dangers, so
    // they do not cover it. A danger above water keeps its own symbol.
    if (isolation && style.dangerSymbol && !isAboveWater(danger))
        sketch.mark({.look = Glyph{kIsolatedDanger}, .role = Role::Danger, .rank = std::numeric_limits<double>::max()});
    else
        drawSymbol(sketch);
}

} // namespace host::portrayal
