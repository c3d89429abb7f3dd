#include "Utility1.h"

// The catalogue texts the panel runtime does not know, turned into the codes
// it does. Each table is searched in order and the first matching row decides.
namespace Utility1Codes {

// Maker and model of a row. The maker matches exactly or as a part of the
// maker text; a null model matches every model, any other exactly.
struct DeviceKey
{
    bool makerContains;
    const char* maker;
    const char* model;
};

const bool Is = false;
const bool Contains = true;
const char* const AnyModel = nullptr;

bool KeyMatches(const DeviceKey& key, const QString& firm, const QString& model)
{
    const QLatin1String maker(key.maker);
    if (key.makerContains ? !firm.contains(maker) : firm != maker)
        return false;
    return !key.model || model == QLatin1String(key.model);
}

// Panel firmware V109 knows two drivers the older versions do not; files for
// those carry the older code instead.
const int FirstVersionWithNewCodes = 109;

struct ProtocolRow
{
    DeviceKey key;
    int code;           // from V109 on
    int codeBefore109;  // V102..V108
};

const ProtocolRow ProtocolRows[] = {
    {{Is, "Modbus", "Modbus RTU Master"}, 0, 0},
    {{Is, "Vorlex", "KZ00"}, 1, 1},
    {{Is, "Vorlex", "RD-MLK-A/N"}, 1, 1},
    {{Contains, "WECON", "LX1S"}, 1, 1},
    {{Is, "Modbus TCP", "Modbus Master TCP/IP"}, 2, 2},
    {{Contains, "MITSUBISHI", "FX3U"}, 3, 3},
    {{Contains, "MITSUBISHI", "FX2N"}, 3, 3},
    {{Contains, "Inovance", "H1u/H2u"}, 3, 3},
    {{Contains, "Inovance", "H3u"}, 3, 3},
    {{Contains, "WECON", "LX2N"}, 3, 3},
    {{Contains, "WECON", "LX2V"}, 3, 3},
    {{Contains, "WECON", "LX3V"}, 3, 3},
    {{Contains, "Siemens", "Simatic S7-200(PPI)"}, 4, 4},
    {{Contains, "Delta Corporation", "Delta DVP Series"}, 5, 5},
    {{Contains, "FATEK", "FATEK ASCII"}, 6, 6},
    {{Contains, "OMRON", AnyModel}, 7, 7},
    {{Is, "Modbus", "Modbus RTU Slave"}, 8, 8},
    {{Contains, "Panasonic", AnyModel}, 9, 9},
    {{Is, "Vorlex", "KZ10"}, 10, 3},
    {{Is, "Modbus", "RTU Master(MITSUBISHI_FX3U)"}, 11, 0},
    {{Is, "Modbus", "RTU Master(Vorlex_KZ00)"}, 11, 0},
    {{Is, "Modbus", "RTU Master(Vorlex_KZ10)"}, 11, 0},
    // Other makers' controllers spoken to as a generic Modbus RTU master.
    {{Contains, "ABB", AnyModel}, 11, 0},
    {{Contains, "Emerson", AnyModel}, 11, 0},
    {{Contains, "Haiwell", AnyModel}, 11, 0},
    {{Contains, "HollySys", AnyModel}, 11, 0},
    {{Contains, "INVT", AnyModel}, 11, 0},
    {{Contains, "MEGMEET", AnyModel}, 11, 0},
    {{Contains, "MIKOM", AnyModel}, 11, 0},
    {{Contains, "Schneider", AnyModel}, 11, 0},
    {{Contains, "Taian", AnyModel}, 11, 0},
    {{Contains, "Trio", AnyModel}, 11, 0},
    {{Contains, "YASKAWA", AnyModel}, 11, 0},
    {{Contains, "Yokogawa", AnyModel}, 11, 0},
    {{Contains, "ZHENGHANG", AnyModel}, 11, 0},
    {{Contains, "SamKoon", AnyModel}, 11, 0},
    {{Contains, "XINJE", AnyModel}, 11, 0},
};
const int DefaultProtocolNo = 0;

struct DeviceNoRow
{
    DeviceKey key;
    int code;
};

const DeviceNoRow DeviceNoRows[] = {
    {{Is, "Vorlex", "KZ00"}, 0},
    {{Is, "Vorlex", "KZ10"}, 5},
    {{Contains, "MITSUBISHI", "FX3U"}, 2},
    {{Is, "Modbus", "Modbus RTU Master"}, 3},
    {{Is, "Vorlex", "RD-MLK-A/N"}, 1},
    {{Is, "Modbus TCP", "Modbus Master TCP/IP"}, 4},
    {{Contains, "MITSUBISHI", "FX2N"}, 1},
};
const int DefaultDeviceNo = 3;

// Devices without a row keep the model text as their driver name.
struct DriverNameRow
{
    DeviceKey key;
    const char* name;
};

const DriverNameRow DriverNameRows[] = {
    {{Is, "Modbus TCP", "Modbus Master TCP/IP"}, "Modbus TCP"},
    {{Is, "Modbus", "Modbus RTU Slave"}, "Modbus RTU Slave"},
    {{Is, "Modbus", AnyModel}, "Modbus RTU Master"},
    {{Contains, "Siemens", "Simatic S7-200(PPI)"}, "S7-200(PPI)"},
    {{Contains, "Delta Corporation", "Delta DVP Series"}, "Delta DVP"},
    {{Contains, "Inovance", "H1u/H2u"}, "Inovance H1u/H2u"},
    {{Contains, "Inovance", "H3u"}, "Inovance H3u"},
    {{Contains, "WECON", "LX1S"}, "WECON LX1S"},
    {{Contains, "WECON", "LX2N"}, "WECON LX2N"},
    {{Contains, "WECON", "LX2V"}, "WECON LX2V"},
    {{Contains, "WECON", "LX3V"}, "WECON LX3V"},
    {{Contains, "OMRON", "SYSMAC CS/CJ Series"}, "OMRON CS/CJ"},
    {{Contains, "Panasonic", "FP Series"}, "Panasonic FP"},
    {{Contains, "SamKoon", "FGs Series"}, "SamKoon FGs"},
};

// Port and interface type of a connection; a null interface matches every one.
struct ComPortRow
{
    const char* port;
    const char* interfaceType;
    int code;
};

const ComPortRow ComPortRows[] = {
    {"COM2", "RS232", 0},
    {"COM1", "RS485", 1},
    {"COM2", "RS485", 2},
    {"COM2", "RS422", 3},
    {"CAN", nullptr, 4},
};
const int DefaultComPortNo = 0;

// Indexed by rotation; other rotations show the first.
const char* const RotateTexts[] = {"0°", "90°", "180°", "270°"};

template <typename Row, int N>
const Row* FindDeviceRow(const Row (&rows)[N], const QString& firm, const QString& model)
{
    for (const Row& row : rows)
        if (KeyMatches(row.key, firm, model))
            return &row;
    return nullptr;
}

} // namespace Utility1Codes

int Utility1::GetProtocolNo(const QString& firm, const QString& model, int panelVersion)
{
    using namespace Utility1Codes;
    const ProtocolRow* row = FindDeviceRow(ProtocolRows, firm, model);
    if (!row)
        return DefaultProtocolNo;
    return panelVersion >= FirstVersionWithNewCodes ? row->code : row->codeBefore109;
}

int Utility1::GetDeviceNo(const QString& firm, const QString& model)
{
    using namespace Utility1Codes;
    const DeviceNoRow* row = FindDeviceRow(DeviceNoRows, firm, model);
    return row ? row->code : DefaultDeviceNo;
}

QString Utility1::GetProtocolName(const QString& firm, const QString& model)
{
    using namespace Utility1Codes;
    const DriverNameRow* row = FindDeviceRow(DriverNameRows, firm, model);
    return row ? QString::fromLatin1(row->name) : model;
}

int Utility1::GetComPortNo(const QString& port, const QString& interfaceType)
{
    using namespace Utility1Codes;
    for (const ComPortRow& row : ComPortRows)
        if (port == QLatin1String(row.port)
            && (!row.interfaceType || interfaceType == QLatin1String(row.interfaceType)))
            return row.code;
    return DefaultComPortNo;
}

QString Utility1::GetRotateText(int rotation)
{
    using namespace Utility1Codes;
    const int count = int(sizeof(RotateTexts) / sizeof(RotateTexts[0]));
    return QString::fromUtf8(RotateTexts[rotation > 0 && rotation < count ? rotation : 0]);
}
