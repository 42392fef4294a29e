// What a publisher of event packs makes.
#pragma once

#include "pack/HttpsServer.h"
#include "support/TempFolder.h"

#include <minizip/zip.h>
#include <vector>

// Names and contents.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Unless it is deflated, the contents can be found and tampered with in the result.
inline std::string zipOf(const ZipEntries& entries, bool deflated = true) {
    const TempFolder folder;
    zipFile archive = zipOpen(folder.path("pack.zip").c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                            deflated ? Z_DEFLATED : 0, deflated ? Z_BEST_SPEED : 0);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    return folder.read("pack.zip");
}

// The same archive, with its last entry claiming another compression method in its header and in the
// directory, as a packer that has more methods than deflate may write it.
inline std::string withMethod(std::string archive, std::uint16_t method) {
    for (const auto& [signature, offset] : {std::pair{"PK\3\4", 8}, std::pair{"PK\1\2", 10}}) {
        const std::size_t field = archive.rfind(signature) + offset;
        archive[field] = static_cast<char>(method & 0xff);
        archive[field + 1] = static_cast<char>(method >> 8);
    }
    return archive;
}

// One entry of that many zeros, which deflate to about a thousandth of it.
inline std::string bombOf(std::size_t bytes, const std::string& name = "event_7.bin") {
    const TempFolder folder;
    zipFile archive = zipOpen64(folder.path("bomb.zip").c_str(), APPEND_STATUS_CREATE);
    zipOpenNewFileInZip64(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_BEST_SPEED, bytes >= 0xffffffff);
    const std::string zeros(1 << 20, '\0');
    for (std::size_t written = 0; written < bytes; written += zeros.size())
        zipWriteInFileInZip(archive, zeros.data(), std::min(zeros.size(), bytes - written));
    zipCloseFileInZip(archive);
    zipClose(archive, nullptr);
    return folder.read("bomb.zip");
}

// The settings of a build that fetches its packs from `url` and trusts only that certificate.
inline void writeServerSettings(const TempFolder& folder, const std::string& url,
                                const std::string& certificate) {
    folder.write("config/ca.pem", certificate);
    folder.write("config/settings.json", R"({"caFile": "config/ca.pem", "resourceServer": ")" + url + "\"}");
}
