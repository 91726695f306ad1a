#pragma once

#include <QString>
#include <QStringList>

// What a finished import did, in words for the outcome window.
struct Outcome {
    int added = 0;
    QString folder;
    QStringList failures;  // "file: reason"
    QStringList notes;     // skipped inputs and warnings
};

QString OutcomeText(const Outcome& outcome);
