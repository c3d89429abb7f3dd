#pragma once
// A project whose one frame shows 100 number displays, holding registers 0
// to 99 of one Modbus RTU slave (station 1) on COM1 at a given speed, in
// ten rows of ten: the editor's default read length of 100 words makes them
// one read of 100 registers, a 205-byte answer.
#include <QList>

class HMI;
class NumberShow;

struct ReadBlockProject
{
    static constexpr int Registers = 100;
    QList<NumberShow*> numbers;   // register i at index i

    // Fills the open project root.
    void Make(HMI* root, int baud);
};
