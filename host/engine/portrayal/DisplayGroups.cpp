/*
 * Holds the display groups as three constant tables and derives everything else from them.
 * displayGroupsTrees() folds the flat rows into nested groups and asks the settings whether each
 * is visible. groupsFrom() collects ids by category, which gives both the set of all known ids and
 * the set that a display category hides. Visibility itself is not kept here: the settings own the
 * hidden ids and use these functions to fill and check them. Order and level of the rows carry the
 * structure, so a moved row changes its parent.
 */
#include "host/engine/portrayal/DisplayGroups.h"

#include "host/engine/portrayal/PortrayalSettings.h"
#include "platform/engine/DisplayGroup.h"

#include <span>

namespace host {

namespace {

/// The least category that shows a group. Overlays that would cover the chart are in none.
enum Shown { Base, Standard, Full, OnRequest };

/// A group; its children follow it, one level deeper.
struct Row {
    // Depth in the tree, 0 for the root. A table needs exactly one root, in its first row, because
    // takeGroup() is called once for each table and stops at the next row of level 0.
    int level;
    // The key under which the settings store a hidden group, so it should occur only once across
    // the tables.
    const char *id;
    // Compared as a number, so the order of the enumerators matters. It is the row's own: a Base
    // parent such as viewing_group.25000 has Standard children, which the base display hides while
    // the parent stays.
    Shown shown;
    const char *caption;
};

// The rows are all Base or Standard, so the standard category hides none of them. A row's parent
// follows from its place, not its number: viewing_group.14010 belongs to viewing_group.13000 above
// it. The id layer_Eventmarks must stay equal to kEventMarksGroup.
constexpr Row kStandardRows[] = {
    {0, "viewing_group.10000", Base, "Standard display"},
    {1, "viewing_group.12000", Base, "Coast and shore works"},
    {2, "viewing_group.12010", Base, "Land area"},
    {2, "viewing_group.12210", Base, "Bridges, overhead cables and platforms"},
    {2, "viewing_group.12410", Base, "Coastline, piers and pontoons"},
    {2, "viewing_group.12420", Base, "Docks, locks and canals"},
    {1, "viewing_group.13000", Base, "Depths"},
    {2, "viewing_group.13010", Base, "Safety contour"},
    {2, "viewing_group.13030", Base, "Depth areas"},
    {2, "viewing_group.14010", Base, "Isolated dangers"},
    {1, "viewing_group.21000", Standard, "Chart information"},
    {2, "viewing_group.21010", Standard, "Unknown objects"},
    {2, "viewing_group.21030", Standard, "Chart scale boundaries"},
    {2, "viewing_group.21040", Standard, "Over scale data (OVERSCO1)"},
    {2, "viewing_group.21060", Standard, "Named places and sea areas"},
    {1, "viewing_group.22000", Standard, "Land features"},
    {2, "viewing_group.22010", Standard, "Rivers and lakes"},
    {2, "viewing_group.22220", Standard, "Conspicuous landmarks"},
    {2, "viewing_group.22240", Standard, "Built-up areas"},
    {1, "viewing_group.23000", Standard, "Dangers and dredged areas"},
    {2, "viewing_group.23030", Standard, "Dredged and swept areas"},
    {2, "viewing_group.24010", Standard, "Sand waves and cable areas"},
    {2, "viewing_group.24050", Standard, "Isolated dangers in shallow water"},
    {1, "viewing_group.25000", Base, "Routes and tracks"},
    {2, "viewing_group.25010", Base, "Traffic separation schemes"},
    {2, "viewing_group.25020", Standard, "Leading lines and recommended tracks"},
    {2, "viewing_group.25030", Standard, "Ferry routes"},
    {2, "viewing_group.25060", Standard, "Radio calling-in points and radar lines"},
    {1, "viewing_group.26000", Standard, "Special areas"},
    {2, "viewing_group.26010", Standard, "Restricted areas"},
    {2, "viewing_group.26040", Standard, "Military, seaplane and production areas"},
    {2, "viewing_group.26050", Standard, "Fairways"},
    {2, "viewing_group.26150", Standard, "Caution areas"},
    {2, "viewing_group.26210", Standard, "Fishing grounds and marine farms"},
    {2, "viewing_group.26220", Standard, "Anchorages"},
    {2, "viewing_group.26240", Standard, "Dumping and transshipment areas"},
    {1, "viewing_group.27000", Base, "Aids to navigation"},
    {2, "viewing_group.27010", Base, "Buoys"},
    {2, "viewing_group.27020", Base, "Beacons"},
    {2, "viewing_group.27025", Standard, "Daymarks"},
    {2, "viewing_group.27050", Base, "Topmarks"},
    {2, "viewing_group.27070", Standard, "Lights"},
    {2, "viewing_group.27080", Standard, "Fog signals"},
    {2, "viewing_group.27210", Standard, "Radar beacons and reflectors"},
    {1, "viewing_group.28010", Standard, "Pilot boarding places"},
    {1, "viewing_group.28020", Standard, "Signal stations"},
    {1, "layer_Eventmarks", Base, "Event marks"},
};

// The rows are all Full or OnRequest, so the base and standard categories hide this whole tree.
// The full category still hides the OnRequest rows, which appear only when they are switched on
// one by one; viewing_group.31000 is then visible while six of its children are not.
constexpr Row kOtherRows[] = {
    {0, "viewing_group.30000", Full, "Other information"},
    {1, "viewing_group.31000", Full, "Information about the chart data"},
    {2, "viewing_group.31010", OnRequest, "Zones of confidence"},
    {2, "viewing_group.31011", OnRequest, "Low-accuracy positions"},
    {2, "viewing_group.31030", OnRequest, "Information from attributes INFORM"},
    {2, "viewing_group.31031", OnRequest, "Objects with a text file"},
    {2, "viewing_group.31032", OnRequest, "Objects with a picture"},
    {2, "viewing_group.31033", OnRequest, "Objects with a national text file"},
    {2, "viewing_group.31080", Full, "Magnetic variation"},
    {1, "viewing_group.32000", Full, "Land details"},
    {2, "viewing_group.32010", Full, "Heights and slopes"},
    {2, "viewing_group.32030", Full, "Vegetation"},
    {2, "viewing_group.32220", Full, "Buildings, tanks and other landmarks"},
    {2, "viewing_group.32240", Full, "Airports"},
    {2, "viewing_group.32250", Full, "Roads, railways and tunnels"},
    {2, "viewing_group.32270", Full, "Production and storage areas"},
    {1, "viewing_group.32400", Full, "Port features"},
    {2, "viewing_group.32410", Full, "Harbour facilities and distance marks"},
    {2, "viewing_group.32440", Full, "Berths, cranes and dry docks"},
    {1, "viewing_group.33000", Full, "Depths and currents"},
    {2, "viewing_group.33010", Full, "Spot soundings"},
    {2, "viewing_group.33020", Full, "Depth contours"},
    {2, "viewing_group.33021", Full, "Safety contour labels"},
    {2, "viewing_group.33022", Full, "Contour labels"},
    {2, "viewing_group.33040", Full, "Overfalls and breakers"},
    {2, "viewing_group.33060", Full, "Currents and tidal streams"},
    {1, "viewing_group.34000", Full, "Seabed and obstructions"},
    {2, "viewing_group.34010", Full, "Nature of the seabed"},
    {2, "viewing_group.34020", Full, "Weed, kelp and springs"},
    {2, "viewing_group.34040", Full, "Fishing facilities"},
    {2, "viewing_group.34050", Full, "Rocks, wrecks and obstructions"},
    {2, "viewing_group.34070", Full, "Submarine cables and pipelines"},
    {1, "viewing_group.36000", Full, "Administrative areas"},
    {2, "viewing_group.36010", Full, "Continental shelf"},
    {2, "viewing_group.36020", Full, "Harbour, free port and customs areas"},
    {2, "viewing_group.36040", Full, "Fishery zones"},
    {2, "viewing_group.36050", Full, "Territorial sea and economic zones"},
    {1, "viewing_group.38000", Full, "Services"},
    {2, "viewing_group.38010", Full, "Radio and radar stations"},
    {2, "viewing_group.38030", Full, "Coastguard and rescue stations"},
    {2, "viewing_group.38210", Full, "Small craft facilities"},
    {1, "viewing_group.101000", OnRequest, "AIO notices"},
    {2, "viewing_group.101010", OnRequest, "No information notices"},
    {2, "viewing_group.101020", OnRequest, "Temporary notices"},
    {2, "viewing_group.101030", OnRequest, "Preliminary notices"},
    {2, "viewing_group.101040", OnRequest, "ENC preliminary notices"},
};

// Here the categories are mixed, so each step from base to full reveals more text. The ids
// texts.50 and texts.51 must match kMarinersNotesGroup and kLegBearingGroup in the header.
constexpr Row kTextRows[] = {
    {0, "texts.0", Base, "Text"},
    {1, "texts.10", Base, "Important text"},
    {2, "texts.11", Base, "Clearances and bearings"},
    {1, "texts.20", Standard, "Other text"},
    {2, "texts.21", Standard, "Names of buoys and beacons"},
    {2, "texts.23", Standard, "Light description string"},
    {2, "texts.25", Full, "Nature of the seabed"},
    {2, "texts.26", Standard, "Geographic names"},
    {2, "texts.27", Full, "Magnetic variation and swept depths"},
    {2, "texts.28", Full, "Heights of land"},
    {2, "texts.29", Standard, "Berth and anchorage numbers"},
    {2, "texts.30", Full, "Rates of currents"},
    {1, "texts.50", Base, "Mariner's notes"},
    {1, "texts.51", Standard, "Route leg bearing"},
};

struct Tree {
    const wchar_t *name;
    std::span<const Row> rows;
};

// Both the trees and the id sets are built from this list, so a table that is not entered here has
// no effect.
constexpr Tree kTrees[] = {{L"Standard", kStandardRows}, {L"Other", kOtherRows}, {L"Text", kTextRows}};

/// Takes a group and its descendants off the front of the rows.
DisplayGroup takeGroup(std::span<const Row> &rows, const PortrayalSettings &settings)
{
    // Refers to the constant table, not to the span, so it stays valid when the span is shortened
    // in the next line.
    const Row &row = rows.front();
    // The span is the caller's own, so rows taken at any depth are gone for the levels above too.
    // Each row is thus used once.
    rows = rows.subspan(1);
    DisplayGroup group{
        QString(row.id).toStdWString(), QString(row.caption).toStdWString(), settings.isGroupVisible(row.id), {}};
    // Takes children until a row is as shallow as this one or shallower. For viewing_group.13000
    // at level 1 that means three rows of level 2, then viewing_group.21000 at level 1 ends the
    // loop and is left to the parent.
    while (!rows.empty() && rows.front().level > row.level)
        group.children.push_back(takeGroup(rows, settings));
    return group;
}

// Ids of the rows whose category is `shown` or a later one. Base (0) therefore gives every id, and
// OnRequest (3) only those that no category shows.
QSet<QString> groupsFrom(int shown)
{
    QSet<QString> ids;
    for (const Tree &tree : kTrees) {
        for (const Row &row : tree.rows) {
            if (row.shown >= shown)
                ids << row.id;
        }
    }
    return ids;
}

} // namespace

std::vector<DisplayGroupsTree> displayGroupsTrees(const PortrayalSettings &settings)
{
    std::vector<DisplayGroupsTree> trees;
    // A copy of the tree, because takeGroup() uses up the span and the constant list must stay
    // whole for the next call.
    for (Tree tree : kTrees)
        trees.push_back({tree.name, tree.name, takeGroup(tree.rows, settings)});
    return trees;
}

bool isDisplayGroup(const QString &id)
{
    // Built on the first call and only read afterwards; the language makes that first
    // initialization safe between threads.
    static const QSet<QString> all = groupsFrom(Base);
    return all.contains(id);
}

QSet<QString> groupsHiddenIn(DisplayCategory category)
{
    // Hides what comes after the category: Base (0) becomes 1 and hides Standard, Full and
    // OnRequest, while Full (2) becomes 3 and hides OnRequest alone. This needs DisplayCategory
    // and Shown to begin with the same three values in the same order.
    return groupsFrom(int(category) + 1);
}

} // namespace host
