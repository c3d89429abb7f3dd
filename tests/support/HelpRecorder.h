#pragma once
#include "ProcessRunner.h"

#include <QList>
#include <QStringList>

// Records each start of a kept process (the help viewer) instead of
// starting it. Installed for its lifetime.
class HelpRecorder : public ProcessRunner
{
public:
    HelpRecorder() { SetInstance(this); }
    ~HelpRecorder() override { SetInstance(nullptr); }
    bool Start(QProcess&, const QString&, const QStringList& args, int) override
    {
        arguments << args;
        return true;
    }
    QList<QStringList> arguments;
};
