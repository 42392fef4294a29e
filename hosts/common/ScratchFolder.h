// A fresh folder for a tool's run, removed with all that is in it when the object goes.
#pragma once

#include <string>

class ScratchFolder {
public:
    enum class Medium { Disk, MemoryIfPossible };

    // Throws std::runtime_error when there is none to be had.
    explicit ScratchFolder(Medium medium = Medium::MemoryIfPossible);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string path(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};
