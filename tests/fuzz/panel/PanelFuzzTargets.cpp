// The panel's fuzz targets: the communication file, the recipe names and
// CSV files and the USB package; and the list of all of them. The Modbus
// targets are in ModbusFuzzTargets.cpp. Inputs of the communication-file
// target are a whole file of a project with three frames and two pop-up
// windows; its slave and user-protocol slots are left to their threads and
// count as refused here. The serial drivers' target is in
// DriverFuzzTargets.cpp. The recipe-names target reads a stored names blob
// of Recipe.db, the recipe-CSV target a CSV file imported into a group of
// one element of every type; the USB-package target checks a whole ".uq"
// file. The project files' targets are in PanelFileTargets.cpp, those of
// the files found on a USB stick in StickFileTargets.cpp.
#include "FuzzTargets.h"
#include "DriverFuzzTargets.h"
#include "LateAnswerTargets.h"
#include "ModbusFuzzTargets.h"
#include "PanelFileTargets.h"
#include "StickFileTargets.h"
#include "TransferTargets.h"

#include "ComDataBytes.h"
#include "ComDataFile.h"
#include "CtrlAddr.h"
#include "PanelFormat.h"
#include "Recipe.h"
#include "RecipeCsvImport.h"
#include "RecipeNames.h"
#include "UsbPackage.h"
#include "UsbPackageDigest.h"
#include "PanelPaths.h"
#include "Utility.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QDataStream>
#include <QTemporaryDir>
#include <memory>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

constexpr int ComFrames = 3;
constexpr int ComDialogs = 2;

bool ReadComData(const QByteArray& bytes)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    StcComDataHead head;
    if (!ComDataFile::ReadHead(s, head))
        return false;
    g_CtrlAddr.Init(s);
    bool taken = s.status() == QDataStream::Ok;
    for (int slot = 0; slot < ComDataFile::SlotCount && taken; ++slot) {
        quint8 marker = 0;
        s >> marker;
        if (marker == PanelFormat::ObjectMarker && slot < ComDataFile::MasterSlots)
            taken = ComDataFile::ReadChannel(s, quint8(slot), ComFrames, ComDialogs).complete;
        else
            taken = marker == PanelFormat::EmptySlotMarker;
    }
    return taken && s.status() == QDataStream::Ok;
}

QMap<QString, QByteArray> ComDataSeeds()
{
    ComDataBytes::MasterBlock rtu;
    rtu.frameLists = { { 0 }, {}, { 1, 2 } };
    rtu.dialogLists = { {}, { 2 } };
    rtu.alwaysGroups = { { 3 } };
    rtu.frameGroups = { {}, { { 0, 3 } }, {} };
    rtu.dialogGroups = { {}, {} };
    rtu.singleLists = { {}, { 1 } };
    ComDataBytes::MapEntry word;
    word.devAddr = 100;
    word.length = 10;
    ComDataBytes::MapEntry coil = word;
    coil.kind = 2;
    coil.length = 1;
    coil.image = 20;
    rtu.readMap = { word, coil, word, coil };
    rtu.writeMap = { coil, word };
    ComDataBytes::MasterBlock tcp = rtu;
    tcp.protocol = 2;
    tcp.address = QStringLiteral("192.168.0.5");
    tcp.port = 502;
    ComDataBytes::MasterBlock empty;
    empty.frameLists = { {}, {}, {} };
    empty.dialogLists = { {}, {} };
    const QByteArray head = ComDataBytes::Head(300, { { 0, 0 }, { 0, 0 } }, { QStringLiteral("0_1.0") });
    return {
        { QStringLiteral("no-channels"), ComDataBytes::File(ComDataBytes::Head(0), {}) },
        { QStringLiteral("com1-rtu"), ComDataBytes::File(head, { { 0, rtu } }) },
        { QStringLiteral("com2-and-ethernet"), ComDataBytes::File(head, { { 1, empty }, { 2, tcp } }) },
    };
}

bool ReadRecipeNames(const QByteArray& bytes)
{
    QStringList names[RecipeNames::LanguageCount];
    return RecipeNames::Decode(bytes, names);
}

// A group of one element of every type a recipe holds, a text of five
// bytes last.
const StcRecipeParam& CsvGroup()
{
    static const StcRecipeParam group = [] {
        StcRecipeParam g;
        const quint8 types[] = {0, 1, 2, 3, 4, 5, 6, 8};
        quint16 offset = 0;
        for (quint8 type : types) {
            StcRecipeDataType element;
            element.WordCount = type == 8 ? 3 : (type == 1 || type == 3 || type == 5 || type == 6) ? 2 : 1;
            element.DataOffset = offset;
            offset = quint16(offset + element.WordCount);
            g.elements.append(element);
            g.dataTypes.append(type);
            g.totalDigits.append(5);
            g.fractionDigits.append(type == 6 ? 2 : 0);
            g.elementNames[0].append(QStringLiteral("e%1").arg(type));
        }
        g.elementCount = quint16(g.elements.size());
        return g;
    }();
    return group;
}

bool ReadRecipeCsv(const QByteArray& bytes)
{
    return RecipeCsvImport::Parse(bytes, CsvGroup(), true).outcome == RecipeCsvImport::Read;
}

QMap<QString, QByteArray> RecipeCsvSeeds()
{
    return {
        {QStringLiteral("two-ratios"), QByteArray("e0,e1,e2,e3,e4,e5,e6,e8\n1,70000,-3,-70000,1234,12345678,1.25,abc\n"
                                                  ",,,,,,,\n")},
        {QStringLiteral("line-ends-crlf"), QByteArray("e0,e1,e2,e3,e4,e5,e6,e8\r\n5,6\r\n")},
    };
}

QMap<QString, QByteArray> RecipeNamesSeeds()
{
    QStringList names[RecipeNames::LanguageCount];
    names[0] = QStringList{QStringLiteral("first"), QString(), QStringLiteral("third")};
    names[2] = QStringList{QStringLiteral("\u914d\u6bd4")};
    QStringList plain[RecipeNames::LanguageCount];
    plain[0] = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    return {
        {QStringLiteral("current-form"), RecipeNames::Encode(names)},
        {QStringLiteral("line-form"), RecipeNames::EncodeLineForm(plain)},
    };
}

bool ReadUsbPackage(const QByteArray& bytes)
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/package.uq");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(bytes);
    file.close();
    return UsbPackage::Verify(path) == UsbPackage::Valid;
}

QByteArray ZipOf(const QList<QPair<QString, QByteArray>>& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first));
        file.write(entry.second);
        file.close();
    }
    zip.close();
    return bytes;
}

QMap<QString, QByteArray> UsbPackageSeeds()
{
    const QList<QPair<QString, QByteArray>> entries{
        {QStringLiteral("Q07000PLZ112"), ZipOf({{QStringLiteral("RunTime/version"), QByteArray("1")}})},
        {QStringLiteral("version"), QByteArray("2.1.0")},
    };
    QByteArray digest;
    for (const auto& entry : entries)
        digest += QCryptographicHash::hash(entry.second, UsbPackageDigest::Algorithm).toHex()
            + UsbPackageDigest::Separator + entry.first.toUtf8() + '\n';
    auto digested = entries;
    digested.append({QString::fromLatin1(UsbPackageDigest::EntryName), digest});
    return {{QStringLiteral("digested"), ZipOf(digested)}};
}

} // namespace

void FuzzTargets::Prepare(int& argc, char** argv)
{
    // the screen files' targets build widgets
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    // The panel's folders are the process's own: the control-bit section
    // restores its bits from a database there, and the receiver's targets
    // install and remove below its HMI folder.
    static QTemporaryDir root;
    PanelPaths::Use(root.path());
    ModbusFuzzTargets::Prepare();
}

const QList<FuzzTarget>& FuzzTargets::All()
{
    static const QList<FuzzTarget> targets = ModbusFuzzTargets::All() + QList<FuzzTarget>{
        {QStringLiteral("com_data"), &ReadComData, &ComDataSeeds},
        {QStringLiteral("recipe_names"), &ReadRecipeNames, &RecipeNamesSeeds},
        {QStringLiteral("recipe_csv"), &ReadRecipeCsv, &RecipeCsvSeeds},
        {QStringLiteral("usb_package"), &ReadUsbPackage, &UsbPackageSeeds},
    } + PanelFileTargets::All() + DriverFuzzTargets::All() + LateAnswerTargets::All() + TransferTargets::All() + StickFileTargets::All();
    return targets;
}
