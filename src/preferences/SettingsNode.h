#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace qorvanta::ecs::gui {

/// One entry of the settings menu: a page, or a menu of further entries, which are its QObject children. GUI thread.
class SettingsNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nodeId READ objectName CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QUrl page MEMBER m_page CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER m_icon CONSTANT)
    Q_PROPERTY(QList<QObject *> entries READ children CONSTANT)
    Q_PROPERTY(qorvanta::ecs::gui::SettingsNode *parentNode READ parentNode CONSTANT)

public:
    SettingsNode(const QString &id, QString title, QUrl page, QUrl icon, QObject *parent)
        : QObject(parent), m_title(std::move(title)), m_page(std::move(page)), m_icon(std::move(icon))
    {
        setObjectName(id);
    }

    /// Null for the root.
    SettingsNode *parentNode() const { return qobject_cast<SettingsNode *>(parent()); }

private:
    QString m_title;
    QUrl m_page;
    QUrl m_icon;
};

} // namespace qorvanta::ecs::gui
