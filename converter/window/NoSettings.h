#pragma once

// Makes every Qt settings file of the process one that is never found and never written.
//
// Qt's colour dialog reads its sixteen custom colours from the user's Qt settings on first use
// and writes them back whenever a colour dialog is destroyed. The converter keeps no settings
// and writes no files: its custom colours start unset and last only as long as the run. Must be
// called before the first colour dialog is made; it cannot fail.
void KeepNoSettings();
