/*
 * A scene copies the visible size at init, so the view must exist by then.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace engine {

bool Scene::init() {
    setSize(visibleSize());
    return true;
}

} // namespace engine
