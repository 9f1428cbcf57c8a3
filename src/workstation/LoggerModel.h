// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class LoggerModel : public QObject
{
    Q_OBJECT

public:
    explicit LoggerModel(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
