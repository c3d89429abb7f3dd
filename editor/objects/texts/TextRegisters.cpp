#include "texts/TextRegisters.h"

#include "Utility.h"

int TextRegisters::RegisterCount(int charCount)
{
    // Rounds up: 5 characters need 3 registers, the last half used.
    return (charCount + 1) / 2;
}

QString TextRegisters::SampleText(int charCount, bool password)
{
    QString text;
    for (int i = 0; i < charCount; ++i)
        text += password ? QChar('*') : QChar('A' + i % 26);
    return text;
}

qint8 TextRegisters::DisplayFlags(bool swapBytes, bool password)
{
    return qint8((swapBytes ? 16 : 0) + (password ? 0 : 1));
}

qint8 TextRegisters::KeyboardOptions(bool swapBytes)
{
    return qint8(Utility::PackFlags(true, false, swapBytes));
}
