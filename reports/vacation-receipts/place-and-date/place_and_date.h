// The place-and-date line of the vacation receipts and letters: the labels EtqNomeCidade and EtqDataPgto, which a
// layout shows as `{@EtqNomeCidade}{@EtqDataPgto}`.
#pragma once

#include <string_view>

#include "host/reportlib/base_dll.h"
#include "host/rtl/datetime.h"

// The option pImpLocalData.
enum class PlaceAndDate {
  kBlankLines = 0,   // Both are left to fill in by hand.
  kTownAndDate = 1,  // The town, and a date written out.
  kTownOnly = 2,     // The town, and the date by hand.
  kAsLaidOut = -1,   // Any other value: the layout's own captions.
};

// The mode of a text option: "0", "1" and "2"; anything else keeps the layout's captions.
PlaceAndDate PlaceAndDateOf(std::string_view option);

// "5 de julho de 2024".
std::string WrittenDate(TDateTime date);

// Captions the two labels. `date` is used only by kTownAndDate.
void SetPlaceAndDate(const TkolBaseDll& report, PlaceAndDate mode, std::string_view town, TDateTime date = {});
