#pragma once

#include "platform/framework/IBaseInterface.h"

namespace qorvanta::interface_manager {

/// The ids under which the host's services are requested. They are opaque texts, not always valid UUIDs.
namespace ids {
inline constexpr const char *kLogger = "0df9b510-10ad-11ec-b130-b7c7517dbf27";
inline constexpr const char *kEventDispatcher = "29d4cb72-10b1-11ec-8096-0f412cea498d";
inline constexpr const char *kChartEngine = "d5faa1b9-d1ab-47dc-befd-3ff47d5e6757";
inline constexpr const char *kApplicationSettings = "e7c98c2c-210e-11ec-9dbe-2fa4f3e3a666";
inline constexpr const char *kAlerts = "579b454a-35a5-11ec-81ac-cf058ce6ce2d";
inline constexpr const char *kMarkers = "a3adfade-1adb-11ec-9631-af5a9cdf684m";
inline constexpr const char *kRoutes = "a3adfade-1adb-11ec-9631-af5a9cdf684q";
inline constexpr const char *kSensors = "aff4b074-7e92-11ec-a58d-0b53fe966ce3";
inline constexpr const char *kLogbook = "5c2a24f6-21db-11ec-870e-03438cd8312c";
inline constexpr const char *kRadar = "63bbd514-2d0d-11ed-98dc-432031f00fa4";
inline constexpr const char *kDataSnapshot = "8f1c5a62-4be7-4d0a-9c53-27e6b1d4a7f0";
} // namespace ids

/// Hands out the host's services. The host keeps owning them.
class IInterfaceManager
{
public:
    virtual ~IInterfaceManager() = default;

    /// Empty when no interface has that id.
    virtual std::weak_ptr<IBaseInterface> requestInterface(const std::string &id, const std::string &requesterId) = 0;
};

} // namespace qorvanta::interface_manager
