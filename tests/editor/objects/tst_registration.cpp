// The one registration call of an object class: it takes what the class has
// and leaves the rest empty, so that a chart (no faces, pictures, addresses
// or dialog), a family of shapes sharing one class and a type drawn point by
// point each register with one call; and every registered type whose
// objects carry pictures is in both picture walks.
#include "GraphicsPolygonItem.h"
#include "GraphicsRectItem.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "StcImgList.h"
#include "common/ObjectClass.h"
#include "common/ObjectRegistration.h"

#include <QDataStream>
#include <QScopedPointer>
#include <QtTest>

namespace {

// A chart: curves and a title, nothing per state, no pictures.
struct ChartData
{
    int curves = 2;
    QString title = QStringLiteral("T");
};

class TrialChart : public ObjectClass<TrialChart, ChartData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::PieChart };
    using ObjectClass::ObjectClass;

    static const RecordLayout<TrialChart>& Record()
    {
        using Layout = RecordLayout<TrialChart>;
        static const Layout layout = {ObjectRecord::HeadRecord<TrialChart>(), Layout::Value(&TrialChart::curves),
                                      Layout::Value(&TrialChart::title), Layout::Marker(ObjectRecord::EndMarker)};
        return layout;
    }

    int CompileToPanel(QDataStream& s, const RecordContext&) const override
    {
        s << qint8(curves) << title;
        return 0;
    }
    // A data binding of its own: it shows recipe `curves`.
    static void AddOwnOperations(ObjectType& operations)
    {
        operations.dataBinding = [](const QGraphicsItem* item) {
            return ObjectType::DataBinding{ObjectType::DataBinding::Recipe, static_cast<const TrialChart*>(item)->curves};
        };
    }
};

// Shapes of one class: a fill, one type number each.
struct ShapeData
{
    quint8 fill = 0;
};

template<int Number>
class TrialShape : public ObjectClass<TrialShape<Number>, ShapeData, GraphicsRectItem>
{
public:
    enum { Type = Number };
    using ObjectClass<TrialShape<Number>, ShapeData, GraphicsRectItem>::ObjectClass;

    static const RecordLayout<TrialShape>& Record()
    {
        using Layout = RecordLayout<TrialShape>;
        static const Layout layout = {ObjectRecord::HeadRecord<TrialShape>(), Layout::Value(&TrialShape::fill),
                                      Layout::Marker(ObjectRecord::EndMarker)};
        return layout;
    }

    int CompileToPanel(QDataStream& s, const RecordContext&) const override
    {
        s << qint32(Number) << this->fill;
        return 0;
    }
};

// A picture without faces, whose save copies only its first picture.
struct ImageData
{
    StcImgList imgList;
};

class TrialImage : public ObjectClass<TrialImage, ImageData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::StaticImage };
    using ObjectClass::ObjectClass;

    static const RecordLayout<TrialImage>& Record()
    {
        using Layout = RecordLayout<TrialImage>;
        static const Layout layout = {ObjectRecord::HeadRecord<TrialImage>(), Layout::Value(&TrialImage::imgList),
                                      Layout::Marker(ObjectRecord::EndMarker)};
        return layout;
    }

    static void AddOwnOperations(ObjectType& operations)
    {
        operations.picturePaths = [](const QGraphicsItem* item) {
            return static_cast<const TrialImage*>(item)->imgList.paths.mid(0, 1);
        };
    }
};

// A line, drawn point by point: no rectangle to construct it with.
class TrialLine : public GraphicsPolygonItem
{
public:
    enum { Type = ObjectTypeNumber::BasicLine };
    explicit TrialLine(QGraphicsItem* parent = nullptr)
        : GraphicsPolygonItem(parent)
    {
    }
    int type() const override { return Type; }

    struct Properties
    {
        int width = 1;
    };
    Properties GetProperties() const { return {width}; }
    void SetProperties(const Properties& p) { width = p.width; }
    void CopyFrom(const TrialLine& other) { SetProperties(other.GetProperties()); }

    int width = 1;
};

QByteArray PanelRecordOf(const QGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    const ObjectType* type = ObjectTypeRegistry::Find(item->type());
    if (!type || !type->writePanelRecord || type->writePanelRecord(item, s, RecordContext::ForPanel(109)) != 0)
        return QByteArray();
    return bytes;
}

} // namespace

class TestRegistration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Before the trial types below are registered: the real families'.
    void registeredPicturesAreWalked()
    {
        const QVector<int> saved = ObjectTypeRegistry::PictureTypes(PictureWalk::Save);
        const QVector<int> built = ObjectTypeRegistry::PictureTypes(PictureWalk::Build);
        int withPictures = 0;
        for (int type : ObjectTypeRegistry::Types()) {
            if (!ObjectTypeRegistry::Find(type)->picturePaths)
                continue;
            ++withPictures;
            QVERIFY2(saved.contains(type), qPrintable(QString::number(type)));
            QVERIFY2(built.contains(type), qPrintable(QString::number(type)));
        }
        QVERIFY(withPictures >= 10);
    }

    void chartWithoutFacesOrPictures()
    {
        RegisterObjectType<TrialChart>();
        const ObjectType* type = ObjectTypeRegistry::Find(TrialChart::Type);
        QVERIFY(type);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(TrialChart::Type, QRectF(0, 0, 40, 20)));
        auto* chart = dynamic_cast<TrialChart*>(item.data());
        QVERIFY(chart);
        QCOMPARE(chart->type(), int(ObjectTypeNumber::PieChart));
        QCOMPARE(chart->GetLocalRect(), QRectF(0, 0, 40, 20));

        // What it has: copy, properties, the panel record, its own operation.
        TrialChart source(QRectF(0, 0, 10, 10));
        source.curves = 5;
        source.title = QStringLiteral("Flow");
        source.SetBrush(QBrush(Qt::red));
        type->copyFrom(chart, &source);
        QCOMPARE(chart->curves, 5);
        QCOMPARE(chart->title, QStringLiteral("Flow"));
        QCOMPARE(chart->GetBrush(), QBrush(Qt::red));
        const auto properties = std::any_cast<TrialChart::Properties>(type->readProperties(chart));
        QCOMPARE(properties.faceStyle, quint8(0));
        QCOMPARE(properties.data.curves, 5);
        TrialChart::Properties changed = properties;
        changed.data.curves = 3;
        type->writeProperties(chart, changed);
        QCOMPARE(chart->curves, 3);
        QCOMPARE(PanelRecordOf(chart), QByteArray::fromHex("03" "00000008" "0046006c006f0077"));
        QVERIFY(type->dataBinding);
        QCOMPARE(type->dataBinding(chart).index, 3);

        // What it has not: everything else stays empty.
        QVERIFY(!type->openPropertyDialog);
        QVERIFY(!type->addressRoles);
        QVERIFY(!type->copyAddresses);
        QVERIFY(!type->picturePaths);
        QVERIFY(!type->imageList);
        QVERIFY(!type->textAccess);
        QVERIFY(!type->textLibUpdate);
        QVERIFY(!type->fontTexts);
        QVERIFY(!type->followReferences);
        QVERIFY(!type->trendBuffer);
    }

    // Two types of one class template, each registered with its one call,
    // each with its own number and record.
    void shapeFamilyOfOneClass()
    {
        RegisterObjectType<TrialShape<ObjectTypeNumber::BasicRect>>();
        RegisterObjectType<TrialShape<ObjectTypeNumber::BasicEllipse>>();
        for (int number : {int(ObjectTypeNumber::BasicRect), int(ObjectTypeNumber::BasicEllipse)}) {
            QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(number));
            QVERIFY(item);
            QCOMPARE(item->type(), number);
            QByteArray expected;
            QDataStream s(&expected, QIODevice::WriteOnly);
            s << qint32(number) << quint8(0);
            QCOMPARE(PanelRecordOf(item.data()), expected);
            QVERIFY(!ObjectTypeRegistry::Find(number)->textAccess);
        }
        QVERIFY(dynamic_cast<TrialShape<ObjectTypeNumber::BasicRect>*>(
            QScopedPointer<QGraphicsItem>(ObjectTypeRegistry::Create(ObjectTypeNumber::BasicRect)).data()));
    }

    // A picture list without faces: picture library access from the list,
    // the save's paths from the class's own operation, which comes last.
    void ownOperationsComeLast()
    {
        RegisterObjectType<TrialImage>();
        const ObjectType* type = ObjectTypeRegistry::Find(TrialImage::Type);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(TrialImage::Type));
        auto* image = static_cast<TrialImage*>(item.data());
        image->imgList.paths = QStringList{"a.png", "b.png"};
        image->SetControlNo(7);
        QCOMPARE(type->picturePaths(image), QStringList{"a.png"});
        QVERIFY(type->imageList);
        QCOMPARE(type->imageList(image)->objectName, QStringLiteral("SI0007"));
        QVERIFY(!type->textAccess);
        QVERIFY(!type->fontTexts);
    }

    // A class without a rectangle constructor is built by the point factory.
    void pointByPointType()
    {
        RegisterObjectType<TrialLine>();
        QVERIFY(ObjectTypeRegistry::Find(TrialLine::Type)->pointByPoint);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(TrialLine::Type));
        auto* line = dynamic_cast<TrialLine*>(item.data());
        QVERIFY(line);
        TrialLine wide;
        wide.width = 4;
        ObjectTypeRegistry::Find(TrialLine::Type)->copyFrom(line, &wide);
        QCOMPARE(line->width, 4);
        QVERIFY(ObjectTypeRegistry::Find(TrialLine::Type)->writePanelRecord);
        QVERIFY(!ObjectTypeRegistry::Find(TrialLine::Type)->openPropertyDialog);
    }
};

QTEST_MAIN(TestRegistration)
#include "tst_registration.moc"
