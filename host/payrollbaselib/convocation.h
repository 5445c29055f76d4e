// The calls to work of intermittent contracts, and the monthly payroll that goes with them.
#pragma once

#include "host/rtl/datetime.h"

struct TnDatasConvocacao {
  TDateTime inicial;
  TDateTime final;
};

// The first and the last day of a call; zero dates for an unknown one.
TnDatasConvocacao PegarDatasConvocacao(int company, int convocation);

// The company's monthly period of that competence; 0 when it has none.
int ObterCodigoPerCalculoTipoNormal(int company, TDateTime compet);
