#pragma once
// The help viewer is an outside program. Every help request of the editor
// (the Help menu, the dialogs' help buttons) goes through here: one viewer
// process per editor, closed before the next topic opens.
#include <QString>
#include <QStringList>

class QWidget;

class HelpLauncher
{
public:
    HelpLauncher() = delete;

    // The table of contents of the help file.
    static const QString CatalogTopic;  // "Catalog.htm"

    // The viewer program: Config.ini "Help/Viewer", "hh.exe" when unset.
    static QString Viewer();
    // The viewer's one argument for a topic of the current help file
    // (g_HelpFile): the file path directly followed by "::/" and the topic.
    static QStringList Arguments(const QString& topic);
    // Closes a running viewer, then starts the viewer on the topic and waits
    // up to 30 s for it to start. When it does not start, a box over
    // `parent` names the viewer program and the setting that chooses it,
    // and the answer is false.
    static bool ShowTopic(const QString& topic, QWidget* parent = nullptr);
    // Closes the viewer when it runs.
    static void Close();
};
