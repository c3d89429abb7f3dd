#pragma once
// Whether the registers a screen object shows a state by were delivered by
// their devices. Until its first answer a PLC register holds only the
// image's 0, which no device chose: an object that shows what a value
// chooses (a lamp's state, a step, a bar, a shape's place, a box's entry)
// shows none until then, and then what the device sent. Registers of the
// panel's own memory always hold their values. Asked of the image until
// every register came, known from then on: a delivery is never taken back
// while the image stands. A copy asks again. GUI thread.
#include "StcRegTriple.h"

#include <initializer_list>

class FirstAnswer
{
public:
    // A register and the 16-bit words its value takes from its address.
    struct Words
    {
        const StcRegTriple& reg;
        int words;
    };
    // The words a value of type T takes (a bit: the word that holds it).
    template<typename T>
    static constexpr int WordsOf = sizeof(T) >= 4 ? 2 : 1;

    FirstAnswer() = default;
    FirstAnswer(const FirstAnswer&) {}
    FirstAnswer& operator=(const FirstAnswer&)
    {
        m_Came = false;
        return *this;
    }

    // Whether every one of the registers was delivered (one of no words
    // reads nothing and counts as delivered).
    bool Came(std::initializer_list<Words> regs) { return m_Came || Ask(regs); }
    // The same for one register holding a value of type T.
    template<typename T>
    bool Came(const StcRegTriple& reg)
    {
        return Came({{reg, WordsOf<T>}});
    }
    // What the last ask found, for a face's paint between two refreshes.
    bool Known() const { return m_Came; }

private:
    bool Ask(std::initializer_list<Words> regs);

    bool m_Came = false;
};
