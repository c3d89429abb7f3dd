#include "EditorGlobals.h"
#include "Utility.h"

#include <QComboBox>
#include <QCoreApplication>

namespace UtilityDeviceCatalogue {

// A firm of the serial ports. Translated firms show the source text (with
// the maker's Chinese name) in the Chinese interface and the English text
// in the English one; the others read the same in both.
struct Firm
{
    const char* source;
    const char* english;
    bool translated;
};

// Item order of the firm box; the stored firm texts are these texts.
const Firm SerialFirms[] = {
    {QT_TRANSLATE_NOOP("Utility", "ABB"), "ABB", true},
    {QT_TRANSLATE_NOOP("Utility", "Delta Corporation(台达)"), "Delta Corporation", true},
    {QT_TRANSLATE_NOOP("Utility", "Emerson(艾默生)"), "Emerson", true},
    {QT_TRANSLATE_NOOP("Utility", "FATEK(永宏)"), "FATEK", true},
    {QT_TRANSLATE_NOOP("Utility", "Haiwell(海为)"), "Haiwell", true},
    {QT_TRANSLATE_NOOP("Utility", "HollySys(和利时)"), "HollySys", true},
    {"Vorlex", "Vorlex", false},
    {QT_TRANSLATE_NOOP("Utility", "Inovance(汇川)"), "Inovance", true},
    {QT_TRANSLATE_NOOP("Utility", "INVT(英威腾)"), "INVT", true},
    {QT_TRANSLATE_NOOP("Utility", "MEGMEET(麦格米特)"), "MEGMEET", true},
    {QT_TRANSLATE_NOOP("Utility", "MIKOM(麦科)"), "MIKOM", true},
    {QT_TRANSLATE_NOOP("Utility", "MITSUBISHI(三菱)"), "MITSUBISHI", true},
    {"Modbus", "Modbus", false},
    {QT_TRANSLATE_NOOP("Utility", "OMRON(欧姆龙)"), "OMRON", true},
    {QT_TRANSLATE_NOOP("Utility", "Other Protocol(自定义)"), "Other Protocol", true},
    {QT_TRANSLATE_NOOP("Utility", "Panasonic(松下)"), "Panasonic", true},
    {QT_TRANSLATE_NOOP("Utility", "SamKoon(显控)"), "SamKoon", true},
    {QT_TRANSLATE_NOOP("Utility", "Schneider(施耐德)"), "Schneider", true},
    {QT_TRANSLATE_NOOP("Utility", "Siemens(西门子)"), "Siemens", true},
    {QT_TRANSLATE_NOOP("Utility", "Taian(台安)"), "Taian", true},
    {QT_TRANSLATE_NOOP("Utility", "Trio(翠欧)"), "Trio", true},
    {QT_TRANSLATE_NOOP("Utility", "WECON(维控)"), "WECON", true},
    {QT_TRANSLATE_NOOP("Utility", "XINJE(信捷)"), "XINJE", true},
    {QT_TRANSLATE_NOOP("Utility", "YASKAWA(安川)"), "YASKAWA", true},
    {QT_TRANSLATE_NOOP("Utility", "Yokogawa(横河)"), "Yokogawa", true},
    {QT_TRANSLATE_NOOP("Utility", "ZHENGHANG(正航)"), "ZHENGHANG", true},
};

const char* const EthernetFirm = "Modbus TCP";

// Models of a firm. A stored firm text may carry the Chinese name or not,
// so most rules look for the firm name inside the text; the maker's own
// firm and the two Modbus firms must match whole.
struct ModelRule
{
    bool exact;
    const char* firm;
    const char* models[6];   // null-terminated
};

// Tried in this order; the first rule that holds gives the models.
const ModelRule ModelRules[] = {
    {true, "Vorlex", {"KZ00", "KZ10", "RD-MLK-A/N"}},
    {false, "MITSUBISHI", {"FX3U", "FX2N"}},
    {true, "Modbus",
     {"Modbus RTU Master", "Modbus RTU Slave", "RTU Master(MITSUBISHI_FX3U)", "RTU Master(Vorlex_KZ00)",
      "RTU Master(Vorlex_KZ10)"}},
    {true, "Modbus TCP", {"Modbus Master TCP/IP"}},
    {false, "Other Protocol", {"User-defined Protocol"}},
    {false, "XINJE", {"XC", "XD/XL"}},
    {false, "Siemens", {"Simatic S7-200(PPI)"}},
    {false, "Delta Corporation", {"Delta DVP Series"}},
    {false, "FATEK", {"FATEK ASCII"}},
    {false, "Inovance", {"H1u/H2u", "H3u"}},
    {false, "WECON", {"LX1S", "LX2N", "LX2V", "LX3V"}},
    {false, "OMRON", {"SYSMAC CS/CJ Series"}},
    {false, "MEGMEET", {"MC Series"}},
    {false, "INVT", {"IVC Series"}},
    {false, "HollySys", {"LK Series"}},
    {false, "MIKOM", {"MX Series"}},
    {false, "Schneider", {"Electric Twido", "Modicon Modbus RTU"}},
    {false, "YASKAWA", {"NS600 Modbus", "SERVOPACK SEGDM Modbus", "Memobus(MP Series)"}},
    {false, "Emerson", {"EC Series(RTU)"}},
    {false, "Haiwell", {"E/S Series", "H Series"}},
    {false, "Taian", {"TP03 Series"}},
    {false, "Yokogawa", {"FA-M3 Series Modbus"}},
    {false, "ZHENGHANG", {"A5 Series"}},
    {false, "Trio", {"Trio Modbus RTU"}},
    {false, "ABB", {"ABB"}},
    {false, "Panasonic", {"FP Series"}},
    {false, "SamKoon", {"FGs Series"}},
};

QString FirmText(const Firm& firm)
{
    if (!firm.translated)
        return QString::fromUtf8(firm.source);
    if (g_CurLang == QLatin1String("English"))
        return QString::fromLatin1(firm.english);
    return QCoreApplication::translate("Utility", firm.source);
}

bool RuleHolds(const ModelRule& rule, const QString& firm)
{
    const QLatin1String text(rule.firm);
    return rule.exact ? firm == text : firm.contains(text);
}

} // namespace UtilityDeviceCatalogue

void Utility::InitFirmList(QComboBox* combo, quint8 port)
{
    if (!combo)
        return;
    if (combo->count() > 0)
        combo->clear();
    QStringList firms;
    if (port == 1 || port == 2) {
        for (const UtilityDeviceCatalogue::Firm& firm : UtilityDeviceCatalogue::SerialFirms)
            firms << UtilityDeviceCatalogue::FirmText(firm);
    } else if (port == 3) {
        firms << QString::fromLatin1(UtilityDeviceCatalogue::EthernetFirm);
    }
    combo->addItems(firms);
}

void Utility::InitModelList(QComboBox* combo, const QString& firm)
{
    if (!combo)
        return;
    if (combo->count() > 0)
        combo->clear();
    for (const UtilityDeviceCatalogue::ModelRule& rule : UtilityDeviceCatalogue::ModelRules) {
        if (!UtilityDeviceCatalogue::RuleHolds(rule, firm))
            continue;
        QStringList models;
        for (const char* const* model = rule.models; *model; ++model)
            models << QString::fromLatin1(*model);
        combo->addItems(models);
        return;
    }
}
