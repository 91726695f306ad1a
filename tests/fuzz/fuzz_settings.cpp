// Reads arbitrary bytes as a settings file, through ReadSettings and through the line reader with
// an arbitrary buffer size.
//
// Input: the first byte picks the line reader's buffer size and whether a failed line closes the
// file; all of the input is the settings file.

#include "FuzzSupport.h"
#include "linefile/LineFile.h"
#include "linefile/Settings.h"

#include <cstring>
#include <vector>

namespace {

constexpr int MaxBufferSize = 64;

SettingsState ReadFrom(const std::string& content) {
    static const std::string path = ScratchPath("nastaveni.ini");
    WriteScratchFile(path, content);
    SettingsState state;
    for (std::uint32_t i = 0; i < 20; ++i)
        state.Palette.push_back(i * 0x0A0B0C);
    ReadSettings(path, state);
    return state;
}

// Carriage returns anywhere read as nothing, in front of every line feed as elsewhere.
std::string WithCarriageReturns(const std::string& content) {
    std::string result = "\r";
    for (const char c : content) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

void CheckSettings(const std::string& content) {
    const SettingsState state = ReadFrom(content);
    FUZZ_CHECK(state.ColorCount() >= 1 && state.ColorCount() <= MaxSettingsColorCount);
    FUZZ_CHECK(state.SwatchFrameWidth >= 0);
    FUZZ_CHECK(state.ScanStep == 0 ||
               (state.ScanStep >= MinScanStep && state.ScanStep <= MaxScanStep));
    FUZZ_CHECK(ReadFrom(WithCarriageReturns(content)) == state);
    // A byte 26 ends the file: nothing after it counts.
    FUZZ_CHECK(ReadFrom(content + '\x1a' + "pocet_barev=3\nkonec_na_esc=0\n" + content) == state);
}

void CheckLineReader(const std::string& content, int bufferSize, bool closeOnFailure) {
    static const std::string path = ScratchPath("lines.txt");
    WriteScratchFile(path, content);
    std::vector<char> buffer(bufferSize, 'x');
    LineReader reader;
    reader.Path = path.c_str();
    reader.Buffer = buffer.data();
    reader.BufferSize = bufferSize;
    FUZZ_CHECK(OpenLineFile(reader));
    // Every call consumes at least one byte or reaches the end, so reading always ends.
    std::size_t calls = 0;
    while (reader.Stream != nullptr && !reader.EndOfFile) {
        FUZZ_CHECK(++calls <= content.size() + 1);
        ReadLine(reader, closeOnFailure);
        const void* end = std::memchr(buffer.data(), 0, buffer.size());
        FUZZ_CHECK(end != nullptr);
        const std::size_t length = static_cast<const char*>(end) - buffer.data();
        FUZZ_CHECK(std::memchr(buffer.data(), '\r', length) == nullptr);
        FUZZ_CHECK(std::memchr(buffer.data(), '\x1a', length) == nullptr);
        std::int32_t value = 0;
        KeyValue("=", buffer.data(), &value);
    }
    CloseLineFile(reader);
    FUZZ_CHECK(reader.Stream == nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    CheckSettings(content);
    const std::uint8_t choice = size > 0 ? data[0] : 0;
    CheckLineReader(content, 1 + choice % MaxBufferSize, choice & 0x80);
    return 0;
}
