#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A failed property is a finding: abort, so that libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Reads little-endian values from the front of the input; past its end every value is 0, so any
// input, however short, is a valid one.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint32_t Unsigned(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint32_t{Byte()} << (8 * i);
        return value;
    }
    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
    std::int16_t Int16() { return static_cast<std::int16_t>(Unsigned(2)); }
    std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }
    bool AtEnd() const { return position_ >= size_; }
    std::string_view Take(std::size_t count) {
        const std::size_t n = count < size_ - position_ ? count : size_ - position_;
        const std::string_view taken(reinterpret_cast<const char*>(data_ + position_), n);
        position_ += n;
        return taken;
    }
    std::string_view Rest() { return Take(size_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// A file path in a folder of this process's own, removed again at exit.
std::string ScratchPath(const std::string& name);
// Replaces the file's content; aborts when it cannot, as the run would test nothing then.
void WriteScratchFile(const std::string& path, std::string_view bytes);
