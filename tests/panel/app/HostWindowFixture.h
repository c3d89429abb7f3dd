#pragma once
// The host window in this process, on a runtime folder written from the
// files' field tables with a real macro library and every outside program
// recorded instead of run: what the host window's tests share.
#include "BakWidget.h"
#include "CommandRecorder.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

QByteArray Get(const QString& path);
bool Put(const QString& path, const QByteArray& bytes);

// Records every command, and answers "fdisk" with a listing a test gives.
class ListingRecorder : public CommandRecorder
{
public:
    ProcessResult Run(const QString& program, const QStringList& arguments, int timeoutMs,
                      const QString& workingDir) override;
    QByteArray fdiskListing;
};

class HostWindowFixture
{
protected:
    QString Path(const QString& name) const { return m_Dir.filePath(name); }
    QString ProjectFile(const QString& name) const { return Path("hmi/RunTime/ParamNewV109/" + name); }

    // The runtime's folders as the panel program takes them.
    QProcessEnvironment Environment() const;
    // The runtime's paths and files, once per test program: frames 0 and 1
    // empty, window 0 of 300 x 200 and no file for window 1, and the macro
    // library copied from `macroLibrary`; outside programs are recorded.
    // The blink phase turns after flickerPeriod 100 ms duties and the next.
    void WriteProject(const QString& macroLibrary, qint8 flickerPeriod = 5);
    void ForgetProject();
    // Each test's: the alarm and recipe files written anew, and a host on
    // the project files as they stand, with no window open.
    void StartEach();
    void StartHost();
    // The host gone, and the clock and rights a test installed.
    void EndEach();

    QTemporaryDir m_Dir;
    ListingRecorder m_Commands;
    std::unique_ptr<BakWidget> m_Host;
};
