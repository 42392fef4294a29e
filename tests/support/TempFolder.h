// A fresh folder that is removed, with all that is in it, when the object goes.
#pragma once

#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // Ends in a slash.
    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const { return path_ + std::string(name); }

    bool has(std::string_view name) const;
    // Empty when there is no such file.
    std::string read(std::string_view name) const;
    // Creates the folders above the file.
    void write(std::string_view name, std::string_view content) const;
    void remove(std::string_view name) const;
    // Makes this folder hold exactly what the other holds.
    void copyFrom(const TempFolder& other) const;

private:
    std::string path_;
};
