#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qorvanta::interface_manager {
class IInterfaceManager;
}

/// Describes an interface to the host and to other modules.
struct InterfaceInfo {
    static constexpr const char *kPluginKind = "0";
    static constexpr const char *kSharedKind = "1";

    std::string kind;
    std::string uuid;
    std::string name;
    std::string version;
    std::string description;
    std::vector<std::string> tags;

    bool operator==(const InterfaceInfo &) const = default;
};

/// The base of every interface that the interface manager hands out. Called on the GUI thread.
class IBaseInterface
{
public:
    virtual ~IBaseInterface() = default;

    virtual InterfaceInfo interfaceInfo() const = 0;
    virtual void acceptInterfaceManager(const std::shared_ptr<qorvanta::interface_manager::IInterfaceManager> &) = 0;
    virtual void interfaceIsRegistered(const std::string &id) = 0;
    virtual void allInterfacesIsRegistered() = 0;
};

/// The base of the host's own services, which the host wires together itself and need no registration calls.
class ISharedInterface : public IBaseInterface
{
public:
    InterfaceInfo interfaceInfo() const override { return {InterfaceInfo::kSharedKind, {}, {}, {}, {}, {}}; }
    void acceptInterfaceManager(const std::shared_ptr<qorvanta::interface_manager::IInterfaceManager> &) override {}
    void interfaceIsRegistered(const std::string &) override {}
    void allInterfacesIsRegistered() override {}
};

/// Narrows an interface; empty when it is gone or of another type.
template <class T>
std::weak_ptr<T> weak_ptr_cast(const std::weak_ptr<IBaseInterface> &base)
{
    return std::dynamic_pointer_cast<T>(base.lock());
}
