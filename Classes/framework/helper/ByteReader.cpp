#include "framework/helper/ByteReader.h"

void ByteReader::int8s(std::span<std::int8_t> values) {
    for (std::int8_t& value : values)
        value = int8();
}

engine::ByteView ByteReader::take(std::size_t count) {
    if (count > rest_.size()) {
        ok_ = false;
        rest_ = {};
        return {};
    }
    const engine::ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

std::uint32_t ByteReader::unsignedField(std::size_t size) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const std::uint32_t byte : take(size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}
