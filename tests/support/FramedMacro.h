#pragma once
#include "StcMacro.h"
#include "StcMacroVar.h"
#include "Utility.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <tuple>

// A macro of the given kind whose variables (name, data type, address,
// access) its code uses as the macro editor frames them.
inline StcMacro FramedMacro(StcMacro::Kind kind, const QString& name,
                              const QList<std::tuple<const char*, quint8, StcAddr, quint8>>& vars, const QString& code)
{
    StcMacro macro;
    macro.kind = kind;
    macro.number = 2;
    macro.name = name;
    QStringList declarations;
    for (const auto& [varName, dataType, addr, access] : vars) {
        StcMacroVar var;
        var.name = varName;
        var.dataType = dataType;
        var.addr = addr;
        var.access = access;
        macro.vars << var;
        declarations << Utility::MakeMacroVarDecl(dataType, var.name) + ';';
    }
    macro.source = StcMacro::TemplateSource()
                       .replace("Define\n", "Define\n" + declarations.join('\n') + '\n')
                       .replace("here\n", "here\n" + code);
    return macro;
}

