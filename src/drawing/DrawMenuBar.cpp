#include "drawing/DrawMenuBar.h"

#include "platform/Literals.h"

namespace drawing {
namespace {

std::vector<MenuItem> fileItems()
{
    return {
        MenuItem::command("FileNew", u"新規QRコード作成"_s, "Ctrl+N"),
        MenuItem::command("FileNewDraw", u"新規画像作成"_s),
        MenuItem::command("FileOpen", u"開く..."_s, "Ctrl+O"),
        MenuItem::command("FileClose", u"閉じる"_s, "Ctrl+W"),
        MenuItem::separator(),
        MenuItem::command("FileSave", u"保存"_s, "Ctrl+S"),
        MenuItem::command("FileSaveAs", u"別名で保存.."_s),
        MenuItem::separator(),
        MenuItem::command("FileExport", u"画像の出力..."_s, "Ctrl+E"),
        MenuItem::command("FileSend", u"メール送信..."_s, "Ctrl+M"),
        MenuItem::separator(),
        MenuItem::command("FilePrefer", u"環境設定..."_s),
        MenuItem::separator(),
        MenuItem::command("FileQuit", u"終了"_s, "Ctrl+Q"),
    };
}

std::vector<MenuItem> editItems()
{
    return {
        MenuItem::command("EditUndo", u"取り消し"_s, "Ctrl+Z"),
        MenuItem::separator(),
        MenuItem::command("EditCut", u"カット"_s, "Ctrl+X"),
        MenuItem::command("EditCopy", u"コピー"_s, "Ctrl+C"),
        MenuItem::command("EditPaste", u"ペースト"_s, "Ctrl+V"),
        MenuItem::command("EditClear", u"消去"_s),
        MenuItem::separator(),
        MenuItem::command("EditSelectAll", u"すべてを選択"_s),
    };
}

std::vector<MenuItem> canvasItems()
{
    return {
        MenuItem::command("CanvasNewRect", u"矩形オブジェクトを追加"_s),
        MenuItem::command("CanvasNewOval", u"楕円オブジェクトを追加"_s),
        MenuItem::command("CanvasNewImage", u"画像オブジェクトを追加..."_s),
        MenuItem::command("CanvasNewText", u"文字オブジェクトを追加"_s),
        MenuItem::separator(),
        MenuItem::command("CanvasBackgroundColor", u"背景色..."_s),
    };
}

std::vector<MenuItem> objectItems()
{
    return {
        MenuItem::command("ObjectOrderToFront", u"最前面へ"_s),
        MenuItem::command("ObjectOrderUp", u"上へ"_s),
        MenuItem::command("ObjectOrderDown", u"下へ"_s),
        MenuItem::command("ObjectOrderToBack", u"最背面へ"_s),
        MenuItem::separator(),
        MenuItem::command("ObjectDelete", u"削除"_s),
        MenuItem::command("AppleAbout", u"QRGlyphwellについて..."_s),
    };
}

} // namespace

std::vector<MenuItem> DrawMenuBar()
{
    return {
        MenuItem::menu("FileMenu", u"ファイル"_s, fileItems()),
        MenuItem::menu("EditMenu", u"編集"_s, editItems()),
        MenuItem::menu("CanvasMenu", u"キャンバス"_s, canvasItems()),
        MenuItem::menu("ObjectMenu", u"オブジェクト"_s, objectItems()),
    };
}

} // namespace drawing
