#pragma once

#include "host/engine/portrayal/ChartPainter.h"
#include "host/engine/scene/Scene.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Timer.h"

namespace host {

/// Keeps the chart picture of a scene up to date on a worker. The picture is larger than the view, so that dragging
/// needs a new one only now and then; until it is ready the old one is shown shifted, turned and scaled. GUI thread.
class ChartRepainter : public QObject
{
    Q_OBJECT

public:
    explicit ChartRepainter(std::shared_ptr<const Scene> scene);

    /// Paints whatever has become necessary, from the event loop.
    void check();
    /// Paints anew although nothing has changed, because the picture was lost.
    void forget();
    bool isSettled() const;

signals:
    void painted(const QImage &picture, const host::Viewport &viewport);

private:
    /// What a picture was painted from.
    struct Order {
        Viewport viewport;
        ChartStyle style;
        ChartSnapshot charts;
    };
    enum class Need { None, Soon, Now };

    Need need() const;
    void waitForRest();
    void paintIfDue(Need threshold);

    const std::shared_ptr<const Scene> m_scene;
    const ChartPainter m_painter;
    std::optional<Order> m_painted;
    support::Timer m_checkTimer;
    support::Timer m_restTimer;
    support::Timer m_patienceTimer;
    support::BackgroundJobs m_jobs;
};

} // namespace host
