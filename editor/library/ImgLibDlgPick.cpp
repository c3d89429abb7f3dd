// What the picture library window hands back on OK, by mode, and its help.
#include "ImgLibDlg.h"

#include "EditorGlobals.h"
#include "HelpLauncher.h"
#include "ImgGroup.h"
#include "ImgItem.h"
#include "StcCusImgLib.h"
#include "StcImgList.h"
#include "UiService.h"
#include "Utility.h"

#include <QFileInfo>

// Fills the caller's list from the current group by mode and closes the window; in modes 1 and 3
// an unusable selection only warns and leaves the window open. Mode 0, or no list to fill, just
// closes. The list is cleared only once the result is certain, so after a warning it still holds
// the caller's old pictures.
void ImgLibDlg::btnOKClicked()
{
    if (mode == 0 || !selection) {
        accept();
        return;
    }
    // The row selection plays no part here; with no current group the caller gets an empty list.
    if (mode == 2) {
        selection->paths.clear();
        selection->svgFlags.clear();
        if (curGroup) {
            for (const ImgItem* state : qAsConst(curGroup->states)) {
                selection->paths.append(state->imgPath);
                selection->svgFlags.append(state->isSvg);
            }
        }
        accept();
        return;
    }

    const QString noPicture = mode == 1 ? tr("请选择一张图片！") : tr("请至少选择一张图片！");
    QList<quint16> rows = GetSelectedRows();
    if (!curGroup) {
        UiService::Warning(this, tr("警告"), noPicture);
        return;
    }
    // With 4 states the add row is row 4, so it is dropped here and a selection of that row alone
    // counts as none.
    const int count = curGroup->states.size();
    // the add row of a custom library, and anything past the states
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](quint16 row) { return row >= count; }),
               rows.end());
    if (rows.isEmpty()) {
        UiService::Warning(this, tr("警告"), noPicture);
        return;
    }

    if (mode == 3) {
        selection->paths.clear();
        selection->svgFlags.clear();
        for (quint16 row : qAsConst(rows)) {
            selection->paths.append(curGroup->states.at(row)->imgPath);
            selection->svgFlags.append(curGroup->states.at(row)->isSvg);
        }
        accept();
        return;
    }

    // Rows run from highest to lowest, so with several selected the lowest one is handed back.
    const ImgItem* state = curGroup->states.at(rows.last());
    QString path = state->imgPath;
    const bool svg = state->isSvg;
    // Blank states and built-in pictures are handed on by path, as is every picture when there is
    // no project picture folder.
    if (LibKind() == CusLib && !path.isEmpty() && !path.startsWith(':') && !g_CustomlibDir.isEmpty()) {
        // the object gets the project's own copy, made once per picture
        Utility::PicCopyOutcome outcome = Utility::PicCopyFailed;
        const QString copy = Utility::CopyPicOnce(path, g_CustomlibDir, QStringLiteral("CustomPic"),
                                                  &prjLib->prjCusPics, &outcome);
        // the name is taken even when the copy fails
        if (outcome != Utility::PicReused)
            prjLib->prjCusPics.append(QFileInfo(copy).completeBaseName());
        path = copy;
    }
    selection->paths.clear();
    selection->svgFlags.clear();
    selection->paths.append(path);
    selection->svgFlags.append(svg);
    accept();
}

void ImgLibDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic("Configuration/ImageLib.htm", this);
}
