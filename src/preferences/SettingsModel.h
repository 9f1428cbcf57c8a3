#pragma once

#include "preferences/SettingsNode.h"

namespace qorvanta::ecs::gui {

/// The tree of settings pages, and the place in it that the settings screen shows. GUI thread.
class SettingsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qorvanta::ecs::gui::SettingsNode *currentNode READ currentNode NOTIFY currentNodeChanged)
    Q_PROPERTY(bool btnBackIsVisible READ btnBackIsVisible WRITE setBtnBackIsVisible NOTIFY btnBackIsVisibleChanged)

public:
    explicit SettingsModel(QObject *parent = nullptr);

    /// Builds the tree.
    void initialize();

    /// Null before `initialize`.
    SettingsNode *currentNode() const { return m_current; }
    bool btnBackIsVisible() const { return m_btnBackIsVisible; }
    void setBtnBackIsVisible(bool visible);

    /// Does nothing when no node has that id.
    Q_INVOKABLE void changeNode(const QString &id);
    Q_INVOKABLE void goBack();

    /// Puts a saved configuration into effect at once, its chart settings included.
    Q_INVOKABLE bool loadConfiguration(const QString &name);
    /// The same for the factory settings.
    Q_INVOKABLE bool resetConfiguration();

signals:
    void currentNodeChanged();
    void btnBackIsVisibleChanged();
    /// Asks the settings screen to show a line of information for a moment.
    void showInfo(QString info);

private:
    void setCurrentNode(SettingsNode *node);

    SettingsNode *m_current = nullptr;
    bool m_btnBackIsVisible = false;
};

} // namespace qorvanta::ecs::gui
