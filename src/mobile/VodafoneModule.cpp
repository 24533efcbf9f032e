/*
 * Puts item types and permissions into words for display. Both functions work from their arguments
 * alone and keep no state.
 */
#include "mobile/VodafoneModule.h"

#include "platform/Literals.h"

namespace VodafoneModule {

QString GetVodafoneDataTypeName(VodafoneItemType type, Wording wording)
{
    const bool english = wording == Wording::English;
    switch (type) {
    case VodafoneItemType::HiddenUrl:
        return english ? u"URL non-display"_s : u"URL非表示"_s;
    case VodafoneItemType::Text:
        return english ? u"Text"_s : u"テキスト"_s;
    case VodafoneItemType::Binary:
        return english ? u"Binary"_s : u"バイナリー"_s;
    case VodafoneItemType::Smd:
        return u"SMD"_s;
    case VodafoneItemType::Smaf:
        return u"SMAF"_s;
    case VodafoneItemType::Png:
        return u"PNG"_s;
    case VodafoneItemType::Jpeg:
        return u"JPEG"_s;
    case VodafoneItemType::Eva:
        return u"EVA"_s;
    }
    // Reached by a number outside the enumeration, which the cast of a payload's type byte can
    // bring: 7 gives "？ (#7)".
    return u"？ (#%1)"_s.arg(static_cast<int>(type));
}

QString SaveAndTransOfDataAndMedia(const VodafoneClass& payload, PermissionKind kind)
{
    const bool whole = kind == PermissionKind::Data;
    const bool canSave = whole ? payload.canSaveAll : payload.canSaveMedia;
    const bool canForward = whole ? payload.canTransAll : payload.canTransMedia;
    // Both halves are stated in every case: with saving denied and forwarding allowed the text is
    // "保存不可・転送可".
    return (canSave ? u"保存可"_s : u"保存不可"_s) + (canForward ? u"・転送可"_s : u"・転送不可"_s);
}

} // namespace VodafoneModule
