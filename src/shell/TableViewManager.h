// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class TableViewManager : public QObject
{
    Q_OBJECT

public:
    explicit TableViewManager(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
