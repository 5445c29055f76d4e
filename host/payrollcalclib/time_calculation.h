// The time calculation: the punches of the clock, paired and compared with the schedule, day by day, and the time
// events that they give the payroll.
#pragma once

#include "host/baselib/data_module.h"

// Created by its class name, "TnPyxDPPontoApuracao". Its parameters are texts:
//   CodigoEmpresa            The company.
//   CodigoFuncContr          A selection of its contracts; blank for all.
//   DataInicial, DataFinal   The period, "dd/mm/yyyy".
//   Lancar                   "0": the events are answered, not posted. Posting them to a payroll is not done here.
//   Imprimir                 Kept for the caller; it changes nothing.
//
// The days measured are those of the period that lie in a contract's periods on the clock (ControlePontoDet), from its
// hire to its termination. A day's punches (BatidaPonto) pair in time order into entries and exits; an odd one is left
// without its exit and flags the day, which then gives no overtime or absence until its punches are corrected. The
// worked minutes are compared with the schedule's:
//   - on a working day, worked minutes beyond the schedule's are overtime and those short of it absences, unless the
//     difference is 10 minutes or less (CLT art. 58 §1);
//   - every minute worked on a weekly rest, day off, compensated day or holiday is work on a rest day;
//   - a day of leave or vacation, or one without a schedule, gives neither;
//   - the day of a work accident that stopped the worker (AcidTrab.HouveAfast 1) is scheduled up to the accident's
//     time (HoraAfast) only: the rest of it is no absence. The accident is dated by its calendar day: one before the
//     day's first entry, such as on the way to work, leaves none of the day, and one after midnight ends the night
//     shift that runs into it;
//   - night work is each minute worked from 22:00 to 05:00, and after 05:00 in a shift that worked the whole night
//     (CLT art. 73 §5), paid by the reduced night hour of 52 minutes and 30 seconds (CLT art. 73 §1): the period's
//     night minutes give its event 8 reduced minutes for each 7, and only the reduced minutes that are complete
//     (60 clock minutes give 68, 480 give 548).
// Each kind of time goes to the company's event in PontoEvento; a kind that has minutes and no event raises.
class TnPyxDPPontoApuracao : public TnDMPrismParam {
 public:
  // A row for each punch, ordered by company, contract, Data and HoraBatida; a day measured without punches has one
  // row with a null HoraBatida. Columns CodigoEmpresa, CodigoFuncContr, Data, HoraBatida (minutes after the day's
  // midnight). Not active when no day of the period is measured.
  static constexpr char kPunches[] = "CdsBatidaPonto";

  // A row for each day measured: CodigoEmpresa, CodigoFuncContr, Data; He1, Hs1, He2, Hs2, He3, Hs3, the first three
  // entries and exits as times of day in minutes, null where there is none; TipoDia and Situacao, as the
  // pre-calculation's; BatidaImpar, 1 when a punch is left without its pair; and in minutes Previstas (of the
  // schedule), Trabalhadas, Extras, ExtrasRepouso, Noturnas (clock minutes) and Faltas.
  static constexpr char kDays[] = "cdsApuracao";

  // A row for each contract and kind of time that has minutes, ordered by company, contract and event: CodigoEmpresa,
  // CodigoFuncContr, NomeFunc, OrdemNome (the name as the alphabet sorts it, accents and case aside), CodigoEvento,
  // DescrEvento, TipoApuracao (as in PontoEvento), Label (the kind of time) and ReferEvento, the whole minutes that the
  // event receives, reduced ones for night work.
  static constexpr char kEvents[] = "cdsEventos";

 protected:
  using TnDMPrismParam::TnDMPrismParam;
};
