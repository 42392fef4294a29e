// Hands touches and keys to the listeners of a scene, front to back, and remembers who claimed each finger.
// A listener that is removed, disabled or whose node has left the scene hears no more, even mid-event.
#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

class InputRouter {
public:
    void touch(Node& root, TouchPhase phase, int finger, Vec2 location);
    void cancelTouches();

    static void forEachKeyListener(Node& root, const std::function<void(KeyListener&)>& visit);

private:
    template <class Listener>
    struct Receiver {
        Weak<Node> node;
        Weak<Listener> listener;

        // Null when it no longer listens.
        Listener* get() const;
    };

    struct Contact {
        Touch touch;
        std::vector<Receiver<TouchListener>> claimants;
    };

    template <class Listener>
    static void gather(Node& node, std::vector<Receiver<Listener>>& frontToBack);

    void begin(Node& root, int finger, Vec2 location);
    void follow(TouchPhase phase, int finger, Vec2 location);
    static void handOver(Contact& contact, const Receiver<TouchListener>& taker);

    std::map<int, std::shared_ptr<Contact>> contacts_;
};

} // namespace engine
