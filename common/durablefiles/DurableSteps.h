#pragma once

#include <QString>

#include <functional>

// The steps by which the durable-write helpers see a change onto the disk: a file's bytes
// synced, and a folder synced after files were moved into it.
enum class DurableStep { FileSynced, FolderSynced };

using DurableStepWatcher = std::function<void(DurableStep step, const QString& path)>;

// For tests: calls watcher at once, in the thread that took the step, with each step taken from
// now on and the path of its file or folder. An empty watcher ends the watch.
void WatchDurableSteps(DurableStepWatcher watcher);

// Tells the watcher, if there is one, of a step just taken.
void ReportDurableStep(DurableStep step, const QString& path);
