#pragma once
// A master driver whose frames go to a script instead of a port or link:
// what it sends is kept, and each receive takes the next reply of the script,
// cut to the room the driver offers (the rest stays for the next receive).
// No reply left is silence. A responder, when set, adds its answer to each
// frame sent to the script (a simulated device).
//
// A frame longer than the driver's send buffer has been built past the
// buffer's end: the process stops at once, so that a fuzzer reports it.
#include "BaseComProtocol.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

struct LinkScript
{
    QList<QByteArray> replies;
    QList<QByteArray> sent;
    std::function<QByteArray(const QByteArray& frame)> responder;
};

template <typename Driver>
class ScriptedLink : public Driver, public LinkScript
{
protected:
    int Send(const char* frame, quint16 length) override
    {
        if (length > BaseComProtocol::BufferSize) {
            std::fprintf(stderr, "a frame of %d bytes was built in a buffer of %d\n", int(length),
                         BaseComProtocol::BufferSize);
            std::abort();
        }
        sent.append(QByteArray(frame, length));
        if (responder) {
            const QByteArray answer = responder(sent.last());
            if (!answer.isEmpty())
                replies.append(answer);
        }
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

// A driver of any class over a script, seen as its base and its script.
struct ScriptedDriver
{
    std::unique_ptr<BaseComProtocol> driver;
    LinkScript* script = nullptr;
};

template <typename Driver>
ScriptedDriver Scripted()
{
    auto* driver = new ScriptedLink<Driver>;
    return {std::unique_ptr<BaseComProtocol>(driver), driver};
}
