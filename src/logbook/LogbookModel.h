// SKELETON
#pragma once

#include <QObject>
#include <QQmlContext>

namespace qorvanta::ecs::gui {

class LogbookModel : public QObject
{
    Q_OBJECT

public:
    explicit LogbookModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize(QQmlContext *) {}
};

} // namespace qorvanta::ecs::gui
