// SKELETON
#pragma once

#include "platform/routes/IVoyageParameters.h"
#include <QObject>

namespace qorvanta::ecs::voyage {

class VoyageProcessor : public QObject
{
    Q_OBJECT

public:
    explicit VoyageProcessor(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void onVoyageActivated(StartVoyageResult) {}
    void onVoyageDeactivated() {}
};

} // namespace qorvanta::ecs::voyage
