#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Reads a text file line by line into a caller's buffer and finds integer "key=value" pairs in
// a line. Nothing here throws or reports; every outcome is a boolean result.

struct LineReader {
    std::FILE* Stream = nullptr;  // open stream, or null before opening and after closing
    const char* Path = nullptr;   // not owned
    char* Buffer = nullptr;       // not owned; receives the current line, zero-terminated
    std::int32_t BufferSize = 0;  // capacity of Buffer, terminator included; at least 1
    bool EndOfFile = false;       // a read has hit the end of the file (or a Ctrl-Z byte)
    bool SkipCommentLines = true; // a line whose first character is ';' reads as empty
};

// Opens Path as a Windows text-mode ("rt") stream would read it, on every system: carriage
// returns are dropped and a byte 26 ends the file. A folder is not a file and does not open.
// A stream the reader still holds is closed first.
bool OpenLineFile(LineReader& reader);

// Opens size bytes at data as OpenLineFile opens a file holding them; they must stay in place
// until the reader is closed. Path is not used.
bool OpenLineBytes(LineReader& reader, const char* data, std::size_t size);

// True when a line arrived in Buffer. False when the line did not fit (Buffer then holds its
// first BufferSize - 1 characters) or a read failed; the file is closed then if closeOnFailure.
// On a closed reader it fails with an empty Buffer.
bool ReadLine(LineReader& reader, bool closeOnFailure);

// Position just past the first occurrence of key anywhere in line; null when there is none.
bool FindKey(const char* key, const char* line, const char** position);

// The number after the first occurrence of key, converted as the C library's atol does but with
// defined 32-bit wrap-around. Leaves value untouched when the key is missing.
bool KeyValue(const char* key, const char* line, std::int32_t* value);

// Where the conversion of KeyValue read its number: from the sign or first digit after the
// blanks to just past the last digit. Start equals End when there is neither sign nor digit.
struct NumberText {
    const char* Start = nullptr;
    const char* End = nullptr;
};

// KeyValue, telling also where the number stands in line.
bool KeyValueText(const char* key, const char* line, std::int32_t* value, NumberText* text);

// Harmless on a reader that is already closed.
void CloseLineFile(LineReader& reader);
