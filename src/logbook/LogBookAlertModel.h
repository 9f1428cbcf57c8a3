// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class LogBookAlertModel : public QObject
{
public:
    void highlightAlert(unsigned long) {}
};

} // namespace qorvanta::ecs::gui
