#pragma once

// Every device the connection dialog offers: each firm of the serial ports
// (1) and of Ethernet (3) with each of its models, through the firm lists of
// both interface languages (their firm texts differ). The interface language
// is Chinese again afterwards.
#include "EditorGlobals.h"
#include "Utility.h"

#include <QComboBox>
#include <QString>

#include <functional>

inline void ForEachOfferedDevice(const std::function<void(const QString& firm, const QString& model)>& visit)
{
    for (quint8 port : {quint8(1), quint8(3)}) {
        for (const char* lang : {"Chinese", "English"}) {
            g_CurLang = QString::fromLatin1(lang);
            QComboBox firms, models;
            Utility::InitFirmList(&firms, port);
            for (int f = 0; f < firms.count(); ++f) {
                Utility::InitModelList(&models, firms.itemText(f));
                for (int m = 0; m < models.count(); ++m)
                    visit(firms.itemText(f), models.itemText(m));
            }
        }
    }
    g_CurLang = QStringLiteral("Chinese");
}
