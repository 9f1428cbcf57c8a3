// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class TimeSettingModel : public QObject
{
    Q_OBJECT

public:
    explicit TimeSettingModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
