#pragma once
// The tests' one way to run the kretos-batch under test (KRETOS_BATCH_EXE, defined by the test's
// target): in the C locale, in a given folder, its exit code, standard output and standard error.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kretos::test {

struct BatchRun {
    int code = -1; // -1: it crashed or did not end within two minutes
    QByteArray out;
    QString err;
};

inline BatchRun runBatch(const QStringList& args, const QString& folder = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    p.setProcessEnvironment(env);
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(QStringLiteral(KRETOS_BATCH_EXE), args);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace kretos::test
