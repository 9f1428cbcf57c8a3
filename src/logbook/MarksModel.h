#pragma once

#include "logbook/LogbookBaseModel.h"
#include "platform/engine/LogbookLayers.h"

#include <QGeoCoordinate>

namespace qorvanta::ecs::gui {

/// An operational mark as a table holds it. Only the points of interest use the added fields.
struct POI : LogRecordOperationalMark {
    explicit POI(const LogRecordOperationalMark &mark) : LogRecordOperationalMark(mark) {}

    bool visible = false;
    int place = 0; ///< its row, counted from 1
};

/// Where the screenshots of event marks are kept.
inline constexpr char kScreenshotFolder[] = "/opt/qorvanta/ordane/var/screenshots/";

/// What the tables of event marks and of points of interest share. Both show the store's operational marks.
class MarksModel : public LogbookTable<POI>
{
    Q_OBJECT

public:
    /// Stores the texts of a mark, whether or not it is loaded.
    Q_INVOKABLE bool updateMark(int number, const QString &name, const QString &text);

public slots:
    void setObjectsVisibility(bool visible) override { changeObjectsVisibility(visible); }
    void setColumnVisibility(const QString &column, bool visible) { setColumn(column, visible); }

    bool setMarkName(int row, const QString &name);
    bool setMarkDescription(int row, const QString &description);
    QString getMarkShortName(int row) const;
    QString getMarkDescription(int row) const;
    /// Empty unless the mark's screenshot lies in the folder of screenshots: the path is only ever a stored text.
    QString getScreenshotPath(int row) const;
    void centerByMark(int row);

protected:
    using Mark = LogRecordOperationalMark;

    MarksModel(std::span<const Column<POI>> columns, Layer layer, QObject *parent);

    /// The columns of both tables; they differ in what "cogRole" and "sogRole" show.
    static std::vector<Column<POI>> markColumns(std::function<QVariant(const POI &)> cog,
                                                std::function<QVariant(const POI &)> sog);
    /// Invalid without a fix: the position restored at start says only where the ship once was.
    static QGeoCoordinate shipPosition();
    /// A mark made now at that place, with the depth under the ship.
    static Mark newMark(const QGeoCoordinate &position);

    /// Loads the marks of the period; `take` gets them as rows.
    void loadMarks(const char *threadName, std::function<void(std::vector<POI>)> take);

    IOperationalMarksLayer *layer() const;
    bool addMarkToSdk(const Mark &mark);
    /// Redraws a mark that was edited.
    virtual bool updateSdkMark(const Mark &mark);

private:
    bool storeTexts(int row, const std::function<void(Mark &)> &edit);

    const Layer m_layer;
};

} // namespace qorvanta::ecs::gui
