#pragma once

#include <QString>
#include <QStringList>

// What a finished import did, in words for the outcome window.
struct Outcome {
    int Added = 0;
    QString Folder;
    QStringList Failures; // "file: reason"
    QStringList Notes;    // skipped inputs and warnings
};

QString OutcomeText(const Outcome& outcome);
