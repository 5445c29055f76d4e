// The inquiries into what the host's vacation or 13th-salary calculation has just computed, printed from the three
// datasets that it hands over in pCurFunc, pCurEventos and pCurEvMed: each employee with the net value, each calculated
// event, and under an averaged event the months of every base event that fed it. event-inquiry.toml has the sections.
#pragma once

#include "host/host.h"

enum class InquiryKind { kVacation, kThirteenth };

// Raises, before printing anything, when a dataset was not handed over.
void PrintEventInquiry(const TkolBaseDll& report, InquiryKind kind);
