#pragma once
// Notifications of screen objects: after an operation has taken effect the
// object writes a fixed value into a register. Each screen object reads its
// record with NewExInform, owns the object it gets and calls Inform.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QtGlobal>

class BaseExInform
{
public:
    virtual ~BaseExInform();
    // Does nothing.
    virtual void Inform();
};

// Writes value with DataWrite<T>; T = bool, unsigned short, short,
// unsigned int, int, float.
template<typename T>
class ExInform : public BaseExInform
{
public:
    ExInform(const StcRegTriple& reg, T value);
    void Inform() override;

private:
    StcRegTriple m_Reg;
    T m_Value;
};

// Reads one notification record (qint8 type, then for types 1 to 6 a
// register triple and the value: 1 bool, 2 qint16 as unsigned short,
// 3 qint16 as short, 4 qint32 as unsigned int, 5 qint32 as int, 6 double
// as float) and hands out the new object. A damaged record or an unknown
// type hands out nullptr and returns false (an unknown type marks the
// stream ReadCorruptData).
bool NewExInform(QDataStream& stream, BaseExInform*& inform);
