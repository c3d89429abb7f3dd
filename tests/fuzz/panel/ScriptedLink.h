#pragma once
// A master driver whose frames go to a script instead of a port or link:
// what it sends is kept, and each receive takes the next reply of the script,
// cut to the room the driver offers (the rest stays for the next receive).
// No reply left is silence.
#include "BaseComProtocol.h"

#include <QByteArray>
#include <QList>
#include <cstring>

template <typename Driver>
class ScriptedLink : public Driver
{
public:
    QList<QByteArray> replies;
    QList<QByteArray> sent;

protected:
    int Send(const char* frame, quint16 length) override
    {
        sent.append(QByteArray(frame, length));
        return length;
    }
    int Receive(char* into, int room, const Transport::AnswerLength&) override
    {
        if (replies.isEmpty())
            return 0;
        QByteArray& next = replies.first();
        const int n = qMin(room, next.size());
        std::memcpy(into, next.constData(), size_t(n));
        next.remove(0, n);
        if (next.isEmpty())
            replies.removeFirst();
        return n;
    }
};
