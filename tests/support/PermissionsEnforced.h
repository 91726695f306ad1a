#pragma once

#include <QtGlobal>

// Makes file permissions bind this thread even when it runs as root, as the tests do in CI:
// drops the capabilities that override them and takes them back at the end of the scope.
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    quint32 savedEffective_ = 0;
};
