#pragma once

#include "mobile/ZivoriAddressClass.h"
#include "mobile/ZivoriAppliClass.h"
#include "mobile/ZivoriContentClass.h"
#include "mobile/ZivoriMailClass.h"
#include "mobile/ZivoriPageClass.h"
#include "reader/pages/FieldsPage.h"

// The pages of the carrier payloads that show nothing but fields, a list or a picture: their forms, and what each
// shows of its payload.
namespace reader {

extern const PageForm kContentForm;
extern const PageForm kAddressForm;
extern const PageForm kBookmarkForm;
extern const PageForm kMailForm;
extern const PageForm kAppliForm;

/// The size field tells the picture's size as well, if there is one.
void SetZivoriContent(FieldsPage& page, const ZivoriContentClass& content);
void SetZivoriAddress(FieldsPage& page, const ZivoriAddressClass& entry);
void SetZivoriPage(FieldsPage& page, const ZivoriPageClass& bookmark);
void SetZivoriMail(FieldsPage& page, const ZivoriMailClass& mail);
void SetZivoriApplication(FieldsPage& page, const ZivoriAppliClass& appli);

// The buttons' handlers, which read the fields as the user has edited them.

/// Opens the address of the bookmark page in the browser.
void BookMarkShowURLBB_Action(const FieldsPage& page);
/// Hands the fields of the mail page to the compose window.
void BevelButton5_Action(const FieldsPage& page);

} // namespace reader
