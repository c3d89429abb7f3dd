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

    // Stations 1 and 2 on COM1 at `baud` (multi-station mode), every
    // address composed in the address input dialog as a user composes it:
    // frame 0 holds a number display at (0, 0) on holding register 100 of
    // the station the panel's word HW10 names, one at (130, 0) on register
    // 100 of station 2, a bit button at (260, 0) that toggles station 2's
    // communication control bit and a bit lamp at (390, 0) showing that
    // bit. False, with the dialog's refusal in `problem`, when the dialog
    // refuses an address.
    static bool MakeThroughTheAddressDialog(HMI* root, int baud, QString& problem);
};
