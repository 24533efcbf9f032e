#include "reader/shell/MenuBar1.h"

#include "platform/Literals.h"

namespace reader {

std::vector<MenuItem> MenuBar1()
{
    const std::vector exports{
        MenuItem::command("ExportTextExport", u"テキスト出力..."_s),
        MenuItem::command("ExportContentExport", u"コンテント出力..."_s),
        MenuItem::command("ExportVodafoneExport", u"vodafone専用データ出力..."_s),
    };
    const std::vector file{
        MenuItem::command("FileNew", u"新規"_s, "Ctrl+N"),
        MenuItem::command("FileOpen", u"ファイル選択..."_s, "Ctrl+O"),
        MenuItem::command("FileFolder", u"フォルダ選択..."_s),
        MenuItem::command("FileDisplay", u"画面選択"_s),
        MenuItem::command("FileClose", u"閉じる"_s, "Ctrl+W"),
        MenuItem::separator(),
        MenuItem::command("FileSave", u"保存"_s, "Ctrl+S"),
        MenuItem::command("FileSaveAs", u"別名で保存..."_s),
        MenuItem::menu("Export", u"結果出力"_s, exports),
        MenuItem::separator(),
        MenuItem::command("FileQuit", u"終了"_s, "Ctrl+Q"),
    };
    const std::vector edit{
        MenuItem::command("EditUndo", u"取り消し"_s, "Ctrl+Z"),
        MenuItem::separator(),
        MenuItem::command("EditCut", u"カット"_s, "Ctrl+X"),
        MenuItem::command("EditCopy", u"コピー"_s, "Ctrl+C"),
        MenuItem::command("EditPaste", u"ペースト"_s, "Ctrl+V"),
        MenuItem::command("EditClear", u"消去"_s),
        MenuItem::separator(),
        MenuItem::command("EditSelectAll", u"すべてを選択"_s, "Ctrl+A"),
        MenuItem::separator(),
        MenuItem::command("EditCodeAnalize", u"QRコード画像マニュアル解析..."_s),
        MenuItem::command("AppleAbout", u"Scanmoorについて..."_s),
    };
    return {MenuItem::menu("FileMenu", u"ファイル"_s, file), MenuItem::menu("EditMenu", u"編集"_s, edit)};
}

} // namespace reader
