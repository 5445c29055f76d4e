// Which class types and teachers have nothing to show, by the hours of the teachers' contracts.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

// The words by which the captions of the two levels of a teacher's detail are known.
inline constexpr std::string_view kClassTypeLabel = "Tipo Aula";
inline constexpr std::string_view kEmployeeLabel = "Empregado:";

class ClassTypeHours {
 public:
  explicit ClassTypeHours(const Listing& listing);

  // Whether this is the share outside the class types of a teacher who has neither general hours nor pay in it.
  bool ProfessorSemHoras(const TotalsEmployee& employee);
  // Whether the node's caption is worth printing.
  bool VerificarTipoAula(const TotalsNode& node);

 private:
  bool RangeHasNoHours();
  bool HasNoHours(const TotalsEmployee& teacher, int class_type);

  const Listing& listing_;
  TDataSet hours_;
};
