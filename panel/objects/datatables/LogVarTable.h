#pragma once
// The operation-log table (object kind 16): the panel's operation log,
// newest entry first, in a time, a user and an operation column. It reads
// the log again when the host window says a new entry was stored or the
// language changed, and shows or hides itself by its display condition.
// A table never touched is kept when its screen goes, and one of the same
// record comes back as it (DeferredTable). GUI thread only. (The editor's
// list of log variables has the same name; the two programs share no
// code.)
#include "datatables/DeferredTable.h"

#include <memory>

class BaseExDisplayFnc;
class LogVarEvent;
class LogVarModel;
class QDataStream;
struct ObjectContext;

class LogVarTable : public DeferredTable
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent; the entries
    // come from the context's operation log.
    LogVarTable(QDataStream& stream, const ObjectContext& context);
    ~LogVarTable() override;


    LogVarModel* Model() const { return m_Model; }

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();
    // The host window stored a log entry or changed the language.
    void slotLogUpdate();

protected:
    bool Serves(const ObjectContext& context) const override;
    void Aside() override;
    // Its condition and its entries read anew.
    void Reuse(QDataStream& stream) override;

private:
    LogVarModel* m_Model = nullptr;
    LogVarEvent* m_Log = nullptr;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
};
