#pragma once

// The whole helper module. Code that needs one subject includes only that one.

#include "helpers/FileHelpers.h"
#include "helpers/Icons.h"
#include "helpers/PictureFitting.h"
#include "helpers/Records.h"
#include "helpers/SetUp.h"
#include "helpers/SettingsFile.h"
#include "helpers/TextConversions.h"
