#include "framework/ui/Motions.h"

#include "engine/actions/Actions.h"

using namespace engine;
using namespace engine::act;

Action* popIn() {
    return sequence(scaleTo(0.15f, 1.05f), scaleTo(0.1f, 1));
}
