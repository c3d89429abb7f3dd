#pragma once
// What the register access functions need from the services that own the
// other register areas. The register memory owns only the local words and
// the PLC image; the recipe memory, the control bits, the per-port write
// queues and the communication file's byte-order ranges belong to their own
// services, which the access functions reach only through this interface.
//
// The start-up installs the object that forwards to those services before
// any register is touched; tests install a recording one. The base class
// answers as a project without recipes, control bits or channels would:
// reads give 0 or false, writes and write requests go nowhere.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

class RegisterServices
{
public:
    virtual ~RegisterServices();

    // Recipe memory (area 2), always the current recipe group; index is a
    // word index into the group's data.
    virtual quint16 GetRecipe(quint16 index);
    virtual quint32 GetLRecipe(quint16 index);
    virtual float GetFRecipe(quint16 index);
    virtual void SetRecipe(quint16 index, quint16 value);
    virtual void SetRecipe(quint16 index, quint32 value);
    virtual void SetUpdateTale(bool update);
    // Bytes of count words from first, low byte first; words beyond the
    // group's data are omitted.
    virtual QByteArray GetAsciiRecipe(quint16 first, quint16 count);

    // Control bits (area 3); the address is the bit's index.
    virtual bool GetCtrlAddrValue(quint16 index);
    virtual void SetAddrValue(quint16 index, bool value);

    // Write queues: one write request of a PLC-image register.
    virtual void SetSendData(quint16 sendCode, quint16 value, bool macro);

    // The communication file's byte-order ranges, each a list whose
    // elements 0 and 1 are the first and last image address.
    virtual QList<QList<quint16>> GetComRange();

    // The installed services (never null). Install(nullptr) restores the
    // defaults. The object stays owned by the caller.
    static RegisterServices* Current();
    static void Install(RegisterServices* services);
};
