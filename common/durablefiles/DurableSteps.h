#pragma once

#include <QString>

// The steps by which the durable-write helpers see a change onto the disk: a file's bytes
// synced, and a folder synced after files were moved into it.
enum class DurableStep { FileSynced, FolderSynced };

// Called with each step just taken and the path of its file or folder. The programs link the
// silent one in this library; tests that watch the steps link their own ahead of it
// ("support/DurableStepWatch.h").
void ReportDurableStep(DurableStep step, const QString& path);
