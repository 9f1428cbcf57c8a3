/*
 * Keeps what was set on a scene and condenses it into the ChartStyle that the painter works from.
 * Scene parameters are stored unchecked and sorted out on reading, where an unusable value gives
 * way to a default; display parameters are checked on entry, so readers can cast them directly.
 * The hidden groups depend on the mode: a new mode replaces the whole set, and setGroupVisible()
 * then alters single entries.
 */
#include "host/engine/portrayal/PortrayalSettings.h"

#include "host/engine/portrayal/DisplayGroups.h"
#include "platform/support/Clock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace host {

namespace {

using P = PortrayalParameterScene;

// Pairs a parameter with its style member. The constructor walks this table to store the defaults
// and chartStyle() walks it to read the values back, so a new entry serves both.
const std::pair<P, double ChartStyle::*> kDepths[] = {
    {P::PP_ShallowContour, &ChartStyle::shallowContourM},
    {P::PP_SafetyContour, &ChartStyle::safetyContourM},
    {P::PP_DeepContour, &ChartStyle::deepContourM},
    {P::PP_SafetyDepth, &ChartStyle::safetyDepthM},
};

const std::pair<P, bool ChartStyle::*> kSwitches[] = {
    {P::PP_TwoShades, &ChartStyle::twoShades},
    {P::PP_ShallowPattern, &ChartStyle::shallowPattern},
    {P::PP_PaperChartSymbols, &ChartStyle::paperChartSymbols},
    {P::PP_SymbolizedBoundaries, &ChartStyle::symbolizedBoundaries},
    {P::PP_DangerSymbol, &ChartStyle::dangerSymbol},
    {P::PP_DangerInShallowWaters, &ChartStyle::dangersInShallowWater},
    {P::PP_SafeHazardsShown, &ChartStyle::safeHazardsShown},
    {P::PP_SafeDepthsShown, &ChartStyle::safeDepthsShown},
    {P::PP_FullLightLines, &ChartStyle::fullLightLines},
    {P::PP_UseScaleMinimum, &ChartStyle::useScaleMinimum},
    {P::PP_LatLonGrid, &ChartStyle::grid},
    {P::PP_UseNationalAttributes, &ChartStyle::nationalNames},
    {P::PP_HighlightDateDependentObjects, &ChartStyle::highlightDated},
    {P::PP_UsePeriodicAttributes, &ChartStyle::useDates},
};

/// By the index of PP_SymbolSize.
constexpr double kSymbolScales[] = {0.85, 1, 1.25, 1.5};
constexpr int kNormalSymbolSize = 1;
constexpr int kPaperSymbolSet = 1;

// Text that reads as a number counts as one. Infinity and NaN are refused, since they would slip
// through or upset later comparisons and rounding.
std::optional<double> finiteNumber(const QVariant &value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

double highestValueOf(DisplayParameter id)
{
    constexpr double kHighestMode = 255;
    constexpr double kSmallestScale = 1e9;
    switch (id) {
    case DisplayParameter::Mode: return kHighestMode;
    case DisplayParameter::Palette: return int(Palette::Night);
    case DisplayParameter::FixedScale: return kSmallestScale;
    case DisplayParameter::DistanceUnit:
    case DisplayParameter::SmallDistanceUnit:
    case DisplayParameter::SymbolSet: return 1;
    }
    // No number is both at least 0 and at most -1, so setDisplayParameter() refuses every value
    // for an unknown id.
    return -1;
}

QDate dateOrToday(const QVariant &value)
{
    const QDate date = value.toDate();
    return date.isValid() ? date : support::Clock::nowUtc().date();
}

} // namespace

PortrayalSettings::PortrayalSettings()
    : m_displayParameters{{DisplayParameter::Mode, int(DisplayCategory::Standard)},
                          {DisplayParameter::Palette, int(Palette::Day)},
                          {DisplayParameter::FixedScale, 0.0},
                          {DisplayParameter::DistanceUnit, 0},
                          {DisplayParameter::SmallDistanceUnit, 0},
                          {DisplayParameter::SymbolSet, 0}},
      m_hiddenGroups(groupsHiddenIn(DisplayCategory::Standard))
{
    const ChartStyle defaults;
    for (const auto &[id, member] : kDepths)
        m_parameters[id] = defaults.*member;
    for (const auto &[id, member] : kSwitches)
        m_parameters[id] = defaults.*member;
    m_parameters[P::PP_SymbolSize] = kNormalSymbolSize;
}

void PortrayalSettings::setParameter(PortrayalParameterScene id, const QVariant &value)
{
    m_parameters[id] = value;
}

QVariant PortrayalSettings::parameter(PortrayalParameterScene id) const
{
    return m_parameters.value(id);
}

bool PortrayalSettings::flag(PortrayalParameterScene id, bool fallback) const
{
    const QVariant value = parameter(id);
    return value.isNull() ? fallback : value.toBool();
}

double PortrayalSettings::number(PortrayalParameterScene id, double fallback) const
{
    return finiteNumber(parameter(id)).value_or(fallback);
}

bool PortrayalSettings::setDisplayParameter(DisplayParameter id, const QVariant &value)
{
    const std::optional<double> number = finiteNumber(value);
    if (!number || *number < 0 || *number > highestValueOf(id))
        return false;

    // The range was checked before rounding: for the palette 1.6 is stored as 2, but 2.3 is
    // refused although it would round to 2.
    const QVariant stored = id == DisplayParameter::FixedScale ? QVariant(*number) : QVariant(qRound(*number));
    // Setting the same mode again keeps the groups that were switched singly; a different number
    // resets them, even from 2 to 7, which both mean full. The stored mode remains 7, only the
    // category is capped.
    if (id == DisplayParameter::Mode && stored != displayParameter(id))
        m_hiddenGroups = groupsHiddenIn(std::min(DisplayCategory(stored.toInt()), DisplayCategory::Full));
    m_displayParameters[id] = stored;
    return true;
}

QVariant PortrayalSettings::displayParameter(DisplayParameter id) const
{
    return m_displayParameters.value(id);
}

Palette PortrayalSettings::palette() const
{
    return Palette(displayParameter(DisplayParameter::Palette).toInt());
}

bool PortrayalSettings::setGroupVisible(const QString &id, bool visible)
{
    if (!isDisplayGroup(id))
        return false;
    if (visible)
        m_hiddenGroups.remove(id);
    else
        m_hiddenGroups.insert(id);
    return true;
}

ChartStyle PortrayalSettings::chartStyle() const
{
    ChartStyle style;
    for (const auto &[id, member] : kDepths)
        style.*member = number(id, style.*member);
    for (const auto &[id, member] : kSwitches)
        style.*member = flag(id, style.*member);

    // Clamping comes before rounding, so the index stays within the table and a huge number cannot
    // overflow qRound(). A size of 2.6 gives index 3 and scale 1.5, as does 9.
    const double size =
        std::clamp<double>(number(P::PP_SymbolSize, kNormalSymbolSize), 0, std::size(kSymbolScales) - 1);
    style.symbolScale = kSymbolScales[qRound(size)];
    style.palette = palette();
    style.fixedScale = displayParameter(DisplayParameter::FixedScale).toDouble();
    style.hiddenGroups = m_hiddenGroups;
    // Has to follow the loop over the switches, which would otherwise overwrite both members.
    if (displayParameter(DisplayParameter::SymbolSet).toInt() == kPaperSymbolSet)
        style.paperChartSymbols = style.symbolizedBoundaries = true;
    // The dates are filled in only when they count; otherwise two styles could differ by the day
    // alone and the painter would drop its drawings for nothing. An end before the start is raised
    // to the start.
    if (style.useDates) {
        style.periodStart = dateOrToday(parameter(P::PP_ViewingPeriodStart));
        style.periodEnd = std::max(style.periodStart, dateOrToday(parameter(P::PP_ViewingPeriodEnd)));
    }
    return style;
}

} // namespace host
