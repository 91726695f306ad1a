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

ImportRun RunImportJob(const QStringList& inputs, const QString& folder, QSize area,
                       bool replace = false);
ImportRun RunImportJob(ImportSettings settings);
