/*
 * Checks each step separately, so that the log names the first missing one: GUI root, scene item
 * or engine scene.
 */
#include "core/MainScene.h"

#include "core/GuiBase.h"

namespace qorvanta::ecs {

ISDKScene *requireMainScene()
{
    const gui::GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui is nullptr", return nullptr);
    ECS_REQUIRE(gui->getScene(gui::kMainScene), "main scene is nullptr", return nullptr);
    ISDKScene *scene = gui->sdkScene();
    ECS_REQUIRE(scene, "sdk scene is nullptr", return nullptr);
    return scene;
}

} // namespace qorvanta::ecs
