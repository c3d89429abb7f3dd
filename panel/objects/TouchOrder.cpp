/*
 * Keeps a line of buttons, each with the number of the touch that reached it, and holds a touch
 * back while another button's lower number stands there; Begin has to count the touch before Join
 * enters it.
 */
#include "TouchOrder.h"

#include <algorithm>

QList<TouchOrder::Waiting> TouchOrder::s_Line;
quint64 TouchOrder::s_Touches = 0;

void TouchOrder::Begin()
{
    ++s_Touches;
}

void TouchOrder::Join(const QObject* button)
{
    // One entry a button at the most: a new touch replaces its earlier one.
    Leave(button);
    s_Line.append({button, s_Touches});
}

quint64 TouchOrder::TouchOf(const QObject* button)
{
    quint64 touch = 0;
    for (const Waiting& waiting : qAsConst(s_Line)) {
        if (waiting.button == button)
            touch = waiting.touch;
    }
    return touch;
}

bool TouchOrder::OlderWaits(quint64 touch, const QObject* button)
{
    for (const Waiting& waiting : qAsConst(s_Line)) {
        // Strictly lower, so buttons sharing one touch never hold each other up, and a button not
        // in line, with touch 0, never waits.
        if (waiting.button && waiting.button != button && waiting.touch < touch)
            return true;
    }
    return false;
}

bool TouchOrder::Waits(const QObject* button, int waited)
{
    const quint64 touch = TouchOf(button);
    if (!OlderWaits(touch, button))
        return false;
    if (waited < MostWaits)
        return true;
    // With touches 3, 4 and 5 in line, 5 waits at counts 0 to 7; at 8, entries 3 and 4 go and 5
    // stays.
    s_Line.erase(std::remove_if(s_Line.begin(), s_Line.end(),
                                [touch](const Waiting& waiting) { return waiting.touch < touch; }),
                 s_Line.end());
    return false;
}

void TouchOrder::Leave(const QObject* button)
{
    if (s_Line.isEmpty())
        return;
    // the buttons that went are dropped on the way
    s_Line.erase(std::remove_if(s_Line.begin(), s_Line.end(),
                                [button](const Waiting& waiting) {
                                    return !waiting.button || waiting.button == button;
                                }),
                 s_Line.end());
}
