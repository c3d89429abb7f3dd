#pragma once
#include <QCoreApplication>
#include <QString>

class QWidget;

// Export of one picture of a library or a picture group to a file the user
// names: blank and system pictures are refused, the copy keeps the picture's
// suffix, and the library's own file is never removed on the way.
class PictureExport
{
    Q_DECLARE_TR_FUNCTIONS(PictureExport)

public:
    PictureExport() = delete;

    // Asks for the target and copies the picture at `path` there; every
    // refusal and failure is explained in a warning box.
    static void Run(QWidget* parent, const QString& path);
};
