#include "helpers/LumoLocalizeModule.h"
#include "helpers/TextConversions.h"
#include "support/Test.h"

using namespace NivUtil;
using test::hex;

TEST(TextConversions, TurnOverlineAndWaveDashIntoTheTildeAndKeepLineEnds)
{
    EXPECT_EQ(NivSJisToUTF8(hex("7E 82A0 0D0A 8160 837E")), u"~あ\r\n〜ミ"_s);
    EXPECT_EQ(NivUTF8ToSJIS(u"A〜B\r\n"), hex("41 7E 42 0D0A"));
    EXPECT_EQ(NivUTF8ToSJIS(u"A〜B", true), hex("41 8160 42"));
    EXPECT_EQ(NivUTF8ToSJIS(u"＝`"), hex("8181 60")) << "the bytes of a wave dash, but across two characters";
    EXPECT_EQ(NivUTF8ToISO2022JP(u"A〜\r\n"), hex("41 1B2442 2141 1B2842 0D0A"));
}

TEST(LocalizedText, IsLookedUpUnderItsOwnerAndNameAndDefaultsToItsWording)
{
    LOCALIZED_TEXT(CodingWindow, kTb_Free, "フリー");
    EXPECT_EQ(kTb_Free.key.toString(), u"CodingWindow.kTb_Free"_s);
    EXPECT_EQ(kTb_Free(), u"フリー"_s);
    EXPECT_EQ(LumoLocalizeModule::kMenu_File.key.toString(), u"LumoLocalizeModule.kMenu_File"_s);
    EXPECT_EQ(LumoLocalizeModule::kCap_AutoRefresh(u"xx"_s), u"Auto\rRefresh"_s);
}
