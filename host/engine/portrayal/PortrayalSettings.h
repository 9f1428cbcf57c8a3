#pragma once

#include "host/engine/portrayal/Palette.h"
#include "platform/engine/SceneParameters.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QVariant>

namespace host {

/// The settings that the chart picture depends on: two equal styles give the same picture.
struct ChartStyle {
    Palette palette = Palette::Day;
    double fixedScale = 0;
    double shallowContourM = 2;
    double safetyContourM = 10;
    double deepContourM = 20;
    double safetyDepthM = 10;
    double symbolScale = 1;
    bool twoShades = false;
    bool shallowPattern = false;
    bool paperChartSymbols = true;
    bool symbolizedBoundaries = false;
    bool dangerSymbol = true;
    bool dangersInShallowWater = false;
    bool safeHazardsShown = true;
    bool safeDepthsShown = true;
    bool fullLightLines = false;
    bool useScaleMinimum = true;
    bool grid = false;
    bool nationalNames = false;
    bool highlightDated = false;
    bool useDates = false;
    QDate periodStart; ///< of the viewing period; valid whenever `useDates` is set
    QDate periodEnd;
    QSet<QString> hiddenGroups;

    bool operator==(const ChartStyle &) const = default;
};

/// Everything that was set on one scene: scene parameters, display parameters and display groups. A plain value.
class PortrayalSettings
{
public:
    /// The standard display by day.
    PortrayalSettings();

    bool operator==(const PortrayalSettings &) const = default;

    /// Any id is kept, with the value as it was given.
    void setParameter(PortrayalParameterScene id, const QVariant &value);
    /// The value last set. Before that the chart's parameters have defaults, and the others are invalid.
    QVariant parameter(PortrayalParameterScene id) const;
    bool flag(PortrayalParameterScene id, bool fallback = false) const;
    /// The fallback stands in for whatever is not a finite number.
    double number(PortrayalParameterScene id, double fallback = 0) const;

    /// Refuses an unknown id and a value out of range. A change of mode shows and hides the groups of its category:
    /// 0 base, 1 standard, anything above full.
    bool setDisplayParameter(DisplayParameter id, const QVariant &value);
    /// Invalid for an unknown id.
    QVariant displayParameter(DisplayParameter id) const;
    Palette palette() const;
    QColor colour(Colour token) const { return colourOf(token, palette()); }

    /// False for an id that no tree holds. Each group has its own switch: a parent's does not reach its children.
    bool setGroupVisible(const QString &id, bool visible);
    bool isGroupVisible(const QString &id) const { return !m_hiddenGroups.contains(id); }

    ChartStyle chartStyle() const;

private:
    QMap<PortrayalParameterScene, QVariant> m_parameters;
    QMap<DisplayParameter, QVariant> m_displayParameters;
    QSet<QString> m_hiddenGroups;
};

} // namespace host
