#pragma once
// The editor as its fuzz targets need it, made once per process: the
// application object on the offscreen platform, a temporary application
// folder with the installed files, the main window, a UI service that
// answers every box at once, and an open project root to read into.
#include <QByteArray>
#include <QString>

class FakeUiService;
class HMI;

class EditorFuzzSession
{
public:
    EditorFuzzSession() = delete;

    static void Open(int& argc, char** argv);

    // The open project's root; a new one (its start-up probe finished) when
    // no project is open.
    static HMI* Root();
    // The boxes the editor showed since the last input ended.
    static FakeUiService& Ui();
    // Writes the bytes to a file of that name in the session's input folder
    // and returns its path.
    static QString WriteInput(const QString& name, const QByteArray& bytes);
    // Ends one input: waits for the project's worker threads and clears the
    // output window and the recorded boxes, so that nothing of the input
    // stays behind.
    static void EndInput();
};
