#pragma once
// The output window as the areas below the main window see it:
// Utility::ShowMessage and ClearMessages write here. The output window sits
// in the main window, so the editor's start-up installs it; until then
// messages go nowhere.
#include <QString>

class OutputSink
{
public:
    virtual ~OutputSink() = default;

    // One message of a level (0 information, 1 warning, 2 error).
    virtual void AddMessage(const QString& text, int level);
    virtual void ClearMessages();

    static OutputSink* Instance();
    // Installs the output window (null: none); the caller keeps ownership.
    static void SetInstance(OutputSink* sink);
};
