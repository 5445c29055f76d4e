// A company's social-security rates (table GPS), as they stand on a date.
#pragma once

#include <string_view>

#include "host/rtl/datetime.h"

// The rates of one GPS table of a company in force on the date: the row with the latest DataInicial up to it. Every
// rate reads 0 when the table has no row by then (`found` is false).
class TDadosGPS {
 public:
  // Table 1, which is the company's own unless an establishment, unit or service taker names another.
  TDadosGPS(int company, TDateTime date) : TDadosGPS(company, 1, date) {}
  TDadosGPS(int company, int table, TDateTime date);

  bool found = false;
  TDateTime data_inicial;  // the day from which these rates hold
  int codigo_fpas = 0;
  double perc_parte_emp = 0;   // employer
  double perc_parte_sat = 0;   // work accidents (RAT)
  double perc_acresc_fap = 1;  // the factor that multiplies RAT
  double perc_parte_terc = 0;  // other entities
  double perc_dir_auton = 0;   // on directors and the self-employed
  double perc_ent_financ = 0;  // surcharge on financial institutions
  double percentual = 0;       // the philanthropic exemption, in per cent of the employer's parts
};

// The GPS table that applies to a guide: that of the service taker when it has a guide of its own, else that of the
// unit (of its central unit when the unit is paid in another's guide), else the establishment's; 1 when none names one.
// `other_company` 0 and an empty `unit` leave those out.
int PegarTabelaGPS(int company, int establishment, int other_company, std::string_view unit);

// The employer's share of the payroll, in per cent, in force on the date, by the GPS table of the service taker, unit
// or establishment (PegarTabelaGPS). A size class that bears no employer's share (2, 3, 6, 9) answers 0.
// `with_financial_surcharge` adds the surcharge on financial institutions.
double PegarPercParteEmpresa(int company, int establishment, TDateTime date, int other_company, int size_class,
                             std::string_view unit, bool with_financial_surcharge);
