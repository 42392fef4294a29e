#include "engine/core/Object.h"

#include <atomic>
#include <vector>

namespace engine {

// Shared by an object and its watches. Watches travel inside callbacks, which other threads may copy.
struct LifeSign {
    std::atomic<int> holders = 1;
    bool alive = true;
};

namespace {

int liveObjects = 0;
std::vector<Ref<Object>> releasePool;

LifeSign* hold(LifeSign* sign) {
    if (sign)
        ++sign->holders;
    return sign;
}

void drop(LifeSign* sign) {
    if (sign && --sign->holders == 0)
        delete sign;
}

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
    if (lifeSign_)
        lifeSign_->alive = false;
    drop(lifeSign_);
}

int Object::liveCount() {
    return liveObjects;
}

void Object::letGo() {
    if (--references_ != 0)
        return;
    // Destructors may run callbacks: these must neither see the object as alive nor delete it again.
    constexpr int kBeingDestroyed = 1 << 30;
    references_ = kBeingDestroyed;
    if (lifeSign_)
        lifeSign_->alive = false;
    delete this;
}

void keepForFrame(Ref<Object> object) {
    releasePool.push_back(std::move(object));
}

void drainReleasePool() {
    // A destructor may add to the pool.
    while (!releasePool.empty()) {
        const Ref<Object> last = std::move(releasePool.back());
        releasePool.pop_back();
    }
}

Watch::Watch(Object* object) {
    if (!object)
        return;
    if (!object->lifeSign_)
        object->lifeSign_ = new LifeSign;
    sign_ = hold(object->lifeSign_);
}

Watch::Watch(const Watch& other) : sign_(hold(other.sign_)) {}

Watch& Watch::operator=(Watch other) noexcept {
    std::swap(sign_, other.sign_);
    return *this;
}

Watch::~Watch() {
    drop(sign_);
}

bool Watch::alive() const {
    return sign_ && sign_->alive;
}

} // namespace engine
