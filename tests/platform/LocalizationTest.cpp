/*
 * Checks the order in which Localization looks for a text, with small JSON files in a scratch
 * folder: a damaged file or an unknown key must lead to the given text, not to a failure.
 */
#include "platform/Localization.h"

#include "support/Scratch.h"
#include "support/Test.h"

#include <QLocale>

TEST(Localization, FallsBackFromRegionToLanguageToTheGivenText)
{
    const test::ScratchFolder folder;
    folder.write(u"pt.json"_s, R"({"W.kSave": "Guardar", "W.kNew": "Novo"})"_ba);
    folder.write(u"pt-BR.json"_s, R"({"W.kSave": "Salvar"})"_ba);
    folder.write(u"ja.json"_s, "damaged"_ba);
    Localization localization(folder.path());

    EXPECT_EQ(localization.text(u"W.kSave"_s, u"Save"_s, u"pt"_s), u"Guardar"_s);
    EXPECT_EQ(localization.text(u"W.kSave"_s, u"Save"_s, u"ja"_s), u"Save"_s);
    QLocale::setDefault(QLocale(u"pt_BR"_s));
    EXPECT_EQ(localization.text(u"W.kSave"_s, u"Save"_s, {}), u"Salvar"_s);
    // The file for pt-BR lacks this key, so the text comes from pt.json.
    EXPECT_EQ(localization.text(u"W.kNew"_s, u"New"_s, {}), u"Novo"_s);
    EXPECT_EQ(localization.text(u"V.kSave"_s, u"Save"_s, {}), u"Save"_s);
    // The default locale belongs to the whole process and would otherwise reach later tests.
    QLocale::setDefault(QLocale::system());
}
