/*
 * Offers touches and keys to the listeners of a scene. A beginning touch walks the tree once,
 * lists the listeners front to back and calls them in turn; those that claim it are kept in a
 * contact under the finger's number, and later phases go to these claimants without another walk.
 * Listeners are held weakly and looked up again before each callback, since an earlier one may
 * have removed them. Keys use the same walk but leave nothing behind between events.
 */
#include "engine/input/InputRouter.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

bool isAheadOfChildren(const TouchListener& listener) {
    return listener.aheadOfChildren;
}

// Lets gather serve keys too: its first pass then adds none of them, and its second adds them all.
bool isAheadOfChildren(const KeyListener&) {
    return false;
}

} // namespace

template <class Listener>
Listener* InputRouter::Receiver<Listener>::get() const {
    return node && node->isInScene() && listener && listener->enabled ? listener.get() : nullptr;
}

// Recurses in drawing order reversed. Children with zOrder -1, 0 and 2 give: own listeners marked
// ahead, child 2, child 0, the other own listeners, child -1. The first loop stops at the first
// negative child from the end, so it counts on children lying in ascending zOrder.
template <class Listener>
void InputRouter::gather(Node& node, std::vector<Receiver<Listener>>& frontToBack) {
    const auto gatherOwn = [&](bool ahead) {
        for (const auto& candidate : node.listeners())
            if (auto* listener = dynamic_cast<Listener*>(candidate.get());
                listener && isAheadOfChildren(*listener) == ahead)
                frontToBack.push_back({&node, listener});
    };
    gatherOwn(true);
    std::size_t remaining = node.childCount();
    while (remaining > 0 && node.childAt(remaining - 1)->zOrder() >= 0)
        gather(*node.childAt(--remaining), frontToBack);
    gatherOwn(false);
    while (remaining > 0)
        gather(*node.childAt(--remaining), frontToBack);
}

void InputRouter::touch(Node& root, TouchPhase phase, int finger, Vec2 location) {
    // A system may hand over a position that is no number. Whatever the finger held is let go where it last
    // was, as when the system cancels the touch, and a touch that would begin there does not.
    if (!std::isfinite(location.x) || !std::isfinite(location.y)) {
        if (const auto found = contacts_.find(finger); found != contacts_.end())
            follow(TouchPhase::Cancelled, finger, found->second->touch.location);
        return;
    }
    if (phase != TouchPhase::Began)
        return follow(phase, finger, location);
    // The end of this finger's last touch may never have been reported.
    follow(TouchPhase::Cancelled, finger, location);
    begin(root, finger, location);
}

void InputRouter::cancelTouches() {
    // Takes the first contact afresh each time, because follow erases it from the map and its
    // callbacks may change the map further.
    while (!contacts_.empty()) {
        const Touch& touch = contacts_.begin()->second->touch;
        follow(TouchPhase::Cancelled, touch.finger, touch.location);
    }
}

void InputRouter::forEachKeyListener(Node& root, const std::function<void(KeyListener&)>& visit) {
    // The list is complete before the first visit, so a visit that changes the tree does not
    // disturb the walk.
    std::vector<Receiver<KeyListener>> receivers;
    gather(root, receivers);
    for (const auto& receiver : receivers)
        if (KeyListener* listener = receiver.get())
            visit(*listener);
}

void InputRouter::begin(Node& root, int finger, Vec2 location) {
    // Stored before any listener is called, so a cancel from within a callback finds it. The local
    // pointer keeps the contact alive if that erases it from the map.
    const auto contact = contacts_[finger] = std::make_shared<Contact>();
    contact->touch = {finger, location, location, location};

    std::vector<Receiver<TouchListener>> receivers;
    gather(root, receivers);
    for (const auto& receiver : receivers) {
        TouchListener* listener = receiver.get();
        if (!listener || !listener->began)
            continue;
        const bool claimed = listener->began(contact->touch);
        if (claimed)
            contact->claimants.push_back(receiver);
        // The flag is cleared whether or not the touch was claimed, so seizing without claiming
        // has no effect and does not pass to the next listener.
        if (std::exchange(contact->touch.seized, false) && claimed)
            return handOver(*contact, receiver);
        if (contact->touch.stopped || (claimed && listener->swallows))
            break;
    }
}

void InputRouter::follow(TouchPhase phase, int finger, Vec2 location) {
    const auto found = contacts_.find(finger);
    if (found == contacts_.end())
        return;
    // Shares ownership, because the contact may leave the map while its claimants are still being
    // called.
    const auto contact = found->second;
    if (phase != TouchPhase::Moved)
        contacts_.erase(found);

    Touch& touch = contact->touch;
    // A move from (10, 10) to (14, 10) leaves (10, 10) in previous, so delta() gives (4, 0).
    touch.previous = std::exchange(touch.location, location);
    touch.stopped = false;
    const auto callback = phase == TouchPhase::Moved   ? &TouchListener::moved
                          : phase == TouchPhase::Ended ? &TouchListener::ended
                                                       : &TouchListener::cancelled;
    for (const auto& claimant : contact->claimants) {
        TouchListener* listener = claimant.get();
        if (listener && listener->*callback)
            (listener->*callback)(touch);
        // Seizing counts during a move; at an end or a cancel the flag is just cleared, and the
        // remaining claimants hear of it as usual.
        if (std::exchange(touch.seized, false) && phase == TouchPhase::Moved)
            return handOver(*contact, claimant);
        if (touch.stopped)
            break;
    }
}

void InputRouter::handOver(Contact& contact, const Receiver<TouchListener>& taker) {
    // Read before the claimants are moved out below, because a taker passed by follow is an
    // element of that very list.
    const TouchListener* winner = taker.listener;
    std::vector<Receiver<TouchListener>> rivals;
    for (const auto& claimant : std::exchange(contact.claimants, {}))
        if (const TouchListener* listener = claimant.get())
            (listener == winner || listener->onlooker ? contact.claimants : rivals).push_back(claimant);

    // Rivals get a copy, so what they set on it does not reach the winner's touch. The stopped
    // flag is not consulted here: one rival cannot keep the cancel from the next.
    Touch lost = contact.touch;
    for (const auto& rival : rivals)
        if (TouchListener* listener = rival.get(); listener && listener->cancelled)
            listener->cancelled(lost);
}

} // namespace engine
