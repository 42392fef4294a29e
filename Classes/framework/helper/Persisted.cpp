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

template class Persisted<int>;
template class Persisted<bool>;

int PersistedCount::read(int fallback) {
    value_ = std::max(Persisted<int>::read(fallback), 0);
    return value_;
}

void addToStoredCounter(const char* key, int amount) {
    store().setInt(key, saturatingAdd(store().getInt(key), amount));
}
