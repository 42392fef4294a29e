// Small movements that many screens share, as actions.
#pragma once

namespace engine {
class Action;
}

// How a dialog appears: it swells a little, then settles at its full size.
engine::Action* popIn();
