#pragma once

#include "core/GuiBase.h"

namespace qorvanta::ecs::gui {

/// This edition's GUI root: it adds its own models and the shortcuts, and loads the main window. GUI thread.
class Gui : public GuiBase
{
    Q_OBJECT

public:
    /// A property of the application object by which a host can name another document for the main window.
    static constexpr const char *kMainWindowProperty = "mainWindowUrl";

    explicit Gui(QObject *parent);

    bool initialize(QQmlApplicationEngine *engine) override;
    void postInitialize() override;
    bool initializeWindow(QQmlApplicationEngine *engine) override;

    /// Creates and publishes the exchange of routes with other stations, which this edition starts without.
    void addRouteExchange(QQmlApplicationEngine &engine);
};

} // namespace qorvanta::ecs::gui
