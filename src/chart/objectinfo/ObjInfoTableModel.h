#pragma once

#include "platform/engine/ObjectInspectorInfo.h"

#include <QAbstractTableModel>
#include <QUrl>

namespace qorvanta::ecs::gui {

/// The details of one row of the pick report, as names and values: a feature's attributes or five facts of a cell.
/// It also holds the text, picture or tidal panel that was opened from an attribute. GUI thread.
class ObjInfoTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString textFile READ textFile WRITE setTextFile NOTIFY textFileChanged)
    Q_PROPERTY(QUrl picSource READ picSource WRITE setPicSource NOTIFY picSourceChanged)
    Q_PROPERTY(QString panelValues READ panelValues WRITE setPanelValues NOTIFY panelValuesChanged)

public:
    enum Mode { AttributesMode, TextMode, PictureMode, PanelMode };
    enum Role { NameRole = Qt::UserRole + 1, ValueRole };
    using Attributes = std::vector<ObjectInspectorFeatureAttribute>;
    using Rows = std::vector<std::pair<QString, QString>>;

    using QAbstractTableModel::QAbstractTableModel;

    static Rows cellRows(const IChartCell &cell);

    void setCell(std::shared_ptr<IChartCell> cell);
    /// The list is not copied: it must live until the next `setAtt` or `setCell`.
    void setAtt(const Attributes *attributes);
    /// The value in the operator's units, and the unit's suffix.
    void defineAndTranslateUnits(const ObjectInspectorFeatureAttribute &attribute, QString &value, QString &unit) const;
    /// The same as it is shown: decimals are rounded to one place, and an empty value has no unit.
    std::pair<QString, QString> shownValueAndUnit(const ObjectInspectorFeatureAttribute &attribute) const;

    int rowCount(const QModelIndex & = {}) const override;
    int columnCount(const QModelIndex & = {}) const override { return 2; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int mode() const { return m_mode; }
    QString textFile() const { return m_text; }
    QUrl picSource() const { return m_picture; }
    QString panelValues() const { return m_panelValues; }

public slots:
    /// Opens the text, picture or panel of an attribute that has one.
    void showAtt(int index);
    /// The name of the text files' encoding, or "Auto".
    void setCurrentCode(const QString &code);
    void setMode(int mode);
    void setTextFile(const QString &textFile);
    void setPicSource(const QUrl &picSource);
    void setPanelValues(const QString &panelValues);

signals:
    void modeChanged(int mode);
    void textFileChanged(QString textFile);
    void picSourceChanged(QUrl picSource);
    void panelValuesChanged(QString panelValues);

private:
    static QString suffixOf(UnitCode code);
    const ObjectInspectorFeatureAttribute *attributeAt(int row) const;
    void showText(const QString &path);

    const Attributes *m_attributes = nullptr;
    Rows m_cellRows;
    int m_mode = AttributesMode;
    QString m_text;
    QUrl m_picture;
    QString m_currentCode;
    QString m_textFilePath;
    QString m_panelValues;
};

} // namespace qorvanta::ecs::gui
