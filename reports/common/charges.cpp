/*
 * Turns the fields of a detail row into a vacation period and into the text of a pension's rate.
 */
#include "reports/common/charges.h"

TControleFerias VacationOf(const TDataSet& charge) {
  TControleFerias vacation{.DataInicialFerias = charge["DataInicialFerias"].AsDateTime(),
                           .DataFinalFerias = charge["DataFinalFerias"].AsDateTime(),
                           .DiasFerias = charge["DiasFerias"].AsFloat()};
  // FindField lets a statement leave these columns out; the vacation then keeps its defaults for
  // them.
  if (const TField sold_from = charge.FindField("DataAbono")) vacation.DataAbono = sold_from.AsDateTime();
  if (const TField sold = charge.FindField("DiasAbono")) vacation.DiasAbono = sold.AsFloat();
  return vacation;
}

std::string PensionRateText(const TDataSet& pension) {
  constexpr int kByPercentage = 1;
  return pension["TipoPgto"].AsInteger() == kByPercentage ? pension["PercValor"].AsString() + "%" : "Vlr fixo";
}
