#pragma once
// A project of several Modbus RTU stations on one line (COM1, RS485, a
// given speed, the connection in multi-station mode): one row a station,
// from station 1 on, each with a text naming it, a number display and a
// number input on its holding register 100, and a bit lamp and a bit
// button that toggles its coil 0.
#include <QList>

class BitButton;
class BitLight;
class HMI;
class NumberInput;
class NumberShow;
class TextLabel;

struct StationsProject
{
    struct Row
    {
        TextLabel* name = nullptr;
        NumberShow* number = nullptr;
        NumberInput* input = nullptr;
        BitLight* lamp = nullptr;
        BitButton* button = nullptr;
    };
    QList<Row> rows;   // station i + 1 at index i

    // Fills the open project root with `stations` rows.
    void Make(HMI* root, int baud, int stations);
};
