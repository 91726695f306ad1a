#pragma once

#include <QString>

#include <stdexcept>

// Why one input or page gave no template, in words for the user.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString Reason() const { return QString::fromStdString(what()); }
};
