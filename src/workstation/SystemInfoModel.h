// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class SystemInfoModel : public QObject
{
    Q_OBJECT

public:
    explicit SystemInfoModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
