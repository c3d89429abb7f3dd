#include "UDiskWidget.h"

#include "BoxButtons.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "StickFiles.h"
#include "UsbPackage.h"
#include "Utility.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UDiskPaths {
QString Stick() { return Utility::SystemPath(QStringLiteral("/mnt/usb")); }
QString StickStaging() { return Stick() + QStringLiteral("/QNS1Temp"); }
QString PanelStaging() { return Utility::SystemPath(QStringLiteral("/usr/HMI/update")); }
QString ShutdownMarker() { return Utility::SystemPath(QStringLiteral("/usr/param/System/shutdown")); }
QString UpdateScript() { return Utility::SystemPath(QStringLiteral("/etc/HMI/replace.sh")); }
constexpr int ShutdownWaitMs = 2000;
constexpr int TableRows = 5;
} // namespace UDiskPaths

UDiskWidget::UDiskWidget(QWidget* parent)
    : QWidget(parent)
    , m_Table(new QTableWidget(UDiskPaths::TableRows, 1, this))
    , m_Ok(new QPushButton(this))
    , m_Close(new QPushButton(this))
{
    resize(400, 240);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(16);
    setFont(font);

    m_Table->setGeometry(10, 15, 300, 220);
    m_Table->verticalHeader()->setDefaultSectionSize(40);
    m_Table->horizontalHeader()->setFixedHeight(0);
    m_Table->horizontalHeader()->setStretchLastSection(true);
    m_Table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Table->selectRow(0);

    const bool english = PublicFnc::GetSysLanguage() == QLatin1String("English");
    m_Ok->setText(english ? QStringLiteral("OK") : QStringLiteral("确定"));
    m_Close->setText(english ? QStringLiteral("Close") : QStringLiteral("关闭"));
    m_Ok->setGeometry(width() - 79, 60, 60, 30);
    m_Close->setGeometry(width() - 79, height() - 89, 60, 30);
    connect(m_Ok, &QPushButton::clicked, this, &UDiskWidget::slotDownloadFile);
    connect(m_Close, &QPushButton::clicked, this, &UDiskWidget::slotCloseWidget);
}

void UDiskWidget::SetPackages(const QStringList& names)
{
    m_Packages = names;
    // A stick put in again may hold fewer packages than the one before:
    // none of its names stays behind.
    m_Table->setRowCount(qMax(int(UDiskPaths::TableRows), int(names.size())));
    for (int row = 0; row < m_Table->rowCount(); ++row) {
        m_Table->setRowHeight(row, 40);
        if (row < names.size())
            m_Table->setItem(row, 0, new QTableWidgetItem(names.at(row)));
        else
            delete m_Table->takeItem(row, 0);
    }
    m_Table->selectRow(0);
}

void UDiskWidget::slotCloseWidget()
{
    g_PublicFnc.SetUDiskWidgetState(false);
    close();
}

void UDiskWidget::slotSetWindowTop()
{
    // closed by the host while the update runs, it is gone for the operator
    if (m_Installing && isHidden())
        return;
    show();
    raise();
    activateWindow();
}

QString UDiskWidget::Text(const char* english, const char* chinese) const
{
    return PublicFnc::GetSysLanguage() == QLatin1String("English") ? QString::fromLatin1(english)
                                                                     : QString::fromUtf8(chinese);
}

UDiskWidget::~UDiskWidget()
{
    // An open box goes while the window is still whole: the box's going
    // clears m_Message, which the window's children, deleted after this
    // class's part has gone, could no longer reach.
    delete m_Message;
}

QMessageBox* UDiskWidget::ShowMessage(const QString& text, bool question)
{
    auto* box = new QMessageBox(this);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(16);
    box->setFont(font);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(question ? QMessageBox::Question : QMessageBox::Information);
    box->setText(text);
    if (question) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        connect(box, &QMessageBox::finished, this, &UDiskWidget::slotUpdateAnswered);
    } else {
        box->setStandardButtons(QMessageBox::Yes);
    }
    BoxButtons::Name(box);
    m_Message = box;
    connect(box, &QObject::destroyed, this, [this, box] {
        if (m_Message == box)
            m_Message = nullptr;
    });
    // Window-modal without a nested event loop: the main loop's timers and
    // the shutdown-marker handler keep running.
    box->open();
    return box;
}

namespace UDiskStaging {

// Removes the staging folder and what it holds. A link standing in its
// place is removed itself: emptying it would empty the folder it points
// to, wherever that is.
void Remove(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode))
        QDir(folder).removeRecursively();
    else
        ::unlink(path.constData());
}

// Copies the package into folder/name. The package is read only when it is
// a file on the stick (a link put in its place since the stick was listed
// is refused); the folder and the copy are made without following links.
bool Copy(const QString& source, const QString& folder, const QString& name)
{
    QFile from;
    if (!StickFiles::OpenPlainFile(from, source))
        return false;
    const QFileInfo where(folder);
    QFile to;
    if (!StickFiles::Open(to, where.path(), {where.fileName(), name}, QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = from.read(chunk.data(), chunk.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (to.write(chunk.constData(), n) != n)
            return false;
    }
    return to.flush();
}

} // namespace UDiskStaging

bool UDiskWidget::Stage(const QString& source, const QString& folder, QString& staged)
{
    // A package left from an earlier try is never what gets installed.
    UDiskStaging::Remove(folder);
    staged = folder + QStringLiteral("/new.uq");
    // A copy that fails says so rather than blaming the package: a full
    // storage would otherwise send the operator looking for a sound package.
    if (!UDiskStaging::Copy(source, folder, QStringLiteral("new.uq"))) {
        QFile::remove(staged);
        ShowMessage(Text("The update package could not be copied: the storage may be full!",
                         "更新包复制失败，存储空间可能已满!"),
                    false);
        return false;
    }
    if (UsbPackage::Verify(staged) != UsbPackage::Valid) {
        QFile::remove(staged);
        ShowMessage(Text("The update package is damaged or incomplete!", "更新包已损坏或不完整!"), false);
        return false;
    }
    return Authentic(staged);
}

bool UDiskWidget::Authentic(const QString& staged)
{
    if (UsbPackage::MayInstall(staged))
        return true;
    QFile::remove(staged);
    ShowMessage(Text("The update package is not authenticated with this panel's download key!",
                     "更新包未通过本触摸屏下载密钥的认证!"),
                false);
    return false;
}

void UDiskWidget::WaitForShutdownMarker()
{
    const QString marker = UDiskPaths::ShutdownMarker();
    QFile touch(marker);
    if (touch.open(QIODevice::WriteOnly | QIODevice::Append))
        touch.close();
    QElapsedTimer waited;
    waited.start();
    while (QFile::exists(marker) && waited.elapsed() < UDiskPaths::ShutdownWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    if (QFile::exists(marker))
        QFile::remove(marker);
}

void UDiskWidget::slotDownloadFile()
{
    // The wait for the counters runs the event loop, where OK can be
    // tapped again: one update at a time.
    if (m_Installing)
        return;
    const QList<QTableWidgetItem*> selected = m_Table->selectedItems();
    if (selected.isEmpty() || selected.first()->row() >= m_Packages.size())
        return;
    const QString source = UDiskPaths::Stick() + QLatin1Char('/') + m_Packages.at(selected.first()->row());
    QString staged;
    if (QFileInfo(Utility::s_ParamPath).isDir()) {
        if (!Stage(source, UDiskPaths::StickStaging(), staged))
            return;
        m_Installing = true;
        QFile::remove(Utility::s_UdiskFilePath);
        WaitForShutdownMarker();
        ProcessRunner::Instance()->StartDetached(UDiskPaths::UpdateScript(), {QStringLiteral("udisk")});
        QMessageBox* wait = ShowMessage(Text("Downloading please wait......", "下载中, 请等待......"), false);
        connect(wait, &QMessageBox::finished, this, [this] {
            m_Installing = false;
            close();
        });
        return;
    }
    if (!Stage(source, UDiskPaths::PanelStaging(), staged))
        return;
    ShowMessage(Text("Download successfully,Do you want to update the project?", "下载成功，是否更新工程？"), true);
}

void UDiskWidget::closeEvent(QCloseEvent* event)
{
    // Starting the update deletes the stick marker, so the host takes the
    // stick for gone and closes this window, even while the update still
    // waits for the counters to be saved: the window only hides then, and
    // goes once the operator has answered the box that asks him to wait.
    if (m_Installing) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void UDiskWidget::slotUpdateAnswered(int button)
{
    if (button != QMessageBox::Yes)
        return;
    QFile::remove(Utility::s_UdiskFilePath);
    ProcessRunner::Instance()->Run(QStringLiteral("sync"), {});
    ProcessRunner::Instance()->StartDetached(UDiskPaths::UpdateScript(), {});
}
