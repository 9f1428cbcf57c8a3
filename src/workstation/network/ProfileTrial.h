#pragma once

#include <NetworkManagerQt/ActiveConnection>

namespace qorvanta::ecs::network {

/// Follows the first activation of a new profile. If that succeeds the profiles it replaces are removed, otherwise the
/// new one, so that a mistyped key never costs the working one. It then deletes itself. GUI thread.
class ProfileTrial : public QObject
{
public:
    ProfileTrial(const QString &profilePath, const QString &activationPath, NetworkManager::Connection::List replaced,
                 QObject *parent);

private:
    void judge(NetworkManager::ActiveConnection::State state);

    NetworkManager::Connection::Ptr m_profile;
    NetworkManager::ActiveConnection::Ptr m_activation;
    NetworkManager::Connection::List m_replaced;
    bool m_isDecided = false;
};

} // namespace qorvanta::ecs::network
