#include "core/MediaWatch.h"

#include "core/ecsUtils.h"

namespace qorvanta::ecs {

MediaWatch::MediaWatch(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &support::Timer::timeout, this, &MediaWatch::look);
}

void MediaWatch::follow(bool following)
{
    m_followers = std::max(0, m_followers + (following ? 1 : -1));
    if (m_followers == 0) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        // What came or went while nobody followed is told at once, against what a page last looked at.
        look();
        m_timer.start(kLookIntervalMs);
    }
}

void MediaWatch::takeAsSeen()
{
    m_media = ecsUtils::getConnectedMedia();
}

void MediaWatch::look()
{
    QStringList media = ecsUtils::getConnectedMedia();
    if (media == m_media)
        return;
    m_media = std::move(media);
    emit mediaChanged();
}

} // namespace qorvanta::ecs
