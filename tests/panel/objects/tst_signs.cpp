// The sign (object kind 14): a record read to its end, the touch-ban
// picture shown in the largest centred square while the touch condition
// bans touching (a user without the level, a bit in the wrong state) and
// gone when it no longer does, an empty sign without the picture option,
// the display condition, and touches that always reach the object below.
#include "ConditionRights.h"
#include "DataAccess.h"
#include "FaceRecords.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelState.h"
#include "RegisterMemory.h"
#include "Utility.h"
#include "signs/SpcSign.h"
#include "TestRights.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace FaceRecords;
using PanelFiles::Bytes;

namespace {

const Bit TouchBit{320, 4};
const Bit SignShowBit{321, 0};

const QColor Ban(0, 0, 255);

// A sign on (20, 30, 200, 100) with the touch condition `touch` and the
// display condition `display`, then the end of the list.
QByteArray List(const QByteArray& touch, const QByteArray& display = Bytes([](QDataStream& s) { s << qint8(0); }))
{
    return Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(14) << QRect(20, 30, 200, 100);
        s.writeRawData(display.constData(), display.size());
        s.writeRawData(touch.constData(), touch.size());
        s << quint8(PanelFormat::EndMarker);
    });
}

// Touch allowed for user level 2 only; `picture` draws the ban picture.
QByteArray LevelTouch(bool picture)
{
    return Bytes([&](QDataStream& s) { s << qint8(1) << qint8(picture ? 1 : 0) << qint8(0x02); });
}

// Touch allowed while TouchBit is 1.
QByteArray BitTouch()
{
    return Bytes([](QDataStream& s) {
        s << qint8(2) << true;
        WriteBit(s, TouchBit);
        s << true;
    });
}

} // namespace

class TestSigns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

    SpcSign* Read(const QByteArray& list, QWidget* page)
    {
        QDataStream s(list);
        PanelFormat::Pin(s);
        if (!ObjectFactory::ReadList(s, ObjectContext(page)) || !s.atEnd())
            return nullptr;
        const QList<SpcSign*> signs = page->findChildren<SpcSign*>();
        return signs.size() == 1 ? signs.first() : nullptr;
    }

    // The pixels of the sign's area in the blue of the ban picture.
    static QRect BanArea(SpcSign* sign)
    {
        const QImage image = sign->grab().toImage();
        QRect area;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == Ban)
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        QImage ban(8, 8, QImage::Format_RGB32);
        ban.fill(Ban);
        Utility::s_BanTouchFilePath = m_Dir.filePath("ban.png");
        QVERIFY(ban.save(Utility::s_BanTouchFilePath));
        ConditionRights::Install(&Rights);
    }

    void cleanupTestCase() { ConditionRights::Install(nullptr); }

    void init()
    {
        ClearLocalWords();
        TestRights = 0;
    }

    // A user without the level sees the picture, 100 x 100 in the middle of
    // the 200 x 100 sign; a user with it sees no sign.
    void theLevelShowsTheBanPicture()
    {
        QWidget page;
        page.resize(400, 300);
        SpcSign* sign = Read(List(LevelTouch(true)), &page);
        QVERIFY(sign);
        QCOMPARE(sign->geometry(), QRect(20, 30, 200, 100));
        QVERIFY(sign->Banned());
        QVERIFY(!sign->isHidden());
        QCOMPARE(BanArea(sign), QRect(50, 0, 100, 100));
        TestRights = 0x02;
        sign->slotTimeUpdate();
        QVERIFY(!sign->Banned());
        QVERIFY(sign->isHidden());
        TestRights = 0x01;
        sign->slotTimeUpdate();
        QVERIFY(!sign->isHidden());
    }

    // The bit condition bans touching while the bit is 0.
    void theBitShowsTheBanPicture()
    {
        QWidget page;
        page.resize(400, 300);
        SetBit(TouchBit, true);
        SpcSign* sign = Read(List(BitTouch()), &page);
        QVERIFY(sign);
        QVERIFY(sign->isHidden());
        SetBit(TouchBit, false);
        sign->slotTimeUpdate();
        QVERIFY(!sign->isHidden());
        QCOMPARE(BanArea(sign), QRect(50, 0, 100, 100));
    }

    // Without the picture option the banned sign is shown but empty.
    void withoutThePictureItIsEmpty()
    {
        QWidget page;
        page.resize(400, 300);
        SpcSign* sign = Read(List(LevelTouch(false)), &page);
        QVERIFY(sign);
        QVERIFY(!sign->isHidden());
        QCOMPARE(BanArea(sign), QRect());
    }

    void theDisplayConditionHidesIt()
    {
        QWidget page;
        SetBit(SignShowBit, false);
        SpcSign* sign = Read(List(LevelTouch(true), Bytes([](QDataStream& s) {
                                      s << qint8(2);
                                      WriteBit(s, SignShowBit);
                                      s << true;
                                  })),
                             &page);
        QVERIFY(sign);
        QVERIFY(sign->isHidden());
        SetBit(SignShowBit, true);
        sign->slotTimeUpdate();
        QVERIFY(!sign->isHidden());
        SetBit(SignShowBit, false);
        sign->slotTimeUpdate();
        QVERIFY(sign->isHidden());
    }

    // A press on the shown sign reaches the button below it.
    void touchesPassThrough()
    {
        QWidget page;
        page.resize(400, 300);
        auto* below = new QPushButton(&page);
        below->setGeometry(20, 30, 200, 100);
        SpcSign* sign = Read(List(LevelTouch(true)), &page);
        QVERIFY(sign);
        sign->raise();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!sign->isHidden());
        QCOMPARE(page.childAt(100, 60), static_cast<QWidget*>(below));
        QSignalSpy clicked(below, &QPushButton::clicked);
        QTest::mouseClick(page.childAt(100, 60), Qt::LeftButton, Qt::NoModifier, QPoint(80, 30));
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestSigns)
#include "tst_signs.moc"
