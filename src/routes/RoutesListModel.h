// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class RoutesListModel : public QObject
{
    Q_OBJECT

public:
    explicit RoutesListModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    QObject *getEncsModel() { return {}; }
};

} // namespace qorvanta::ecs::gui
