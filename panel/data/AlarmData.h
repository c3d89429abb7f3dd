#pragma once
// One alarm of the AlarmParam file: a register compared with a condition,
// its message per project language with placeholders for the values of up
// to eight watch registers, its colour and the screen a touch on its row
// opens. The alarm engine checks it on its scan and keeps its raised state.
#include "StcRegTriple.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct AlarmData
{
    static constexpr int MaxWatch = 8;

    qint8 condition = 0;   // 0 equal to the first value, 1 within, 2 outside the limits
    qint16 scanTime = 1;   // refreshes skipped between two checks
    StcRegTriple alarmRegister;
    QVariant firstValue;   // the bit state, the fixed value or the upper limit
    QVariant secondValue;  // the lower limit
    QColor textColour;
    QStringList messages;   // one per project language
    bool jump = false;
    qint8 jumpKind = 0;     // 0 a frame, else a pop-up window
    qint16 jumpTarget = -1;
    QList<StcRegTriple> watchRegisters;

    bool raised = false;
    quint16 skipped = 0;
    quint64 seen = 0;                // DeliveryMark() at the last check
    quint32 raiseTime = 0;           // seconds since 1970 of the last raise
    qint64 rowId = -1;               // its open history row's id while raised; -1 none stored
    QVector<double> watchValues;     // taken at the last raise; NaN where its device never answered

    // Compares `value` (of the register's class) with the condition.
    bool Holds(const QVariant& value) const;
    // One refresh: true when the raised state changed. Reads the register
    // on every (scanTime + 1)-th call, and the watch registers at a raise.
    // A value its device has not delivered since the last check neither
    // raises nor clears: the alarm keeps its state while the device is
    // silent.
    bool Check();
    // The register's value of its class, BCD decoded.
    QVariant ReadRegister() const;

    // Watch value i as the history stores it: "" for a watch the alarm
    // has not or whose device never answered, 6 decimals for a float register, else the integer.
    QString GetWatchValue(int i) const;
    // The message in the panel's current language (the first where that
    // one has none) with its placeholders filled: from `stored` (a history
    // row's value texts) when given, else from the values of the last raise.
    QString GetText(const QStringList* stored = nullptr) const;
    QString TextIn(int language, const QStringList* stored = nullptr) const;
    // One value in a placeholder's format ("d", "f", "x", "X" or none).
    static QString Format(double value, const QString& letter, quint16 attribute, int digit);
};
