// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::devices {

class ExternalDevices : public QObject
{
    Q_OBJECT

public:
    explicit ExternalDevices(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void onReceivedSignalFromExternalButton(const QString &) {}
};

} // namespace qorvanta::ecs::devices
