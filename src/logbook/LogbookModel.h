// SKELETON
#pragma once

#include "logbook/LogBookAlertModel.h"
#include "logbook/StandartPositionModel.h"
#include <QObject>
#include <QQmlContext>

namespace qorvanta::ecs::gui {

class LogbookModel : public QObject
{
    Q_OBJECT

public:
    explicit LogbookModel(QObject *parent = nullptr) : QObject(parent) {}
    StandartPositionModel *logbookStandartPosModel() const { return nullptr; }
    LogBookAlertModel *logbookAlertModel() const { return nullptr; }
    bool widgetVisible() const { return false; }
    void initialize(QQmlContext *) {}
};

} // namespace qorvanta::ecs::gui
