#include "framework/helper/Persisted.h"

#include "engine/storage/KeyValueStore.h"
#include "framework/helper/Numbers.h"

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

void addToStoredCounter(const char* key, int amount) {
    store().setInt(key, saturatingAdd(store().getInt(key), amount));
}
