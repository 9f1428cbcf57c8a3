#pragma once

#include "platform/engine/AttributeValue.h"

#include <QGeoCoordinate>
#include <QString>

#include <memory>
#include <vector>

struct DatasetUpdateInfo;

/// Dates are milliseconds since 1970.
enum class CellAttribute : int {
    Edition = 6,
    UpdateNumber = 7,
    UpdateDate = 8,
    EditionDate = 9,
    CompilationScale = 33, ///< always answers
    SouthLatitude = 41,
    WestLongitude = 42,
    NorthLatitude = 43,
    EastLongitude = 44,
    Information = 53,
    Official = 55,
    PermitExpiry = 60, ///< always answers: 0 without a permit
};

enum class CellKind : int { Enc = 1, InformationOverlay = 2 };
enum class CellStatus : int { Unknown = 0, UpToDate = 1, Outdated = 2, Withdrawn = 3 };

/// An installed chart cell. Any thread. A getter that gives false leaves its argument untouched.
class IChartCell
{
public:
    virtual ~IChartCell() = default;

    virtual bool getName(QString &name) const = 0;
    /// A second caption: the cell's navigational purpose.
    virtual bool getAlias(QString &alias) const = 0;
    virtual bool getDatasetName(QString &name) const = 0;
    virtual bool getAttributeValue(CellAttribute id, QVariant &value) const = 0;
    virtual CellKind getCellKind() const = 0;
    virtual bool getActualStatus(CellStatus &status, qint64 nowMs) const = 0;
    virtual bool isOutdated(bool &outdated) const = 0;
    virtual bool isVisible() const = 0;
    /// False for a cell whose files cannot be read, or whose reading stopped the program when it was last tried: it is
    /// neither drawn nor checked for dangers, visible or not, until it is installed again.
    virtual bool isReadable() const = 0;
    virtual bool isSameCell(const std::shared_ptr<IChartCell> &other) const = 0;
    /// Replaces `updates` by those issued in the period, in ascending order. Blocks while it reads them.
    virtual bool getUpdateHistory(qint64 fromMs, qint64 toMs, std::vector<DatasetUpdateInfo> &updates) const = 0;

    template <class T>
    bool getAttributeValueT(CellAttribute id, T &value) const
    {
        return readAttributeAs(*this, id, value);
    }
};

using ChartCells = std::vector<std::shared_ptr<IChartCell>>;

/// Cells that were installed under one name. Any thread.
class IChartDataSet
{
public:
    virtual ~IChartDataSet() = default;

    virtual bool getName(QString &name) const = 0;
    /// The cells that meet an area; all of them for an empty one.
    virtual bool getCells(const std::vector<QGeoCoordinate> &area, ChartCells &cells) const = 0;
    /// The cells that cover any of the points.
    virtual bool getCellsAt(const std::vector<QGeoCoordinate> &points, ChartCells &cells) const = 0;
};
