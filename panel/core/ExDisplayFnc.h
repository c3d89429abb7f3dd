#pragma once
// Display conditions of screen objects: an object is shown always, only for
// users with certain rights, or only while a bit has a given state. Each
// screen object reads its record with NewExDisplayFnc, owns the object it
// gets and asks IsDisplay on every refresh.
#include "FirstAnswer.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QtGlobal>

class BaseExDisplayFnc
{
public:
    virtual ~BaseExDisplayFnc();
    // Always shown.
    virtual bool IsDisplay();
};

// Shown while the logged-in user has one of the rights of the mask.
class ExDisplayFnc_Level : public BaseExDisplayFnc
{
public:
    explicit ExDisplayFnc_Level(quint8 rights);
    bool IsDisplay() override;

private:
    quint8 m_Rights;
};

// Shown while the bit has the shown state. A bit of a device shows nothing
// until the device delivered it: the image's 0 before that is no state the
// machine is in, and an object shown by it (a button among them) could be
// touched on a state nobody knows.
class ExDisplayFnc_Bit : public BaseExDisplayFnc
{
public:
    ExDisplayFnc_Bit(const StcRegTriple& bit, bool shownState);
    bool IsDisplay() override;

private:
    StcRegTriple m_Bit;
    bool m_ShownState;
    FirstAnswer m_BitCame;
};

// Reads one display-condition record (qint8 type 0, 1 with a qint8 rights
// mask, 2 with a register triple and a bool shown state) and hands out the
// new object. A damaged record or an unknown type hands out nullptr and
// returns false (an unknown type marks the stream ReadCorruptData).
bool NewExDisplayFnc(QDataStream& stream, BaseExDisplayFnc*& fnc);
