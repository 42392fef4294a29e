// Makes a folder read-only for as long as it lives, for root too, who gives up the right to ignore
// permissions meanwhile.
#pragma once

#include <array>
#include <linux/capability.h>
#include <string>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    std::string path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities usual_{};
};
