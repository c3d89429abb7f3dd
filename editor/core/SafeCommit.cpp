#include "SafeCommit.h"

#include <QSaveFile>

bool SafeCommit::Commit(QSaveFile& file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        // the cancelled commit removes the partial file
        file.commit();
        return false;
    }
    return file.commit();
}
