#pragma once

#include "host/engine/scene/Scene.h"
#include "host/engine/scene/SparsePicture.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Timer.h"

namespace host {

/// Keeps the picture of a scene's overlays up to date on a worker. What merely drifts is painted twice a second at
/// most, and a picture that came out the same is not announced, so an idle display draws few frames. GUI thread.
class OverlayRepainter : public QObject
{
    Q_OBJECT

public:
    explicit OverlayRepainter(std::shared_ptr<const Scene> scene);

    const SparsePicture &picture() const { return m_picture; }
    const Viewport &viewport() const { return m_viewport; }
    bool isSettled() const { return !m_jobs.busy() && !m_timer.isActive(); }

signals:
    void painted();

private:
    void paintWithin(int delayMs);
    void paint();
    void take(SparsePicture picture, const Viewport &viewport);
    /// On the worker.
    SparsePicture draw(const Viewport &viewport);

    const std::shared_ptr<const Scene> m_scene;
    SparsePicture m_picture;
    Viewport m_viewport;
    QImage m_sheet; ///< the worker's
    bool m_isOverdue = false;
    qint64 m_paintedAtMs = 0;
    support::Timer m_timer;
    support::BackgroundJobs m_jobs;
};

} // namespace host
