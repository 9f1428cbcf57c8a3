#pragma once

#include "chart/states/ViewingState.h"

namespace qorvanta::ecs::gui {

/// Views as usual, and gives the overview its scale back afterwards.
class LensState : public ViewingState
{
    Q_OBJECT

public:
    explicit LensState(QObject *parent);

    bool activate() override;
    void deactivate() override;

private:
    double m_savedScale = 100.0;
};

} // namespace qorvanta::ecs::gui
