// The listings of the social-security contributions paid by booklet: one line for each month (section 8), and for
// each person the five sums of their months (section 9), written when the next row is another person's. The employees'
// listing also totals each company (sections 9 and 10). The main query comes in the order of company and person.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/reportlib/base_dll.h"

struct BookletListing {
  // The columns that tell a person apart, outermost first, and the one with the name.
  std::vector<std::string> person_keys;
  std::string name_column;
  // "Total Func: " and how many characters of the name follow it, into `caption_field`.
  std::string caption_prefix;
  int name_characters = 0;
  std::string caption_field;
  // The fields of the five sums: remuneration, contribution salary, contribution, deduction and amount due.
  std::array<std::string, 5> sum_fields;
  // With one, also the company's totals; true ends the page after each of them.
  std::string company_key;
  bool page_per_company = false;
  // Whether the user may stop the listing.
  bool cancellable = false;
};

// Prints the listing of the report's main query.
void PrintBookletListing(const TkolBaseDll& report, const BookletListing& listing);
