/*
 * Keeps a table from function code to maker and builds functions through it. Register fills the
 * table from static objects as the program loads. NewButtonFnc gets the code through
 * ReadConditionRecord and passes it to MakeFunction, which reads a value-type byte only where the
 * row is typed.
 */
#include "NewButtonFnc.h"

#include "ConditionRecord.h"
#include "PanelLog.h"

#include <QMap>

namespace NewButtonFncTable {

struct Row
{
    const char* className;
    // A code without a value-type byte uses entry 0.
    bool typed;
    ButtonFncFactory::TypedMakers makers;
};

// The registered codes; filled as the program loads.
QMap<quint8, Row>& Rows()
{
    // Built at first use, because the registering static objects sit in other source files and the
    // order in which those are initialized is not fixed.
    static QMap<quint8, Row> rows;
    return rows;
}

BaseButtonFnc* MakeFunction(QDataStream& stream, quint8 code, const ObjectContext& context)
{
    const auto row = Rows().constFind(code);
    if (row == Rows().constEnd()) {
        WarnOnce(lcScreens(), QStringLiteral("button function code %1 is unknown: the button has no function and the rest of "
                                  "its record cannot be read")
                       .arg(code));
        return nullptr;
    }
    int valueType = 0;
    if (row->typed) {
        qint8 type = -1;
        stream >> type;
        // A record that ends here has no type to report, so it leaves before the warning.
        if (stream.status() != QDataStream::Ok)
            return nullptr;
        valueType = quint8(type);
        // A byte of -1 has become 255 and fails the size test; the null test catches a type the
        // family refuses, such as 1 (short) in UnsignedTypes.
        if (valueType >= int(row->makers.size()) || !row->makers[size_t(valueType)]) {
            WarnOnce(lcScreens(), QStringLiteral("value type %1 of button function %2 (%3) is unknown: the button has no "
                                      "function and the rest of its record cannot be read")
                           .arg(valueType)
                           .arg(code)
                           .arg(QLatin1String(row->className)));
            return nullptr;
        }
    }
    return row->makers[size_t(valueType)](stream, context);
}

} // namespace NewButtonFncTable

bool ButtonFncFactory::Register(quint8 code, const char* className, Maker make)
{
    // The null makers are not reached, since valueType stays 0 for an untyped row.
    NewButtonFncTable::Rows().insert(code, {className, false, {make, nullptr, nullptr, nullptr, nullptr}});
    return true;
}

bool ButtonFncFactory::Register(quint8 code, const char* className, const TypedMakers& makers)
{
    NewButtonFncTable::Rows().insert(code, {className, true, makers});
    return true;
}

bool NewButtonFnc(QDataStream& stream, BaseButtonFnc*& fnc, const ObjectContext& context)
{
    return ReadConditionRecord(stream, fnc, [&stream, &context](qint8 code) {
        return NewButtonFncTable::MakeFunction(stream, quint8(code), context);
    });
}
