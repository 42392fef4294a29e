/*
 * Takes the write permission from a folder and CAP_DAC_OVERRIDE, which would override that, from
 * the calling thread, until the destructor gives both back.
 */
#include "support/ReadOnlyFolder.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    chmod(path_.c_str(), 0500);
    syscall(SYS_capget, &header_, usual_.data());
    Capabilities fewer = usual_;
    // Only the effective set is cut; the permitted set still lets the destructor raise the
    // capability again.
    fewer[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, fewer.data());
}

ReadOnlyFolder::~ReadOnlyFolder() {
    syscall(SYS_capset, &header_, usual_.data());
    chmod(path_.c_str(), 0700);
}
