#pragma once
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// A temporary home folder for the user's own folders (documents, per-user
// settings), so that a test never makes folders in the real home. While it
// lives, HOME and XDG_CONFIG_HOME point into it; the destructor restores
// both. The home starts empty: it has no documents folder.
class TestHome
{
public:
    TestHome()
        : m_OldHome(qgetenv("HOME"))
        , m_OldConfig(qgetenv("XDG_CONFIG_HOME"))
        , m_HadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_Dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_Dir.filePath(".config").toUtf8());
    }
    ~TestHome()
    {
        qputenv("HOME", m_OldHome);
        if (m_HadConfig)
            qputenv("XDG_CONFIG_HOME", m_OldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QString Path() const { return m_Dir.path(); }

private:
    QTemporaryDir m_Dir;
    QByteArray m_OldHome;
    QByteArray m_OldConfig;
    bool m_HadConfig;
};
