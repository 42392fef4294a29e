// Reads the signed little-endian fields of a save or level file in order. It never reads past the end: a
// field that is not wholly there is 0 and makes `ok` false for good, so one test after a record is enough.
#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>

class ByteReader {
public:
    // The bytes are not copied.
    explicit ByteReader(engine::ByteView bytes) : rest_(bytes) {}
    explicit ByteReader(engine::Bytes&&) = delete;

    bool ok() const { return ok_; }
    std::size_t remaining() const { return rest_.size(); }

    std::int8_t int8() { return static_cast<std::int8_t>(unsignedField(1)); }
    std::int16_t int16() { return static_cast<std::int16_t>(unsignedField(2)); }
    std::int32_t int32() { return static_cast<std::int32_t>(unsignedField(4)); }
    void int8s(std::span<std::int8_t> values);
    // The next bytes as they are; empty when fewer are left.
    engine::ByteView take(std::size_t count);
    void skip(std::size_t count) { take(count); }

private:
    std::uint32_t unsignedField(std::size_t size);

    engine::ByteView rest_;
    bool ok_ = true;
};
