/*
 * Checks that a localized text's key joins owner and name with a dot, and that the language xx
 * gets the default wording.
 */
#include "helpers/LumoLocalizeModule.h"
#include "support/Test.h"

TEST(LocalizedText, IsLookedUpUnderItsOwnerAndNameAndDefaultsToItsWording)
{
    LOCALIZED_TEXT(CodingWindow, kTb_Free, "フリー");
    EXPECT_EQ(kTb_Free.key.toString(), u"CodingWindow.kTb_Free"_s);
    EXPECT_EQ(kTb_Free(), u"フリー"_s);
    EXPECT_EQ(LumoLocalizeModule::kMenu_File.key.toString(), u"LumoLocalizeModule.kMenu_File"_s);
    EXPECT_EQ(LumoLocalizeModule::kCap_AutoRefresh(u"xx"_s), u"Auto\rRefresh"_s);
}
