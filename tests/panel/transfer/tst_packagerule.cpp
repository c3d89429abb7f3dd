// The check and the install agree: the entries that the USB-stick package
// check refuses in a package's runtime package are the entries that the
// receiver's unpacker refuses in a download's package, and the other way
// round. Packages are built here with QuaZip, each entry's Unix file type
// set as an archive made on Unix carries it.
#include "EditorScript.h"
#include "PackageInstaller.h"
#include "RuntimeUnpacker.h"
#include "UsbPackage.h"
#include "UsbPackageDigest.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct PackageEntry
{
    QString name;
    QByteArray content;
    quint32 kind = 0100644;   // a regular file
};

QByteArray PackageZip(const QList<PackageEntry>& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const PackageEntry& entry : entries) {
        QuaZipNewInfo info(entry.name);
        info.externalAttr = entry.kind << 16;
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, info);
        file.write(entry.content);
        file.close();
    }
    zip.close();
    return bytes;
}

// A USB-stick package carrying the runtime package, with its digest entry.
QByteArray StickPackage(const QByteArray& runtime)
{
    const QList<QPair<QString, QByteArray>> files{{"Q07000PLZ112", runtime}, {"version", "V110"}};
    QByteArray digest;
    for (const auto& file : files)
        digest += QCryptographicHash::hash(file.second, QCryptographicHash::Sha256).toHex() + "  "
            + file.first.toUtf8() + "\n";
    QList<PackageEntry> entries;
    for (const auto& file : files)
        entries << PackageEntry{file.first, file.second};
    entries << PackageEntry{UsbPackageDigest::EntryName, digest};
    return PackageZip(entries);
}

} // namespace

Q_DECLARE_METATYPE(QList<PackageEntry>)

class TestPackageRule : public QObject
{
    Q_OBJECT

private slots:
    void checkAndInstallAgree_data()
    {
        QTest::addColumn<QList<PackageEntry>>("extra");   // beside a plain runtime folder
        QTest::addColumn<bool>("taken");
        using L = QList<PackageEntry>;
        QTest::newRow("a file and a folder") << L{{"RunTime/Logo/", {}, 040755}, {"RunTime/Logo/l", "logo"}} << true;
        QTest::newRow("a file of no Unix kind") << L{{"RunTime/f", "f", 0}} << true;
        QTest::newRow("a link") << L{{"RunTime/l", "/etc/passwd", 0120777}} << false;
        QTest::newRow("an entry below a link")
            << L{{"RunTime/dir", "/etc", 0120777}, {"RunTime/dir/passwd", "x"}} << false;
        QTest::newRow("a pipe") << L{{"RunTime/p", {}, 010644}} << false;
        QTest::newRow("a character device") << L{{"RunTime/c", {}, 020644}} << false;
        QTest::newRow("a block device") << L{{"RunTime/b", {}, 060644}} << false;
        QTest::newRow("a socket") << L{{"RunTime/s", {}, 0140644}} << false;
        QTest::newRow("a parent folder") << L{{"RunTime/../x", "x"}} << false;
        QTest::newRow("an absolute name") << L{{"/RunTime/x", "x"}} << false;
        QTest::newRow("a backslash") << L{{"RunTime\\..\\x", "x"}} << false;
        QTest::newRow("a drive") << L{{"C:/RunTime/x", "x"}} << false;
    }
    void checkAndInstallAgree()
    {
        QFETCH(QList<PackageEntry>, extra);
        QFETCH(bool, taken);
        const QByteArray runtime =
            PackageZip(QList<PackageEntry>{{"RunTime/", {}, 040755}, {"RunTime/version", "V110"}} + extra);
        QTemporaryDir dir;
        EditorScript::WriteFile(dir.filePath("new.uq"), StickPackage(runtime));
        QCOMPARE(UsbPackage::Verify(dir.filePath("new.uq")) == UsbPackage::Valid, taken);

        EditorScript::WriteFile(dir.filePath("package"), runtime);
        QString problem;
        QCOMPARE(RuntimeUnpacker::Unpack(dir.filePath("package"), dir.filePath("RunTime"),
                                         PackageInstaller::MaxUnpackedBytes, PackageInstaller::MaxEntries, &problem),
                 taken);
        QCOMPARE(QFileInfo::exists(dir.filePath("RunTime/version")), taken);
        QVERIFY(!QFileInfo::exists(dir.filePath("x")));
    }
};

QTEST_GUILESS_MAIN(TestPackageRule)
#include "tst_packagerule.moc"
