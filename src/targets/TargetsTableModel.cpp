/*
 * Lists the AIS, radar and radio-station targets as rows copied at a refresh, and gives the
 * details of a single one. A refresh gathers the targets, replaces the rows in place and then
 * looks up which row is selected; a targetSelected signal sets it off, as does a pick in the
 * table. Two row numberings meet here: positions in m_rows and the sorted positions of the proxy
 * that the page sees. Methods must convert between them, through sourceRow one way and
 * mapFromSource the other.
 */
#include "targets/TargetsTableModel.h"

#include "core/App.h"
#include "core/MainScene.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ITargetManagers.h"
#include "platform/support/Notify.h"
#include "platform/targets/IVesselDictionary.h"
#include "targets/TargetTexts.h"
#include "targets/Targets.h"
#include "targets/TargetsTableProxyModel.h"
#include "targets/UswRadioStationHandler.h"

#include <QQmlContext>

#include <algorithm>

namespace qorvanta::ecs::gui {

namespace {

// The column makes no difference to a cell's value, which data picks by row and role alone.
constexpr int kColumnCount = 12;

/// Keeps application-specific messages out of the table.
class TargetsFilter : public ITargetsFilter
{
public:
    bool rejects(const ITargetSP &target) const override
    {
        quint64 id = 0;
        // A target without an id cannot be classed, so it is left out as well.
        return !target->getId(id) || aisTargetClass(id) == AisTargetClass::Asm;
    }
};

std::vector<ITargetSP> allTargets(const ISdkManager &sdk)
{
    std::vector<ITargetSP> targets;
    const TargetsFilter filter;
    // A missing source is logged and the remaining ones are still listed.
    if (const IAisManager *ais = sdk.getAisManager())
        ais->getTargets(targets, &filter);
    else
        ECS_ERROR << "sdk ais is nullptr";
    if (const IArpaManager *arpa = sdk.getArpaManager())
        arpa->getTargets(targets);
    else
        ECS_ERROR << "sdk arpa is nullptr";
    if (const UswRadioStationHandler *radio = app().GetUswRadioStationHandler())
        radio->getAllTargets(targets);
    else
        ECS_ERROR << "UswRadioStationHandler is nullptr";
    return targets;
}

} // namespace

TargetsTableModel::TargetsTableModel(QObject *parent)
    : QAbstractTableModel(parent), m_proxy(new TargetsTableProxyModel(this))
{}

bool TargetsTableModel::initialize(QQmlContext *context)
{
    m_proxy->initialize(this);
    context->setContextProperty("TargetsTableProxyModel", m_proxy);
    // Sorting moves rows in the proxy, so the selected row must be found again even though the
    // selection itself has not changed.
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &TargetsTableModel::followSelection);
    if (const vessel::Targets *targets = app().GetTargets())
        connect(targets, &vessel::Targets::targetSelected, this, &TargetsTableModel::refresh);
    return true;
}

void TargetsTableModel::shutdown()
{
    // Keeps a later targetSelected signal from filling the rows again.
    m_isActive = false;
    m_rows.clear();
}

int TargetsTableModel::rowCount(const QModelIndex &) const
{
    return int(m_rows.size());
}

int TargetsTableModel::columnCount(const QModelIndex &) const
{
    return kColumnCount;
}

QVariant TargetsTableModel::data(const QModelIndex &index, int role) const
{
    // The cast turns a negative row, as of an invalid index, into a huge number, so one comparison
    // covers both ends.
    return size_t(index.row()) < m_rows.size() ? m_rows[index.row()].value(role) : QVariant();
}

void TargetsTableModel::setSelectedRow(int row)
{
    support::setAndNotify(this, m_selectedRow, row, &TargetsTableModel::selectedRowChanged);
}

void TargetsTableModel::setMode(int mode)
{
    support::setAndNotify(this, m_mode, mode, &TargetsTableModel::modeChanged);
}

void TargetsTableModel::setAisMessagesLogicEnabled(bool enabled)
{
    support::setAndNotify(this, m_aisMessagesLogicEnabled, enabled, &TargetsTableModel::aisMessagesLogicEnabledChanged);
}

// Returns true in every case, also when the engine is missing or the table has been shut down.
bool TargetsTableModel::refresh()
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return true);
    if (m_isActive) {
        replaceRows(allTargets(*sdk));
        followSelection();
    }
    return true;
}

/// Without a reset, so that the view stays where it was scrolled to.
void TargetsTableModel::replaceRows(const std::vector<ITargetSP> &targets)
{
    // Only the difference in length is announced as removed or inserted rows, at the end. Going
    // from 5 targets to 3 removes rows 3 and 4 and overwrites 0 to 2; going from 3 to 5 inserts
    // rows 3 and 4 and overwrites the same three.
    const int before = rowCount();
    const int after = int(targets.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_rows.erase(m_rows.begin() + after, m_rows.end());
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        for (int row = before; row < after; ++row)
            m_rows.emplace_back(targets[row], row);
        endInsertRows();
    }
    for (int row = 0; row < std::min(before, after); ++row)
        m_rows[row] = TargetRow(targets[row], row);
    // One signal for the whole table, on which the proxy sorts again. An empty table has no valid
    // corner to name, hence the condition.
    if (after > 0)
        emit dataChanged(index(0, 0), index(after - 1, kColumnCount - 1));
}

void TargetsTableModel::followSelection()
{
    const vessel::Targets *targets = app().GetTargets();
    const ITargetSP selected = targets ? targets->getSelectedTarget() : nullptr;
    const auto found =
        std::ranges::find_if(m_rows, [&](const TargetRow &row) { return selected && row.target->isEqual(selected); });
    // A row's `index` equals its position in m_rows, because replaceRows numbers the rows as it
    // writes them. With no selection, or a selected target that is not listed, the result is -1.
    setSelectedRow(found == m_rows.end() ? -1 : m_proxy->mapFromSource(index(found->index, 0)).row());
}

void TargetsTableModel::selectTargetFromTable(uint row)
{
    // The page passes a row of the proxy, whereas m_rows is in source order.
    const ITargetSP target = targetAt(sourceRow(int(row)));
    if (!target)
        return;
    vessel::Targets *targets = app().GetTargets();
    ECS_REQUIRE(targets, "targets is nullptr", return);
    targets->selectTarget(target);
    refresh();
}

// `rowIndex` is a position in m_rows, unlike the row that selectTargetFromTable takes. A target
// without a position leaves the chart where it is.
void TargetsTableModel::centerOnTarget(int rowIndex)
{
    const ITargetSP target = targetAt(rowIndex);
    QGeoCoordinate position;
    if (!target || !target->getPosition(position))
        return;
    if (ISDKScene *scene = requireMainScene())
        scene->setCenter(position);
}

QStringList TargetsTableModel::getTargetDetailedInfo(ITargetSP target)
{
    const auto dictionary = vesselDictionary();
    ECS_REQUIRE(dictionary, "Vessel dictionary is nullptr", return {});

    QStringList entries;
    // Tries each attribute number in the range and skips those that the target does not carry or
    // the dictionary cannot describe. A null target gives an empty list.
    for (int id = kFirstTargetAttribute; target && id <= kLastTargetAttribute; ++id) {
        const auto attribute = TargetAttribute(id);
        QVariant value;
        QString name, text;
        UnitKind unit = UnitKind::None;
        if (!target->getAttributeValue(attribute, value) || !dictionary->describeAttribute(attribute, name, unit))
            continue;
        // A value that the dictionary has a text for gets that text and an empty unit field.
        // Others keep their figure and unit kind, with doubles at two decimals, so 7.5 reads
        // "7.50".
        if (value.canConvert<int>() && dictionary->valueText(attribute, value.toInt(), text)) {
            entries << name + ';' + text + ';';
        } else {
            text = value.type() == QVariant::Double ? QString::number(value.toDouble(), 'f', 2) : value.toString();
            entries << name + ';' + text + ';' + QString::number(int(unit));
        }
    }
    return entries;
}

void TargetsTableModel::openTargetDetailedInfoPageByIndex(int index)
{
    // An index out of range changes neither the mode nor the details shown.
    if (const ITargetSP target = targetAt(index)) {
        setMode(DetailsMode);
        emit targetDetailedInfoChanged(getTargetDetailedInfo(target));
    }
}

void TargetsTableModel::openSelectedTargetDetailedInfo()
{
    // With nothing selected the row is -1, which maps to an invalid index and then to no target,
    // so nothing opens.
    openTargetDetailedInfoPageByIndex(sourceRow(m_selectedRow));
}

ITargetSP TargetsTableModel::targetAt(int row) const
{
    return size_t(row) < m_rows.size() ? m_rows[row].target : nullptr;
}

int TargetsTableModel::sourceRow(int proxyRow) const
{
    return m_proxy->mapToSource(m_proxy->index(proxyRow, 0)).row();
}

} // namespace qorvanta::ecs::gui
