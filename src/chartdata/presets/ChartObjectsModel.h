#pragma once

#include "platform/engine/DisplayGroup.h"

#include <QMap>
#include <QObject>
#include <QStringList>

namespace qorvanta::ecs::gui {

class DisplayGroupsTreeModel;

/// What the main chart shows of its objects: the presets, single display groups, and the editing of all groups.
/// Presets go by their shown names. A `group` is one key, several joined by ";", or the name of a portrayal parameter.
/// GUI thread.
class ChartObjectsModel : public QObject
{
    Q_OBJECT

public:
    explicit ChartObjectsModel(QObject *parent = nullptr);

    Q_INVOKABLE QStringList getPresetsList() const;
    Q_INVOKABLE QStringList getEditableChartObjectsPresetsList() const;
    Q_INVOKABLE QString getCurrentPreset() const;
    Q_INVOKABLE bool isPresetEditable(const QString &name) const;
    Q_INVOKABLE bool loadPreset(const QString &name);

public slots:
    /// Loads the standard preset afterwards, whichever was current.
    bool deletePreset(const QString &name);

    /// Whether all of its keys are shown.
    bool isDisplayGroupVisible(const QString &group) const;
    bool setDisplayGroupVisible(const QString &group, bool visible);
    /// Inverts each key on its own.
    bool switchDisplayGroup(const QString &group);

    QObject *getDisplayGroupTreeModel() const;
    /// Takes the snapshot that the tree model starts from and that cancelling restores.
    bool fillDisplayGroupsTrees();
    void selectDisplayGroupTree(uint index);
    void btnCancelEditingDisplayGroupsClicked();
    void clearDisplayGroupsTrees();

signals:
    void displayGroupsVisibleChanged();

private:
    void showGroup(const QString &id, bool visible);
    QString shownName(const QString &stored) const { return m_presetNames.value(stored, stored); }
    QString storedName(const QString &shown) const { return m_presetNames.key(shown, shown); }

    std::vector<DisplayGroupsTree> m_displayGroupsTrees;
    DisplayGroupsTreeModel *const m_treeModel;
    const QMap<QString, QString> m_presetNames; ///< stored to shown, for the standard presets
};

} // namespace qorvanta::ecs::gui
