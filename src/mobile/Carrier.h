#pragma once

/// The phones that a payload is made for. The numbers are stored in documents and are the rows of the carrier popup.
enum class Carrier {
    DoCoMo = 0,
    Vodafone = 1,
    Au = 2,
    Mix = 3, ///< The au form and the DoCoMo form in one payload.
};
