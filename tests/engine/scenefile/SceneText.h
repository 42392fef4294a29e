/*
 * Views text as bytes in place, so the text must outlive the view.
 */
#pragma once

#include "engine/core/Bytes.h"

#include <string_view>

inline engine::ByteView bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
