#include "reports/common/charges.h"

TControleFerias VacationOf(const TDataSet& charge) {
  return {.DataInicialFerias = charge["DataInicialFerias"].AsDateTime(),
          .DataFinalFerias = charge["DataFinalFerias"].AsDateTime(),
          .DiasFerias = charge["DiasFerias"].AsFloat()};
}

std::string PensionRateText(const TDataSet& pension) {
  constexpr int kByPercentage = 1;
  return pension["TipoPgto"].AsInteger() == kByPercentage ? pension["PercValor"].AsString() + "%" : "Vlr fixo";
}
