// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs {

class UswRadioStationHandler : public QObject
{
    Q_OBJECT

public:
    explicit UswRadioStationHandler(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs
