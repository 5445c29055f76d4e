// The process that puts a contract's accrual periods (PeriodoAquis) where its leaves place them, as after a vacation
// receipt was deleted and its period given its full year again.
#pragma once

#include "host/baselib/data_module.h"

// Created by its class name, "TnPyxDPCorrecaoPerAquisSuspensao". Its parameters are integers:
//   pCodigoEmpresa, pCodigoFuncContr   The contract.
//
// Each period runs a year from its start, and:
//   - unpaid leave (situation 8) suspends it: the days of that leave within it, counted up to today for a leave that
//     runs on, push its end out by as many days;
//   - more than 30 days of paid leave, or more than six months of sick pay or of a work accident after the days that
//     the employer pays, lose it (art. 133): it ends on the last day of the leave in which that happened, and the next
//     period starts on the return. Only the days up to today count. While that leave runs on, the period keeps its
//     year and no later one is placed.
// A period that has a receipt, or that is taken or settled, keeps its start; it keeps its end too, unless its leaves
// move it, and then only while it is open. Every other period starts on the day after the one before, and is deleted
// when that day is a later period's start. When the last period ends before today and before the contract's end, the
// periods that follow are added, open. A period that moves gets its payment deadline again, and its vacation plans
// (ProgFerias) follow its start; one that its leaves lost and that has no receipt is marked lost (5).
class TnPyxDPCorrecaoPerAquisSuspensao : public TnDMPrismParam {
 protected:
  using TnDMPrismParam::TnDMPrismParam;
};
