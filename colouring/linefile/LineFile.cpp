#include "linefile/LineFile.h"

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int LineFeed = 10;
constexpr int CarriageReturn = 13;
constexpr int TextEndMarker = 26; // Ctrl-Z: the end of a text-mode file
constexpr char CommentMarker = ';';

// One byte as a Windows text-mode stream delivers it. EOF with EndOfFile unset is a read error.
int ReadTextChar(LineReader& reader) {
    if (reader.EndOfFile)
        return EOF;
    int c = std::fgetc(reader.Stream);
    while (c == CarriageReturn)
        c = std::fgetc(reader.Stream);
    if (c == TextEndMarker || (c == EOF && std::feof(reader.Stream))) {
        reader.EndOfFile = true;
        return EOF;
    }
    return c;
}

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// atol's rules; unsigned arithmetic gives the wrap modulo 2^32 that atol leaves undefined.
std::int32_t ParseLikeAtol(const char* text, NumberText* number) {
    while (IsCSpace(*text))
        ++text;
    number->Start = text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    std::uint32_t magnitude = 0;
    for (; IsDigit(*text); ++text)
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(*text - '0');
    number->End = text;
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

// Only a regular file is read: opened without waiting, so that a pipe or a device at the path
// cannot hold the program up. Binary, so that the text-mode translation is ours.
std::FILE* OpenRegularFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    std::FILE* stream = nullptr;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
        stream = fdopen(fd, "rb");
    if (stream == nullptr)
        close(fd);
    return stream;
}

bool FailRead(LineReader& reader, bool closeOnFailure) {
    if (closeOnFailure)
        CloseLineFile(reader);
    return false;
}

} // namespace

bool OpenLineFile(LineReader& reader) {
    CloseLineFile(reader);
    reader.EndOfFile = false;
    if (reader.Path == nullptr || reader.Buffer == nullptr || reader.BufferSize < 1)
        return false;
    reader.Stream = OpenRegularFile(reader.Path);
    return reader.Stream != nullptr;
}

bool OpenLineBytes(LineReader& reader, const char* data, std::size_t size) {
    CloseLineFile(reader);
    reader.EndOfFile = false;
    if (data == nullptr || reader.Buffer == nullptr || reader.BufferSize < 1)
        return false;
    reader.Stream = fmemopen(const_cast<char*>(data), size, "rb");
    return reader.Stream != nullptr;
}

bool ReadLine(LineReader& reader, bool closeOnFailure) {
    if (reader.Stream == nullptr) {
        if (reader.Buffer != nullptr && reader.BufferSize >= 1)
            reader.Buffer[0] = '\0';
        return false;
    }
    for (std::int32_t i = 0; i < reader.BufferSize; ++i) {
        const int c = ReadTextChar(reader);
        if (c == EOF) {
            reader.Buffer[i] = '\0';
            if (reader.EndOfFile)
                return true;
            return FailRead(reader, closeOnFailure);
        }
        if (c == LineFeed) {
            reader.Buffer[i] = '\0';
            return true;
        }
        // A blanked first byte hides the comment, yet the rest of the line is still consumed.
        const bool hidesComment = i == 0 && reader.SkipCommentLines && c == CommentMarker;
        reader.Buffer[i] = hidesComment ? '\0' : static_cast<char>(c);
    }
    reader.Buffer[reader.BufferSize - 1] = '\0';
    return FailRead(reader, closeOnFailure);
}

bool FindKey(const char* key, const char* line, const char** position) {
    const char* found = std::strstr(line, key);
    *position = found == nullptr ? nullptr : found + std::strlen(key);
    return found != nullptr;
}

bool KeyValue(const char* key, const char* line, std::int32_t* value) {
    NumberText ignored;
    return KeyValueText(key, line, value, &ignored);
}

bool KeyValueText(const char* key, const char* line, std::int32_t* value, NumberText* text) {
    const char* position = nullptr;
    if (!FindKey(key, line, &position))
        return false;
    *value = ParseLikeAtol(position, text);
    return true;
}

void CloseLineFile(LineReader& reader) {
    if (reader.Stream != nullptr)
        std::fclose(reader.Stream);
    reader.Stream = nullptr;
}
