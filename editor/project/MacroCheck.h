#pragma once
#include <QString>
#include <QThread>

class MacroData;

// The syntax check of one macro set: every macro of the set that the panel
// runs goes through the host compiler's check, and the first failure ends
// it. A one-shot worker thread: it holds g_MacroMutex throughout (the macro
// editor changes the set's lists only while it holds the mutex) and touches
// no widget; whoever starts it waits for it before reading checkResult.
class MacroCheck : public QThread
{
    Q_OBJECT
public:
    explicit MacroCheck(const MacroData& macros, QObject* parent = nullptr);
    // Waits for a running check: a thread object must not die while it runs.
    ~MacroCheck() override;

    QString checkResult;   // first failure of the last check; empty when all passed

protected:
    void run() override;

private:
    const MacroData& m_Macros;
};
