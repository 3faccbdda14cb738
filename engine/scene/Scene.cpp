#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace pipwall {

Scene* Scene::create()
{
    return createObject<Scene>();
}

Scene::Scene()
{
    setContentSize(Director::shared().getWinSize());
}

} // namespace pipwall
