// Where a bridge keeps the function that answers a report of the Java part. A function that is set together
// with its screen runs only while that screen is in the scene; from then on the slot counts as empty, so
// the screen has nothing to clean up.
//
//     ads->interstitialClosedCallback.set(this, [this] { showResult(); });
//     services->connectedCallback = [] { showLeaderboard(); }; // needs no screen
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <optional>

template <class... Args>
class CallbackSlot {
public:
    using Function = std::function<void(Args...)>;

    CallbackSlot& operator=(Function function) {
        set(nullptr, std::move(function));
        return *this;
    }
    // A null owner ties the function to nothing.
    void set(engine::Node* owner, Function function) {
        function_ = std::move(function);
        owner_ = owner ? std::optional(engine::Weak(owner)) : std::nullopt;
    }

    void clear() { set(nullptr, nullptr); }
    // Empties the slot, unless somebody else has taken it since.
    void release(const engine::Node* owner) {
        if (this->owner() == owner)
            clear();
    }

    engine::Node* owner() const { return owner_ ? owner_->get() : nullptr; }
    explicit operator bool() const { return function_ && (!owner_ || (owner() && owner()->isInScene())); }

    // Nothing happens when the slot is empty. The function may empty or refill its own slot.
    void operator()(Args... arguments) const {
        if (*this) {
            const Function function = function_;
            function(arguments...);
        }
    }
    // Empties the slot and runs what was in it.
    void runOnce(Args... arguments) { std::exchange(*this, CallbackSlot())(arguments...); }

private:
    Function function_;
    std::optional<engine::Weak<engine::Node>> owner_;
};
