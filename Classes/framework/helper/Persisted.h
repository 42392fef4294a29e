// An int or bool that is kept both in memory, where it is read, and under a key of the key-value store.
// Every change reaches the store in the call that makes it.
#pragma once

#include <concepts>
#include <optional>

template <typename T>
class Persisted {
public:
    // Holds zero or false until `read`. The key must outlive the object.
    explicit Persisted(const char* key) : key_(key) {}

    T get() const { return value_; }
    // Leaves the store alone when the value is the one already held.
    void set(T value) {
        if (value != value_)
            write(value);
    }
    // Always writes. The sum stops at the ends of int's range.
    void add(int amount) requires std::same_as<T, int>;
    // Loads the stored value, or `fallback` when there is none, and writes nothing.
    T read(T fallback);
    // Stores the value even when it is the one already held.
    void write(T value);

protected:
    T value_{};

private:
    const char* key_;
};

// A count of what the player owns or has done. A stored value below zero, from a damaged store or an older
// build, is read as zero, so that it is shown and used as none: it cannot be spent, and what is added to it
// starts from zero. The store keeps it until the count is next written.
class PersistedCount : public Persisted<int> {
public:
    // `marker`, a value below zero that the owner stores once it has done counting, is read as it stands.
    explicit PersistedCount(const char* key, std::optional<int> marker = std::nullopt)
        : Persisted<int>(key), marker_(marker) {}

    int read(int fallback);

private:
    std::optional<int> marker_;
};

// Raises a counter that lives in the store alone, from zero when it holds less.
void addToStoredCounter(const char* key, int amount);
// What such a counter holds, zero when it holds less.
int storedCounter(const char* key);
