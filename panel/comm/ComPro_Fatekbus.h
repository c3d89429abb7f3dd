#pragma once
// Driver of protocol code 6: FATEK controllers through their own character
// protocol. The register type names the element (see the table in the
// source); the element number follows its name as four decimal digits.
// Station 0 is never asked.
#include "BaseComProtocol.h"

class ComPro_Fatekbus : public BaseComProtocol
{
public:
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    // The four decimal digits of an element number, most significant first;
    // a number above 9999 leaves more than 9 in the first.
    static void SpiltAddr(quint16 address, quint8 digits[4]);

    // The register type of the 32-bit counter registers (two words each).
    static constexpr quint8 RegCounter32 = 12;
    // The most registers a read or write carries: their count is two hex digits.
    static constexpr quint16 MaxRegisters = 255;
    // The longest read of the register type: statuses go in sixteens, a
    // count of one hex digit; registers as many as the count's two digits
    // name and their answer fits the receive buffer (four digits a value,
    // eight for a 32-bit register). The count of a bit read is read as one
    // of registers.
    static quint16 LongestRead(quint8 regType, bool bits);

protected:
    // The look of the first answer among late ones, as the requests' looks have them.
    QByteArray ShapeOf(const char* answer, int n) const override;

private:
    // Opens a frame: STX, station, command; returns the next position.
    int OpenFrame(quint8 station, const char* command);
    // Writes the element name and number at `at`; returns the next position.
    int PutElement(int at, const char* name, quint16 address);
    // Closes the frame whose fields end before `at`: sum and ETX; returns the length.
    quint16 SealFrame(int at);
    // Station, length (above minLength) and sum of an answer of n bytes.
    bool IsIntactAnswer(quint8 station, int n, int minLength) const;
};
