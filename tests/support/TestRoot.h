#pragma once
#include "HMI.h"
#include "MainWindow.h"

#include <QSignalSpy>
#include <QtTest>

// Counts the root's "all workers finished" signal in the test's thread. The
// last worker emits it from its own thread: a QSignalSpy would append to
// its list there while the test reads it.
class WorkersFinishedCount : public QObject
{
public:
    explicit WorkersFinishedCount(HMI* root)
    {
        connect(root, &HMI::signalAllThreadFinished, this, [this] { ++m_Count; }, Qt::QueuedConnection);
    }
    int count() const { return m_Count; }
    bool isEmpty() const { return m_Count == 0; }

private:
    int m_Count = 0;
};

// A new project root whose start-up log probe has already finished, so that
// a test starts from a worker count of 0. The caller owns it.
inline HMI* NewSettledRoot(const QString& name = QStringLiteral("HMI1"))
{
    auto* root = new HMI(name, MainWindow::GetInstance());
    WorkersFinishedCount spy(root);
    if (!QTest::qWaitFor([&] { return !spy.isEmpty() && root->RunningWorkers() == 0; }, 10000))
        qWarning("the start-up log probe did not finish");
    return root;
}

// A settled root made the open project (g_HMI).
inline HMI* OpenSettledRoot(const QString& name = QStringLiteral("HMI1"))
{
    HMI* root = NewSettledRoot(name);
    g_HMI = root;
    return root;
}

// Unloads the open project and deletes the root (made by OpenSettledRoot).
inline void CloseTestRoot(HMI*& root)
{
    g_HMI = nullptr;
    delete root;
    root = nullptr;
}
