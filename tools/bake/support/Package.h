// The folder of baked files. A manifest beside it remembers what each file was made from, so that only
// what changed is written, and only what the baker once wrote is ever removed.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace bake {

// Files may be added from several threads.
class Package {
public:
    explicit Package(std::string folder);

    // True when the last bake succeeded on sources with this stamp and its files are all there.
    bool isCurrent(const std::string& sourceStamp) const;

    void add(const std::string& path, const std::string& bytes);
    // Makes the bytes only when the file does not already stem from this key.
    void add(const std::string& path, const std::string& key, const std::function<std::string()>& make);
    bool has(const std::string& path) const;
    int writtenCount() const { return written_; }

    // Ends a good bake: removes the files that were not added again.
    void commit(const std::string& sourceStamp);
    // Ends a failed bake: keeps the files that could not be made again.
    void abandon();

private:
    using Keys = std::map<std::string, std::string>;

    std::string manifestPath() const { return folder_ + ".manifest"; }
    void writeManifest(const std::string& sourceStamp) const;

    std::string folder_;
    std::string previousStamp_;
    Keys previous_;
    Keys current_;
    int written_ = 0;
    mutable std::mutex mutex_;
};

} // namespace bake
