/*
 * Funnels the scene's signals into one single-shot timer, whose timeout starts a background draw
 * of the visible overlays. A request that finds the worker busy or the viewport empty draws
 * nothing. If the worker was busy, a flag makes take ask for a new paint as soon as the running
 * job has delivered.
 */
#include "host/engine/scene/OverlayRepainter.h"

#include "host/engine/layers/OverlayCanvas.h"
#include "platform/support/Clock.h"

namespace host {

namespace {

constexpr int kDriftIntervalMs = 500;
/// Position, course and heading arrive in a burst, and belong into one picture.
constexpr int kBurstMs = 30;

} // namespace

OverlayRepainter::OverlayRepainter(std::shared_ptr<const Scene> scene) : m_scene(std::move(scene))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &support::Timer::timeout, this, &OverlayRepainter::paint);
    connect(m_scene.get(), &Scene::viewChanged, this, [this] { paintWithin(0); });
    connect(m_scene.get(), &Scene::changed, this, [this] { paintWithin(0); });
    connect(m_scene.get(), &Scene::drifted, this, [this] {
        // Painted 100 ms ago, the next drift waits 400 ms; painted 480 ms ago, it waits the 30 ms
        // of a burst rather than 20.
        paintWithin(int(std::max<qint64>(kBurstMs, kDriftIntervalMs - (support::Clock::steadyMs() - m_paintedAtMs))));
    });
}

void OverlayRepainter::paintWithin(int delayMs)
{
    // A pending delay is kept, not restarted, or steady drift would postpone the paint for ever.
    // An immediate request overrides it.
    if (!m_timer.isActive() || (delayMs == 0 && m_timer.interval() > 0))
        m_timer.start(delayMs);
}

void OverlayRepainter::paint()
{
    m_isOverdue = m_jobs.busy();
    const Viewport viewport = m_scene->viewport();
    if (m_isOverdue || viewport.size.isEmpty())
        return;

    m_paintedAtMs = support::Clock::steadyMs();
    m_jobs.run([this, viewport] { return draw(viewport); },
               [this, viewport](SparsePicture picture) { take(std::move(picture), viewport); });
}

void OverlayRepainter::take(SparsePicture picture, const Viewport &viewport)
{
    // Without tiles there is nothing to place, so two empty pictures look alike in any viewport.
    const bool looksTheSame = picture == m_picture && (picture.tiles.empty() || viewport == m_viewport);
    m_picture = std::move(picture);
    m_viewport = viewport;
    if (!looksTheSame)
        emit painted();
    if (m_isOverdue)
        paintWithin(0);
}

SparsePicture OverlayRepainter::draw(const Viewport &viewport)
{
    // The sheet is reused while the view fits in it: 800 x 600 serves 700 x 500, but 700 x 700
    // needs a new one.
    if (const QSize size = viewport.size.toSize(); size.boundedTo(m_sheet.size()) != size)
        m_sheet = SparsePicture::makeSheet(size);

    const PortrayalSettings settings = m_scene->settings();
    QPainter painter(&m_sheet);
    OverlayCanvas canvas(painter, viewport, settings);
    for (const auto &overlay : m_scene->overlays()) {
        painter.save();
        overlay->paint(canvas);
        painter.restore();
    }
    painter.end();
    return SparsePicture::cutFrom(m_sheet);
}

} // namespace host
