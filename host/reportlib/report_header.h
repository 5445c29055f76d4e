// The employer's heading of a document: its name, registration and address, printed under the page header.
//
//   TnCabecalhoRelatorio heading(Report(), RepParam("pCodigoEstab"));
//   const THook hook = Report().OnAfterSection.Hook([&](int section) {
//     if (section == kPageHeaderSection) heading.ImpressaoCabecalho();
//   });
//   for (auto& row : DataSet().Rows()) { heading.Executar(row["CodigoEmpresa"].AsInteger()); RepPrintSection(8); }
//
// The definition includes `report-header`, which declares the section that it prints.
#pragma once

#include <string>
#include <string_view>

class TkolReport;

// The section of `report-header`.
inline constexpr int kReportHeaderSection = 90;

class TnCabecalhoRelatorio {
 public:
  // `establishments` is the user's selection of establishments: a single code heads the pages with that one, anything
  // else with the company's head office, its lowest code.
  TnCabecalhoRelatorio(TkolReport& report, std::string_view establishments);

  // Chooses the company of the pages that follow.
  void Executar(int company);
  // Prints the heading of that company; nothing before Executar.
  void ImpressaoCabecalho();

 private:
  TkolReport& report_;
  int establishment_;  // 0 for the head office.
  int company_ = 0;
};
