/*
 * Describes the menus of a drawing window as plain data, without any behaviour. The first argument
 * of a command is the name under which DrawWindow::AddMenuHandlers attaches an action, so a name
 * changed here must change there too. That method adds nothing for FileNew, FileOpen or FileQuit;
 * the window hands its menu bar the program's commands along with this list.
 */
#include "drawing/DrawMenuBar.h"

#include "controls/EditFields.h"
#include "platform/Literals.h"

namespace drawing {
namespace {

std::vector<MenuItem> fileItems()
{
    return {
        MenuItem::command("FileNew", u"新規QRコード作成"_s, "Ctrl+N", u'N'),
        MenuItem::command("FileNewDraw", u"新規画像作成"_s, {}, u'D'),
        MenuItem::command("FileOpen", u"開く..."_s, "Ctrl+O", u'O'),
        MenuItem::command("FileClose", u"閉じる"_s, "Ctrl+W", u'C'),
        MenuItem::separator(),
        MenuItem::command("FileSave", u"保存"_s, "Ctrl+S", u'S'),
        MenuItem::command("FileSaveAs", u"別名で保存.."_s, {}, u'A'),
        MenuItem::separator(),
        MenuItem::command("FileExport", u"画像の出力..."_s, "Ctrl+E", u'E'),
        MenuItem::command("FileSend", u"メール送信..."_s, "Ctrl+M", u'M'),
        MenuItem::separator(),
        MenuItem::command("FilePrefer", u"環境設定..."_s, {}, u'P'),
        MenuItem::separator(),
        MenuItem::command("FileQuit", u"終了"_s, "Ctrl+Q", u'Q'),
    };
}

std::vector<MenuItem> editItems()
{
    // The items come from the shared edit menu. DrawWindow attaches to EditUndo and EditCopy among
    // them, and the flag has to be cleared before the items are built.
    controls::EditTexts texts = controls::japaneseEditTexts();
    texts.selectAllShortcut = false;
    return controls::editItems(texts);
}

std::vector<MenuItem> canvasItems()
{
    return {
        MenuItem::command("CanvasNewRect", u"矩形オブジェクトを追加"_s, {}, u'R'),
        MenuItem::command("CanvasNewOval", u"楕円オブジェクトを追加"_s, {}, u'O'),
        MenuItem::command("CanvasNewImage", u"画像オブジェクトを追加..."_s, {}, u'I'),
        MenuItem::command("CanvasNewText", u"文字オブジェクトを追加"_s, {}, u'T'),
        MenuItem::separator(),
        MenuItem::command("CanvasBackgroundColor", u"背景色..."_s, {}, u'B'),
    };
}

std::vector<MenuItem> objectItems()
{
    // The key letters differ within each menu. Here D belongs to the delete command, and down has
    // W.
    return {
        MenuItem::command("ObjectOrderToFront", u"最前面へ"_s, {}, u'F'),
        MenuItem::command("ObjectOrderUp", u"上へ"_s, {}, u'U'),
        MenuItem::command("ObjectOrderDown", u"下へ"_s, {}, u'W'),
        MenuItem::command("ObjectOrderToBack", u"最背面へ"_s, {}, u'K'),
        MenuItem::separator(),
        MenuItem::command("ObjectDelete", u"削除"_s, {}, u'D'),
        MenuItem::command("AppleAbout", u"QRGlyphwellについて..."_s, {}, u'B'),
    };
}

} // namespace

std::vector<MenuItem> DrawMenuBar()
{
    // The tool buttons of the window have key letters too, which must stay clear of F, E, C and O.
    return {
        MenuItem::menu("FileMenu", u"ファイル"_s, fileItems(), u'F'),
        MenuItem::menu("EditMenu", u"編集"_s, editItems(), u'E'),
        MenuItem::menu("CanvasMenu", u"キャンバス"_s, canvasItems(), u'C'),
        MenuItem::menu("ObjectMenu", u"オブジェクト"_s, objectItems(), u'O'),
    };
}

} // namespace drawing
