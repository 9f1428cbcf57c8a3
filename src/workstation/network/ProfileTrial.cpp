#include "workstation/network/ProfileTrial.h"

#include <NetworkManagerQt/Manager>
#include <NetworkManagerQt/Settings>

namespace qorvanta::ecs::network {

using namespace NetworkManager;

ProfileTrial::ProfileTrial(const QString &profilePath, const QString &activationPath, Connection::List replaced,
                           QObject *parent)
    : QObject(parent),
      m_profile(findConnection(profilePath)),
      m_activation(findActiveConnection(activationPath)),
      m_replaced(std::move(replaced))
{
    m_replaced.removeAll(m_profile);
    if (!m_activation) {
        judge(ActiveConnection::Deactivated);
        return;
    }
    connect(m_activation.data(), &ActiveConnection::stateChanged, this, &ProfileTrial::judge);
    connect(notifier(), &Notifier::activeConnectionRemoved, this, [this, activationPath](const QString &path) {
        if (path == activationPath)
            judge(ActiveConnection::Deactivated);
    });
    judge(m_activation->state());
}

void ProfileTrial::judge(ActiveConnection::State state)
{
    if (m_isDecided || (state != ActiveConnection::Activated && state != ActiveConnection::Deactivated))
        return;
    m_isDecided = true;
    const Connection::List losers = state == ActiveConnection::Activated ? m_replaced : Connection::List{m_profile};
    for (const Connection::Ptr &loser : losers) {
        if (loser)
            loser->remove();
    }
    deleteLater();
}

} // namespace qorvanta::ecs::network
