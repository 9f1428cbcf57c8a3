// SKELETON
#pragma once

#include "platform/targets/RendezvousInfo.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class AisModel : public QObject
{
    Q_OBJECT

public:
    explicit AisModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void setRendezvousInfo(const RendezvousInfo &) {}
};

} // namespace qorvanta::ecs::gui
