// Which employees have a dependant who counts for income tax on a day.
#pragma once

// The condition on a dependant D that it counts on :pDataFinal: one of its spans of VDependenteIR holds the day.
inline constexpr const char* kDependantCountsForIncomeTax = R"(
  exists (select 1 from VDependenteIR IR
          where IR.CodigoEmpresa = D.CodigoEmpresa and IR.CodigoFuncContr = D.CodigoFuncContr
            and IR.CodigoDepend = D.CodigoDepend and :pDataFinal between IR.DataInicial and IR.DataFinal))";
