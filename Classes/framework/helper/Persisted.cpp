/*
 * Moves ints and bools between memory and the key-value store; each write updates both, and sums
 * stop at int's limits.
 */
#include "framework/helper/Persisted.h"

#include "engine/storage/KeyValueStore.h"
#include "framework/helper/Numbers.h"

#include <algorithm>

using engine::store;

template <typename T>
void Persisted<T>::add(int amount) requires std::same_as<T, int> {
    write(saturatingAdd(value_, amount));
}

template <typename T>
T Persisted<T>::read(T fallback) {
    if constexpr (std::same_as<T, bool>)
        value_ = store().getBool(key_, fallback);
    else
        value_ = store().getInt(key_, fallback);
    return value_;
}

template <typename T>
void Persisted<T>::write(T value) {
    value_ = value;
    store().set(key_, value);
}

// The member bodies are visible only here, so a further value type needs its own line.
template class Persisted<int>;
template class Persisted<bool>;

int PersistedCount::read(int fallback) {
    const int stored = Persisted<int>::read(fallback);
    // With a marker of -1, a stored -1 stays while -5 becomes 0.
    value_ = stored == marker_ ? stored : std::max(stored, 0);
    return value_;
}

void addToStoredCounter(const char* key, int amount) {
    store().setInt(key, saturatingAdd(storedCounter(key), amount));
}

int storedCounter(const char* key) {
    return std::max(store().getInt(key), 0);
}
