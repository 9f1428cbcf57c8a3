// SKELETON
#pragma once

#include <QObject>
#include <QQmlContext>

namespace qorvanta::ecs::gui {

class TargetsTableModel : public QObject
{
    Q_OBJECT

public:
    explicit TargetsTableModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize(QQmlContext *) {}
    void shutdown() {}
};

} // namespace qorvanta::ecs::gui
