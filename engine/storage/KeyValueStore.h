// Settings and counters by key, kept in one XML file in the writable folder. A change costs nothing: it is
// held in memory, and the stage writes the file once at the end of the frame, so the changes of one frame
// are stored together or not at all. A damaged file is set aside, not overwritten, and every entry of it that
// is still whole is kept: the damage loses only the entries that it has reached. A file that cannot be read
// is never taken for an empty one: nothing is saved over it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Files;
class SaveFiles;

class KeyValueStore {
public:
    using Value = std::variant<bool, int, std::string>;

    static constexpr const char* kFileName = "preferences.xml";
    // A damaged file is kept under its name with this ending, and a number when there have been others.
    static constexpr const char* kSetAsideEnding = ".unreadable";

    KeyValueStore();
    ~KeyValueStore() { save(); }

    // A value of another type counts as absent.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<Value> get(std::string_view key) const;
    bool contains(std::string_view key) const { return values_.contains(key); }

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    // Forgets every value and removes the file.
    void clear();

    std::string filePath() const;
    // Commits the file, if anything has changed, together with the other changes that SaveFiles holds.
    void flush();
    // For when there may be no next change: also tries again what has failed.
    void save();

private:
    template <class T>
    T valueOr(std::string_view key, T fallback) const;
    void load();
    void setFileAside();

    Files& files_;
    SaveFiles& saves_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

KeyValueStore& store();

} // namespace engine
