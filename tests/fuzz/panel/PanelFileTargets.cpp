#include "PanelFileTargets.h"

#include "AlarmEvent.h"
#include "ButtonFncRecords.h"
#include "BakWidget.h"
#include "Dialog.h"
#include "FaceRecords.h"
#include "Frame.h"
#include "HsDataSpl.h"
#include "LogVarEvent.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PictureCheck.h"
#include "Recipe.h"
#include "functions/BaseButtonFnc.h"
#include "functions/NewButtonFnc.h"
#include "shapes/DrawnPictures.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPicture>
#include <functional>

namespace {

using PanelFiles::Bytes;
using PanelFiles::Triple;

// Reads the bytes as a file of the project folder: a seekable device with
// the pinned stream version.
bool ReadAsFile(const QByteArray& bytes, const std::function<bool(QDataStream&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    PanelFormat::Pin(stream);
    return read(stream);
}

bool ReadParameter(const QByteArray& bytes)
{
    return ReadAsFile(bytes, &BakWidget::ReadParameterSections);
}

QMap<QString, QByteArray> ParameterSeeds()
{
    PanelFiles::Project plain;
    plain.windowWord = false;
    return {{QStringLiteral("switching-words"), PanelFiles::Parameter(PanelFiles::Project())},
            {QStringLiteral("plain"), PanelFiles::Parameter(plain)}};
}

// A configured recipe file: one group of two elements (one and two words)
// and two ratios, and the current-ratio register.
QByteArray RecipeWithAGroup()
{
    return Bytes([](QDataStream& s) {
        s << true << qint16(1);
        s << true << true << false << false << true << qint16(100) << qint16(2) << qint16(2);
        for (int language = 0; language < 6; ++language)
            s << QStringList({QStringLiteral("A"), QStringLiteral("B")});
        for (int language = 0; language < 6; ++language)
            s << QStringList({QStringLiteral("x"), QStringLiteral("y")});
        s << qint8(0) << qint8(1);
        s << qint32(2);
        s << qint8(0) << qint8(1) << qint16(1) << qint8(3) << qint8(6) << qint8(1) << qint16(0) << qint16(10);
        s << qint8(0) << qint8(1) << qint16(1) << qint8(3) << qint8(16) << qint8(2) << qint16(1) << qint16(20);
        s << qint32(6) << quint16(1) << quint16(2) << quint16(3) << quint16(4) << quint16(5) << quint16(6);
        s << qint32(2) << quint16(5) << quint16(10) << qint32(2) << quint16(0) << quint16(0);
        s << qint8(1);
        Triple(s, 700);
    });
}

QByteArray AlarmWithWatches()
{
    return Bytes([](QDataStream& s) {
        s << true << true << qint16(0) << qint16(1);
        s << qint8(1) << qint16(1);
        Triple(s, 50);
        s << QVariant(int(10)) << QVariant(int(2)) << QColor(Qt::red) << QStringList({QStringLiteral("hot")});
        s << true << qint8(0) << qint16(1) << qint32(2);
        Triple(s, 51);
        Triple(s, 52);
        s << qint8(-51);
    });
}

// A window file's head: geometry, brush, title bar with its title, close
// button, not centred, its place.
QByteArray WindowHead()
{
    return Bytes([](QDataStream& s) {
        s << QRect(10, 10, 300, 200) << QBrush(Qt::yellow) << true << QStringLiteral("Settings") << true << false
          << qint32(20) << qint32(30);
    });
}

// A window file: its head, then a lamp always shown with a static face and
// the end marker.
QByteArray WindowWithObject()
{
    return WindowHead() + Bytes([](QDataStream& s) {
               s << qint8(0xAB) << qint8(0) << QRect(1, 2, 3, 4) << qint8(0);
               FaceRecords::WriteStatic(s, 0, FaceRecords::Blink(), FaceRecords::Look());
               s << qint8(-51);
           });
}

// The object records the editor's writers made for the panel's tests
// (fixtures/panel, the newest project version), by fixture name.
QMap<QString, QByteArray> RecordsOfEveryObject()
{
    QMap<QString, QByteArray> records;
    QDirIterator it(PanelFixtures::Path(QString()), {QStringLiteral("*_V109.bin")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray record = file.readAll();
        if (record.startsWith(char(PanelFormat::ObjectMarker)))
            records.insert(it.fileInfo().completeBaseName(), record);
    }
    return records;
}

// Each of them as the only object of a frame or window behind `head`.
QMap<QString, QByteArray> ScreensOfEveryObject(const QByteArray& head)
{
    QMap<QString, QByteArray> screens = RecordsOfEveryObject();
    for (QByteArray& record : screens)
        record = head + record + char(PanelFormat::EndMarker);
    return screens;
}

QMap<QString, QByteArray> FrameSeeds()
{
    const QByteArray empty = PanelFiles::EmptyFrame();
    QMap<QString, QByteArray> seeds = ScreensOfEveryObject(empty.left(empty.size() - 1));
    seeds.insert(QStringLiteral("empty"), empty);
    return seeds;
}

// A static shape's picture alone, as its record holds it, with its
// checksum made right first: a picture changed within a whole frame seldom
// gets past its checksum, and so to the check of its records and to Qt's
// player. Taken when the check passes it; drawn as a shape draws it.
bool ReadStaticPicture(const QByteArray& bytes)
{
    QByteArray data = bytes;
    constexpr int ChecksummedFrom = 6;
    if (data.size() > ChecksummedFrom) {
        const quint16 checksum = qChecksum(data.constData() + ChecksummedFrom, uint(data.size() - ChecksummedFrom));
        data[4] = char(checksum >> 8);
        data[5] = char(checksum & 0xff);
    }
    QPicture picture;
    picture.setData(data.constData(), uint(data.size()));
    DrawnPictures::Drawn(data, picture, QSize(64, 48));
    return PictureCheck::Damage(data).isEmpty();
}

// The pictures of the editor's static shapes, scales, tables and static
// pictures (the record fixtures of the newest version).
QMap<QString, QByteArray> StaticPictureSeeds()
{
    QMap<QString, QByteArray> seeds;
    const QMap<QString, QByteArray> records = RecordsOfEveryObject();
    for (auto it = records.begin(); it != records.end(); ++it) {
        // a static shape's record: its kind, place and picture
        QDataStream s(it.value());
        PanelFormat::Pin(s);
        qint8 marker = 0, kind = 0;
        QRect place;
        QPicture picture;
        s >> marker >> kind >> place >> picture;
        if (kind == 7 && s.status() == QDataStream::Ok)
            seeds.insert(it.key(), QByteArray(picture.data(), int(picture.size())));
    }
    return seeds;
}

QMap<QString, QByteArray> WindowSeeds()
{
    QMap<QString, QByteArray> seeds = ScreensOfEveryObject(WindowHead());
    seeds.insert(QStringLiteral("titled"), WindowWithObject());
    return seeds;
}

bool ReadObjects(QDataStream& s, QWidget* page, bool isFrame)
{
    ObjectContext context;
    context.parent = page;
    context.isFrame = isFrame;
    return s.status() == QDataStream::Ok && ObjectFactory::ReadList(s, context);
}

// One button-function record, as the end of a button's record: taken when
// a function was made.
bool ReadButtonFunction(const QByteArray& bytes)
{
    return ReadAsFile(bytes, [](QDataStream& s) {
        BaseButtonFnc* fnc = nullptr;
        const bool made = NewButtonFnc(s, fnc);
        delete fnc;
        return made;
    });
}

bool ReadFrameFile(const QByteArray& bytes)
{
    return ReadAsFile(bytes, [](QDataStream& s) {
        Frame frame(s, nullptr);
        return ReadObjects(s, &frame, true);
    });
}

bool ReadWindowFile(const QByteArray& bytes)
{
    return ReadAsFile(bytes, [](QDataStream& s) {
        QWidget page;
        page.resize(800, 480);
        Dialog window(0, s, &page);
        return ReadObjects(s, &window, false);
    });
}

} // namespace

QList<FuzzTarget> PanelFileTargets::All()
{
    return {
        {QStringLiteral("parameter_file"), &ReadParameter, &ParameterSeeds},
        {QStringLiteral("recipe_param"),
         [](const QByteArray& bytes) { return ReadAsFile(bytes, [](QDataStream& s) { return g_Recipe.Init(s); }); },
         [] {
             return QMap<QString, QByteArray>{{QStringLiteral("none"), PanelFiles::RecipeParam()},
                                              {QStringLiteral("one-group"), RecipeWithAGroup()}};
         }},
        {QStringLiteral("alarm_param"),
         [](const QByteArray& bytes) {
             return ReadAsFile(bytes, [](QDataStream& s) { return g_AlarmEvent.Init(s); });
         },
         [] {
             return QMap<QString, QByteArray>{{QStringLiteral("none"), PanelFiles::AlarmParam()},
                                              {QStringLiteral("watched"), AlarmWithWatches()}};
         }},
        {QStringLiteral("log_param"),
         [](const QByteArray& bytes) {
             return ReadAsFile(bytes, [](QDataStream& s) { return g_LogVarEvent.Init(s); });
         },
         [] { return QMap<QString, QByteArray>{{QStringLiteral("one-word"), PanelFiles::LogParam()}}; }},
        {QStringLiteral("hs_param"),
         [](const QByteArray& bytes) {
             return ReadAsFile(bytes, [](QDataStream& s) {
                 HsDataSpl sampler;
                 return sampler.Init(s);
             });
         },
         [] { return QMap<QString, QByteArray>{{QStringLiteral("one-group"), PanelFiles::HsParam()}}; }},
        {QStringLiteral("panel_frame_file"), &ReadFrameFile, &FrameSeeds},
        {QStringLiteral("panel_static_picture"), &ReadStaticPicture, &StaticPictureSeeds},
        {QStringLiteral("panel_window_file"), &ReadWindowFile, &WindowSeeds},
        {QStringLiteral("panel_button_function"), &ReadButtonFunction, &ButtonFncRecords::Samples},
    };
}
