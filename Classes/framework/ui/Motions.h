// Small movements that many screens share, as actions.
#pragma once

namespace engine {
class Action;
}

// How a dialog appears: it swells a little, then settles at its full size.
engine::Action* popIn();
// How a button or a number appears: from its scale to 1.2, then back to 1.
engine::Action* popUp();
// For a transparent number that tells of a gain: it rises into view, stays a while, fades and is removed.
engine::Action* riseAndFade();

// These three never end, so they cannot be steps of a sequence.

// The breathing of the button that the player is expected to press.
engine::Action* pulse();
// One clockwise turn every `period` seconds.
engine::Action* spin(float period);
// Fades to `low` and back to `high`, taking `fadeTime` each way.
engine::Action* glow(float fadeTime, int low, int high = 255);
