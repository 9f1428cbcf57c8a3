#pragma once

#include <QAbstractListModel>

#include <vector>

namespace qorvanta::ecs::gui {

/// A display preset. Its id is that of the radar it is sent to.
struct RadarSettingsTmp {
    int id = 0;
    QVariantList values; ///< one for each role
};

/// Four named display presets; each edit goes straight to the radar module. GUI thread.
class RadarListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RadarListModel(QObject *parent = nullptr);
    void initialize() {}

    int rowCount(const QModelIndex & = {}) const override { return int(m_presets.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    bool hasField(const QModelIndex &index, int role) const;

    std::vector<RadarSettingsTmp> m_presets;
};

} // namespace qorvanta::ecs::gui
