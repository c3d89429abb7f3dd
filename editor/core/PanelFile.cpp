/*
 * Streams a body's output into a QSaveFile, so the target changes only at the commit. The second
 * Write wraps the first and shows its error text in a warning box.
 */
#include "PanelFile.h"

#include "PanelFormat.h"
#include "SafeCommit.h"
#include "UiService.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace PanelFile {

bool Write(const QString& path, const Body& body, QString* fileError)
{
    QSaveFile file(path);
    const auto failed = [&] {
        if (fileError)
            *fileError = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed();
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    if (!body(stream)) {
        file.cancelWriting();
        return false;
    }
    // A body may return true although a write failed, so the stream status is checked before
    // committing.
    if (stream.status() != QDataStream::Ok || !SafeCommit::Commit(file))
        return failed();
    return true;
}

bool Write(const QString& path, const QString& title, const QString& text, const Body& body)
{
    QString fileError;
    if (Write(path, body, &fileError))
        return true;
    // A null text means the body gave up, which shows no box.
    if (!fileError.isNull())
        UiService::Warning(UiService::MainWindow(), title, text.arg(path, fileError));
    return false;
}

} // namespace PanelFile
