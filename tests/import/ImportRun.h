#pragma once

#include "job/ImportJob.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// One finished import and what it reported.
struct ImportRun {
    std::vector<ImportEvent> Events;
    int Written = 0;
    int Failed = 0;

    QStringList Lines(ImportEvent::Kind kind) const;
};

// The render child this build made, which draws the tests' SVG drawings.
QString BuiltSvgRenderProgram();

// Runs the job; SVG drawings are drawn by the built render child unless the settings name
// another.
ImportRun RunImportJob(const QStringList& inputs, const QString& folder, QSize area,
                       bool replace = false);
ImportRun RunImportJob(ImportSettings settings);
