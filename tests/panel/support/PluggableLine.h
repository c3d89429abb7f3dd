#pragma once
#include "PacedLine.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A paced line behind a device name of its own, as a USB adapter is: pulling
// it ends the line and takes the name away, plugging it makes a new line
// under the same name, so that a driver opened on the name sees the line hang
// up and come back.
class PluggableLine
{
public:
    explicit PluggableLine(int baud);
    ~PluggableLine();   // pulls it

    // false when the folder or the line could not be had, or the name not made
    bool Plug();
    // false when the name could not be taken away
    bool Pull();

    QString Device() const { return m_Device; }
    PacedLine& Line() { return *m_Line; }

private:
    const int m_Baud;
    QTemporaryDir m_Folder;
    const QString m_Device;
    std::unique_ptr<PacedLine> m_Line;
};
