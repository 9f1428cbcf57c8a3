// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class SettingsModel : public QObject
{
    Q_OBJECT

public:
    explicit SettingsModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
