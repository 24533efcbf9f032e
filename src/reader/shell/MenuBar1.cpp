/*
 * Builds the menus of a decode window as plain data, without any actions. The first argument of a
 * command is the id that ties it to its action: App registers FileNew, FileOpen, FileFolder,
 * FileDisplay and AppleAbout under the same ids, so a changed id must change in both places.
 */
#include "reader/shell/MenuBar1.h"

#include "controls/EditFields.h"
#include "platform/Literals.h"

namespace reader {

std::vector<MenuItem> MenuBar1()
{
    // Made first, because the file menu below takes this list as its submenu.
    const std::vector exports{
        MenuItem::command("ExportTextExport", u"テキスト出力..."_s, {}, u'T'),
        MenuItem::command("ExportContentExport", u"コンテント出力..."_s, {}, u'C'),
        MenuItem::command("ExportVodafoneExport", u"vodafone専用データ出力..."_s, {}, u'V'),
    };
    const std::vector file{
        MenuItem::command("FileNew", u"新規"_s, "Ctrl+N", u'N'),
        MenuItem::command("FileOpen", u"ファイル選択..."_s, "Ctrl+O", u'O'),
        MenuItem::command("FileFolder", u"フォルダ選択..."_s, {}, u'F'),
        MenuItem::command("FileDisplay", u"画面選択"_s, {}, u'D'),
        MenuItem::command("FileClose", u"閉じる"_s, "Ctrl+W", u'C'),
        MenuItem::separator(),
        MenuItem::command("FileSave", u"保存"_s, "Ctrl+S", u'S'),
        MenuItem::command("FileSaveAs", u"別名で保存..."_s, {}, u'A'),
        MenuItem::menu("Export", u"結果出力"_s, exports, u'E'),
        MenuItem::separator(),
        MenuItem::command("FileQuit", u"終了"_s, "Ctrl+Q", u'Q'),
    };
    // Starts from the shared edit entries and is extended here, so unlike the other lists it is
    // not const.
    std::vector edit = controls::editItems(controls::japaneseEditTexts());
    edit.push_back(MenuItem::separator());
    edit.push_back(MenuItem::command("EditCodeAnalize", u"QRコード画像マニュアル解析..."_s, {}, u'M'));
    edit.push_back(MenuItem::command("AppleAbout", u"Scanmoorについて..."_s, {}, u'B'));
    return {MenuItem::menu("FileMenu", u"ファイル"_s, file, u'F'), MenuItem::menu("EditMenu", u"編集"_s, edit, u'E')};
}

} // namespace reader
