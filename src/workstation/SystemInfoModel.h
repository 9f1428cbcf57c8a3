#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

/// What this workstation is called: to the operator, and as a talker to other equipment. GUI thread.
class SystemInfoModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString applicationName READ applicationName CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString sfiTalker READ sfiTalker WRITE setSfiTalker NOTIFY sfiTalkerChanged)

public:
    explicit SystemInfoModel(QObject *parent = nullptr) : QObject(parent) {}

    void initialize();

    QString applicationName() const { return QStringLiteral("Halcyra"); }
    QString version() const { return QStringLiteral(HALCYRA_VERSION); }
    QString sfiTalker() const;
    void setSfiTalker(const QString &talker);

signals:
    void sfiTalkerChanged();
};

} // namespace qorvanta::ecs::gui
