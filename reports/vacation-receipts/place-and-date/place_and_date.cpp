/*
 * Turns an option's text into a mode, then captions the town and date labels by that mode, with
 * ruled blanks where a value is to be written by hand.
 */
#include "reports/vacation-receipts/place-and-date/place_and_date.h"

#include "host/rtl/text.h"

namespace {

constexpr char kTownLabel[] = "EtqNomeCidade";
constexpr char kDateLabel[] = "EtqDataPgto";
constexpr char kBlankTown[] = "____________________________";
// Only the line of a blank town ends in a blank.
constexpr char kBlankDateAfterBlankTown[] = " ,____/____/_______. ";
constexpr char kBlankDate[] = " ,____/____/_______.";

}  // namespace

// Text that matches no case, blank included, selects the mode that changes nothing.
PlaceAndDate PlaceAndDateOf(std::string_view option) {
  if (option == "0") return PlaceAndDate::kBlankLines;
  if (option == "1") return PlaceAndDate::kTownAndDate;
  if (option == "2") return PlaceAndDate::kTownOnly;
  return PlaceAndDate::kAsLaidOut;
}

// The inner quotes make "de" literal; otherwise its d would be read as the day.
std::string WrittenDate(TDateTime date) { return FormatDateTime(R"(d " de " mmmm " de " yyyy)", date); }

void SetPlaceAndDate(const TkolBaseDll& report, PlaceAndDate mode, std::string_view town, TDateTime date) {
  switch (mode) {
    // The town and date passed in are ignored here.
    case PlaceAndDate::kBlankLines:
      report.RepObjCaption(kTownLabel, kBlankTown);
      report.RepObjCaption(kDateLabel, kBlankDateAfterBlankTown);
      break;
    case PlaceAndDate::kTownAndDate:
      report.RepObjCaption(kTownLabel, town);
      report.RepObjCaption(kDateLabel, ", " + WrittenDate(date));
      break;
    case PlaceAndDate::kTownOnly:
      report.RepObjCaption(kTownLabel, town);
      report.RepObjCaption(kDateLabel, kBlankDate);
      break;
    // Both labels keep the captions they already have.
    case PlaceAndDate::kAsLaidOut: break;
  }
}
