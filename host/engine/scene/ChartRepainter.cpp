/*
 * Decides when the chart picture must be painted anew and has it done, one job at a time. A change
 * in the scene leads to check, which defers to paintIfDue; that asks need how urgent a picture is,
 * and either starts a job, sets the waiting timers or does nothing. A finished job records what it
 * was painted from, sends the picture out and checks again.
 */
#include "host/engine/scene/ChartRepainter.h"

#include "host/engine/scene/Placement.h"

namespace host {

namespace {

constexpr int kMarginPx = 224;
/// A new picture is begun while the old one still has this much in reserve.
constexpr int kReservePx = kMarginPx / 2;
/// A picture that is turned or a little out of scale is replaced once the view has been at rest for a moment, or, if
/// it never rests, after a longer while.
constexpr int kRestMs = 80;
constexpr int kPatienceMs = 600;
constexpr double kWorstMagnification = 1.5;

} // namespace

ChartRepainter::ChartRepainter(std::shared_ptr<const Scene> scene) : m_scene(std::move(scene))
{
    m_checkTimer.setSingleShot(true);
    // The timers differ in what they accept: a plain check paints only what cannot wait, while the
    // rest and patience timers also paint for Need::Soon.
    connect(&m_checkTimer, &support::Timer::timeout, this, [this] { paintIfDue(Need::Now); });
    for (support::Timer *timer : {&m_restTimer, &m_patienceTimer}) {
        timer->setSingleShot(true);
        connect(timer, &support::Timer::timeout, this, [this] { paintIfDue(Need::Soon); });
    }
    connect(m_scene.get(), &Scene::viewChanged, this, &ChartRepainter::check);
    connect(m_scene.get(), &Scene::changed, this, &ChartRepainter::check);
    check();
}

void ChartRepainter::check()
{
    // However many changes arrive in one go, they lead to a single look at the scene once control
    // is back in the event loop.
    if (!m_checkTimer.isActive())
        m_checkTimer.start(0);
}

void ChartRepainter::forget()
{
    // With no record of a picture, need() answers Now for any chart that is shown.
    m_painted.reset();
    check();
}

bool ChartRepainter::isSettled() const
{
    return !m_jobs.busy() && need() == Need::None;
}

ChartRepainter::Need ChartRepainter::need() const
{
    const SceneState state = m_scene->state();
    if (state.viewport.size.isEmpty() || !m_scene->isChartShown())
        return Need::None;
    if (!m_painted || m_painted->charts != state.charts || m_painted->style != state.settings.chartStyle())
        return Need::Now;

    const Placement placement(m_painted->viewport, state.viewport);
    if (placement.sparePx < kReservePx || placement.magnification > kWorstMagnification)
        return Need::Now;
    return placement.isSharp() ? Need::None : Need::Soon;
}

void ChartRepainter::waitForRest()
{
    // start sets a running rest timer back, but the patience timer is left to run out. A view that
    // moves every 50 ms never rests for 80 ms, yet gets its picture after 600.
    m_restTimer.start(kRestMs);
    if (!m_patienceTimer.isActive())
        m_patienceTimer.start(kPatienceMs);
}

void ChartRepainter::paintIfDue(Need threshold)
{
    // Nothing is lost by returning: the running job calls check when it delivers.
    if (m_jobs.busy())
        return;
    // Relies on the enumerators rising in urgency: None, Soon, Now.
    if (const Need needed = need(); needed < threshold) {
        if (needed == Need::Soon)
            waitForRest();
        return;
    }

    m_restTimer.stop();
    m_patienceTimer.stop();
    const SceneState state = m_scene->state();
    Order order{state.viewport, state.settings.chartStyle(), state.charts};
    // The margin goes on both sides: a view of 800 by 600 is painted as 1248 by 1048.
    order.viewport.size = order.viewport.size.toSize() + QSize(2 * kMarginPx, 2 * kMarginPx);

    m_jobs.run(
        [this, order](std::stop_token stop) {
            // The painter watches a plain flag, so the stop request is passed on to it. The flag
            // is declared before the callback and so outlives it.
            std::atomic_bool cancel = false;
            const std::stop_callback onStop(stop, [&cancel] { cancel = true; });
            return m_painter.render(order.charts, order.viewport, order.style, &cancel);
        },
        [this, order](const QImage &picture) {
            // Recorded before check runs, which compares the scene with it. The view may have
            // moved on during the painting, so another picture can be due already.
            m_painted = order;
            emit painted(picture, order.viewport);
            check();
        });
}

} // namespace host
