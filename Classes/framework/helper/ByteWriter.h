// Builds the record that ByteReader reads: little-endian fields in order, each the low bits of its value.
#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>

class ByteWriter {
public:
    void int8(int value) { field(value, 1); }
    void int16(int value) { field(value, 2); }
    void int32(int value) { field(value, 4); }
    void int8s(std::span<const std::int8_t> values) {
        for (const int value : values)
            int8(value);
    }
    void zeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }

    const engine::Bytes& bytes() const { return bytes_; }

private:
    void field(int value, int size) {
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    engine::Bytes bytes_;
};
