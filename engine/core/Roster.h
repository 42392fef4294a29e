// The list behind every dispatcher. Its entries may be added and removed from inside a walk over it,
// even the entry being visited: a removed entry is skipped and freed after the walk, and a new one waits
// for the next walk.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Entry>
class Roster {
public:
    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    Entry& add(Entry entry) { return slots_.emplace_back(new Slot{std::move(entry)})->entry; }

    Entry* find(auto matches) const {
        for (const auto& slot : slots_)
            if (!slot->removed && matches(slot->entry))
                return &slot->entry;
        return nullptr;
    }

    void forEach(auto visit) {
        walk([&](Slot& slot) { visit(slot.entry); });
    }

    // `farewell` sees each entry just after its removal.
    void removeIf(auto matches, auto farewell) {
        walk([&](Slot& slot) {
            if (!matches(slot.entry))
                return;
            slot.removed = hasRemoved_ = true;
            farewell(slot.entry);
        });
    }
    void removeIf(auto matches) {
        removeIf(matches, [](Entry&) {});
    }
    void remove(const Entry& entry) {
        removeIf([&](const Entry& other) { return &other == &entry; });
    }

private:
    struct Slot {
        Entry entry;
        bool removed = false;
    };

    void walk(auto visit) {
        ++walks_;
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i)
            if (!slots_[i]->removed)
                visit(*slots_[i]);
        if (--walks_ == 0 && std::exchange(hasRemoved_, false))
            sweep();
    }

    // Freeing an entry may come back to the roster, so the list is put in order first.
    void sweep() {
        std::vector<std::unique_ptr<Slot>> removed;
        for (auto& slot : slots_)
            if (slot->removed)
                removed.push_back(std::move(slot));
        std::erase(slots_, nullptr);
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    int walks_ = 0;
    bool hasRemoved_ = false;
};

} // namespace engine
