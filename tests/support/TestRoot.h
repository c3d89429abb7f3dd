#pragma once
#include "HMI.h"
#include "MainWindow.h"

#include <QSignalSpy>
#include <QtTest>

// A new project root whose start-up log probe has already finished, so that
// a test starts from a worker count of 0. The caller owns it.
inline HMI* NewSettledRoot(const QString& name = QStringLiteral("HMI1"))
{
    auto* root = new HMI(name, MainWindow::GetInstance());
    QSignalSpy spy(root, &HMI::signalAllThreadFinished);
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
