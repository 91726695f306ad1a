#pragma once

#include <QString>

#include <stdexcept>

// An error the user is told about in the standard error box.
class PinsolaError : public std::runtime_error {
public:
    explicit PinsolaError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
