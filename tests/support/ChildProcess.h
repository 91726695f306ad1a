#pragma once

#include <QApplication>
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

// A test that needs a whole program runs a copy of itself as a child process: the child sees
// its variable set and calls the program's entry point instead of the tests, while a startup
// function of the test watches the program from inside.
struct ChildOutcome {
    bool Finished = false;
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// Runs program (this test's executable, or a copy of it) with variable set in environment.
ChildOutcome RunChild(const QString& program, const char* variable, const QStringList& arguments,
                      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

// The test's main: the program's entry point in the child, the tests otherwise.
template <class Test>
int RunTestsOrChild(int argc, char* argv[], const char* variable,
                    int (*program)(int argc, char* argv[])) {
    if (qEnvironmentVariableIsSet(variable))
        return program(argc, argv);
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
