#pragma once

#include <QString>

enum class MoveInResult { Moved, NameTaken, Failed };

// Moves the file at from to the name to in one step, but only when no file has that name:
// an existing file is never replaced, even one that appears while the move runs. A move made is
// made durable: the folder of to is synced after it.
MoveInResult MoveInNew(const QString& from, const QString& to);
