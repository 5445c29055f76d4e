// The levels of the summary, their headers and totals, and the guide's block under each company's kind of calculation.
#include "host/payrollbaselib/calculation_types.h"
#include "host/payrollbaselib/dictionary.h"
#include "reports/contributions/rptInssStatementSummary/inss_statement_summary.h"

namespace inss_statement_summary {

namespace {

constexpr char kAmountFormat[] = "#,##0.00";
constexpr int kPeriodGroupingCalculation = 9;
constexpr int kEmployeesCategoryGroup = 100;
constexpr int kCollectedWithTermination = 2;
constexpr int kListDebitsApart = 2;
// Compared with the amount after compensation, not with the gross amount of the guide.
constexpr double kLeastGuide = 10.00;

// Positions of the summed columns.
enum Total {
  // The positions tie three places together: the order of kSummedColumns, the order in which the
  // totals are registered, and the numbers of the printed values. Position 0 goes to R1 and
  // position 13 to R14, while the last column is printed apart as R18, so a column cannot be
  // inserted or moved here alone.
  kBaseInssEmp,
  kBaseInssFunc,
  kValorInss,
  kAPIInssNormal,
  kBaseInss13emp,
  kValorInss13,
  kDecTercAPI,
  kDecTercProp,
  kRatFap,
  kSalFamilia,
  kAuxilioMaternidade,
  kInssParteTerc,
  kInssParteEmp,
  kInssEntFinanc,
  kBaseInssCVA,
  kTotals
};
// Must follow the order of the enumeration above, because totals are later read by those
// positions.
constexpr const char* kSummedColumns[kTotals] = {
    "BaseInssEmp",        "BaseInssFunc",  "ValorInss",    "APIInssNormal", "BaseInss13emp",
    "ValorInss13",        "DecTercAPI",    "DecTercProp",  "RatFap",        "SalFamilia",
    "AuxilioMaternidade", "InssParteTerc", "InssParteEmp", "InssEntFinanc", "BaseInssCVA"};

constexpr const char* kHighlightedLabels[] = {"EtiqValorINSS",    "EtiqValor13INSS",    "EtiqRatFap",
                                              "EtiqSalFamilia",   "EtiqAuxMaternidade", "EtiqParteTerceiro",
                                              "EtiqParteEmpresa", "EtiqEntidadeFinanc"};

constexpr char kGroupedCategoryCaption[] = "Categoria Agrupado";
constexpr char kWorksGroupCaption[] = "Grupo Obra";
constexpr char kOwnGuideCaption[] = "POSSUIGPS";
// Depths in the order in which the breaks are added. Levels 3 and 4 have these meanings when the
// statement is broken by other company, with the branch at level 2; under another break the same
// depths belong to other fields.
constexpr int kCompanyLevel = 0;
constexpr int kCalculationTypeLevel = 1;
constexpr int kOwnGuideLevel = 3;
constexpr int kOtherCompanyLevel = 4;

std::string Amount(double value) { return FormatFloat(kAmountFormat, value); }

// Whether `caption`, not empty, is contained in `text`, ignoring case.
bool ContainedIn(std::string_view caption, std::string_view text) {
  // Some breaks are added with an empty caption. Without the first test such a caption would
  // match, since an empty text is found in every text.
  return !caption.empty() && UpperCase(text).find(UpperCase(caption)) != std::string::npos;
}

}  // namespace

std::string TrptInssStatementSummary::TextoTipoCalculo() const {
  const TDataSet& row = DataSet();
  return "Tipo Cálculo: " + row["CodigoTipoCalc"].AsString() + " - " + row["DescrTipoCalc"].AsString();
}

// Builds the breaks and the sort index side by side. A field added as a break must enter the index
// at the same place, or rows of one group would not lie together and its total would be printed in
// pieces.
void TrptInssStatementSummary::ConfigurarQuebras() {
  TDataSet& rows = DataSet();
  Quebra.emplace();
  Quebra->OnCabecalhoQuebra = [this](const std::string& text) { DoCabecalhoQuebra(text); };
  Quebra->OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int) {
    DoTotalQuebra(caption, ends_page, totals);
  };
  // Registered in the order of the enumeration, which is how the totals are read when a break
  // closes.
  for (const char* column : kSummedColumns) Quebra->AddTotalizador(rows[column]);

  // Wraps a text so that it is built when the break asks for it, from the row current at that
  // time, and not now.
  const auto text = [&rows](auto make) { return [&rows, make] { return make(rows); }; };
  std::string index = "CODIGOEMPRESA;CODIGOTIPOCALC";
  Quebra->AddQuebra("", rows["CodigoEmpresa"]);
  Quebra->AddQuebra("Empresa/ Tipo Cálculo", rows["CodigoTipoCalc"]);
  const int breaks = static_cast<int>(FQuebra);
  // Break options 0, 5 and 6 leave out the branch level, both in the index and in the breaks.
  if (breaks != 5 && breaks != 6 && breaks != 0) {
    index += ";CODIGOESTAB";
    Quebra->AddQuebra("Filial", rows["CodigoEstab"], text([](const TDataSet& row) {
                        return "Filial: " + row["CodigoEstab"].AsString() + " - " + row["NomeEstab"].AsString();
                      }));
  }
  if (FQuebra == TnQuebras::tnqOutraEmpresa) {
    index += ";PossuiGPS;CODIGOOUTEMP";
    Quebra->AddQuebra(kOwnGuideCaption, rows["PossuiGPS"]);
    Quebra->AddQuebra("Outra Empresa", rows["CodigoOutEmp"], text([](const TDataSet& row) -> std::string {
                        // An empty text suppresses the header, so rows without another company do
                        // not get one.
                        if (row["CodigoOutEmp"].AsInteger() <= 0) return "";
                        return "Outra Empresa: " + row["CodigoOutEmp"].AsString() + " - " +
                               row["NomeOutraEmpresa"].AsString();
                      }));
  }
  if (FQuebra == TnQuebras::tnqOrganograma) {
    index += ";CLASSIFORGAN_1";
    Quebra->AddQuebra("Organograma", rows["ClassiForgan_1"], text([](const TDataSet& row) {
                        return "Organograma: " + row["ClassiForgan_1"].AsString() + " - " +
                               row["DescrOrgan"].AsString();
                      }));
  }
  if (FQuebra == TnQuebras::TnqCategoriaeSocial) {
    index += ";GrupoObra;CategoriaeSocialAgrupado;CATEGESOCIAL";
    Quebra->AddQuebra(kWorksGroupCaption, rows["GrupoObra"], text([](const TDataSet& row) -> std::string {
                        // Rows outside a works group get no header; the total of this level is
                        // held back by a similar test on the group.
                        if (row["CodigoOutEmp"].AsInteger() <= 0 || row["GrupoObra"].AsInteger() <= 0) return "";
                        return "Obra :" + row["CodigoOutEmp"].AsString() + " - " + row["NomeOutraEmpresa"].AsString() +
                               " Inscr. Federal " + row["Inscrfederal_OutraEmp"].AsString();
                      }));
    Quebra->AddQuebra(
        kGroupedCategoryCaption, rows["CategoriaeSocialAgrupado"], text([](const TDataSet& row) {
          return std::string("  Categoria: ") +
                 (row["CategoriaeSocialAgrupado"].AsInteger() == kEmployeesCategoryGroup ? "Empregado" : "Contr. Ind.");
        }));
    // The indent is worked out when the header is printed, with two blanks for each level, so
    // level 4 starts after eight.
    Quebra->AddQuebra("Categoria eSocial", rows["Categesocial"], [this, &rows] {
      return std::string(2 * Quebra->NivelAtual(), ' ') +
             "Categoria eSocial: " + PegarNomeValores("CATEGESOCIAL", rows["Categesocial"].AsInteger());
    });
  } else {
    index += ";CODIGOTIPOCONTR";
    Quebra->AddQuebra("Tipo Contrato", rows["Codigotipocontr"],
                      text([](const TDataSet& row) { return "Tipo Contrato: " + row["DescrTipoContr"].AsString(); }));
  }
  // This kind of calculation gathers several months, so its rows are split once more by
  // competence.
  if (FCodigoTipoCalc == kPeriodGroupingCalculation) {
    index += ";COMPET";
    Quebra->AddQuebra("Competência", rows["Compet"], text([](const TDataSet& row) {
                        return "Competência: " + FormatDateTime("mm/yyyy", row["Compet"].AsDateTime());
                      }));
  }
  // Runs a query to decide whether the extra level is needed at all; when it is not, neither the
  // index nor the breaks mention the field.
  if (ExisteDecimoTerceiroForaDezembro()) {
    index += ";INSSRecolhidoNoMes";
    Quebra->AddQuebra("", rows["INSSRecolhidoNoMes"], text([](const TDataSet& row) -> std::string {
                        if (row["INSSRecolhidoNoMes"].AsInteger() != kCollectedWithTermination) return "";
                        return "Funcionários com 13° Salário Integral, calculado fora da competência de Dezembro, com "
                               "Recolhimento na "
                               "GPS da Competência da Rescisão";
                      }));
  }
  // The order chosen by the user comes last, so it sorts employees inside the innermost group and
  // does not disturb the breaks.
  index += FOrdenar == 0 ? ";CodigoFuncContr" : ";NOMEFUNC";
  rows.SetIndexFieldNames(index);
  const char* page_column = nullptr;
  switch (FQuebraPagina) {
    // Breaking by company uses the calculation type as the page field; the company level ends its
    // page by itself when its total is reached.
    case TnQuebras::tnqEmpresa: page_column = "CodigoTipoCalc"; break;
    case TnQuebras::tnqFilial: page_column = "CodigoEstab"; break;
    case TnQuebras::tnqOutraEmpresa: page_column = "CodigoOutEmp"; break;
    case TnQuebras::tnqOrganograma: page_column = "ClassiForgan_1"; break;
    case TnQuebras::tnqTipoContrado: page_column = "Codigotipocontr"; break;
    case TnQuebras::TnqCategoriaeSocial: page_column = "Categesocial"; break;
    // Other options leave the column null, and then no page field is set.
    default: break;
  }
  if (page_column != nullptr) Quebra->SetFieldQuebraPagina(rows[page_column]);
}

void TrptInssStatementSummary::DoCabecalhoQuebra(const std::string& text) {
  // A blank text is how a break says that it wants no header.
  if (Trim(text).empty()) return;
  SetValues("R0", text);
  // The page end is marked before the header is printed, so the header moves to the next page when
  // there is no room for it.
  if (!EngineCanPrintSection({{kBreakHeader, 2}})) SetCSLIsPageEnd(true);
  ImprimirSecaoNaPagina(kBreakHeader);
}

void TrptInssStatementSummary::DoTotalQuebra(const std::string& caption, bool ends_page, const TnTotais& totals) {
  const int level = Quebra->NivelAtual();
  // The company level prints no total line and no guide; it just ends the page.
  if (level == kCompanyLevel) {
    SetCSLIsPageEnd(true);
    return;
  }
  const TDataSet& row = DataSet();
  // The grouped category would otherwise show the break's technical caption. Group 100 becomes
  // "Empregado" and other values "Contr. Ind.", as in the header.
  const std::string shown_caption =
      ContainedIn(caption, kGroupedCategoryCaption)
          ? std::string("  Categoria: ") +
                (row["CategoriaeSocialAgrupado"].AsInteger() == kEmployeesCategoryGroup ? "Empregado" : "Contr. Ind.")
          : caption;
  for (const char* label : kHighlightedLabels) LabelByName(label).SetFontStyle({.bold = true});
  // Fills R1 to R14 from positions 0 to 13.
  for (int total = 0; total < kBaseInssCVA; ++total) SetValues("R" + std::to_string(total + 1), Amount(totals[total]));
  SetValues("R18", Amount(totals[kBaseInssCVA]));
  // When the line does not fit, the page is closed and the headers are printed again, so the total
  // does not stand without its context on the new page.
  if (!EngineCanPrintSection({{kEmployeeLine, 2}})) {
    ImprimirSeparador();
    SetCSLIsPageEnd(true);
    Quebra->PrintCabecalho();
  }
  // After the headers, which print their texts through the same value.
  SetValues("R0", std::string(2 * level, ' ') + "Total " + shown_caption);
  const bool own_guide_level = caption == kOwnGuideCaption;
  // The level that separates takers by having their own guide exists for the grouping and the
  // guide block, so it gets no total line. A works total needs a group number above 0.
  bool prints_line = !own_guide_level;
  if (ContainedIn(caption, kWorksGroupCaption)) prints_line = row["GrupoObra"].AsInteger() > 0;
  if (prints_line) {
    ImprimirSecaoNaPagina(kBreakTotal);
    ImprimirSeparador();
  }
  const bool own_guide = row["PossuiGPS"].AsString() == "1";
  // A guide is printed for the whole calculation type. When broken by other company, it is also
  // printed for a taker with its own guide, and once for all the takers without one, at the level
  // above.
  const bool guide_block = level == kCalculationTypeLevel ||
                           (FQuebra == TnQuebras::tnqOutraEmpresa &&
                            ((level == kOtherCompanyLevel && own_guide) || (own_guide_level && !own_guide)));
  if (guide_block) {
    // Adds the insured, employer, RAT and third-party parts and takes off the benefits paid. With
    // 1000, 200, 30 and 58 and a family allowance of 20 the guide comes to 1268.
    double amount = totals[kValorInss] + totals[kValorInss13] + totals[kRatFap] + totals[kInssParteTerc] +
                    totals[kInssEntFinanc] + totals[kInssParteEmp] - totals[kSalFamilia] - totals[kAuxilioMaternidade];
    // Benefits do not reduce the third-party part: if they were 1400 in that example, the sum
    // would be -112 and the guide would keep 58. A result of exactly 0 stays 0.
    if (amount < 0) amount = totals[kInssParteTerc];
    const bool grouped = own_guide_level && !own_guide;
    // Set in both cases, so the word does not remain from a grouped guide printed earlier.
    SetValues("pGPS", grouped ? " Agrupada" : "");
    ImprimirResumoGPS(amount, grouped);
  }
  if (ends_page) RepEndOfPage(true);
}

void TrptInssStatementSummary::ImprimirResumoGPS(double amount, bool grouped_takers) {
  const Debits debits = PegarDebitosGPS(grouped_takers);
  // Decides whether the least amount is reached. The labour compensation is left out of that test
  // and taken off afterwards.
  const double compensated = amount - debits.compensation;
  SetValues("R0", Amount(amount));
  SetValues("R1", Amount(debits.compensation));
  SetValues("R2", Amount(0));
  // With an amount of 100, a compensation of 30 and a labour compensation of 5, the 70 left
  // reaches the least amount and 65 is due.
  double due = compensated >= kLeastGuide ? compensated - debits.labour_compensation : amount;
  if (StrToIntDef(RepParam("pImprimirDebito"), 0) != 1 && compensated < kLeastGuide)
    due = amount + compensated - debits.labour_compensation;
  SetValues("R3", Amount(due));
  // Shown for information beside the guide; it does not enter the amount due.
  SetValues("R4", Amount(debits.agreement));
  ImprimirSecaoNaPagina(kGuideBlock);
  ImprimirSeparador();
}

// The compensations and the agreement's INSS of the guides of the row's company and kind of calculation, within the
// establishments chosen; below the branch, as the guides of other companies are, of the row's establishment alone. Each
// kind's block takes its own guides' alone, also where no period is chosen and the month has several kinds. A 13th
// salary's advance, which only a director's contributions bear, is collected by the month's payroll guide, whose
// compensations the monthly payroll's block takes: its own takes none.
TrptInssStatementSummary::Debits TrptInssStatementSummary::PegarDebitosGPS(bool grouped_takers) {
  const TDataSet& row = DataSet();
  const int kind = row["CodigoTipoCalc"].AsInteger();
  if (kind == kThirteenthAdvance) return {};
  std::string sql =
      "select cast(sum(D.ValorCompensacao) as numeric(16,2)) ValorCompensacao, "
      "cast(sum(D.ValorCompensacaoMObra) as numeric(16,2)) ValorCompensacaoMObra, "
      "cast(sum(D.ValorINSSConvenio) as numeric(16,2)) ValorINSSConvenio "
      "FROM DEBITOGPS D LEFT JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = D.CODIGOEMPRESA "
      "and OEE.CODIGOOUTEMP = D.CODIGOOUTEMP "
      "where :pCompet between D.DataLctoCtr and D.DataFinal and D.CodigoEmpresa = " +
      ValorParaSQL(row["CodigoEmpresa"].AsInteger());
  sql += FilterInterval("D.CodigoEmpresa", CompanySelection());
  sql += FilterInterval("D.CodigoEstab", Trim(RepParam("pCodigoEstab")));
  // The level is the one whose total is being printed, so this must be called from within a
  // break's total.
  const int level = Quebra->NivelAtual();
  if (level == kOwnGuideLevel || level == kOtherCompanyLevel)
    sql += " and D.CodigoEstab = " + ValorParaSQL(row["CodigoEstab"].AsInteger());
  // Takes the debits that name a taker without a guide of its own, matching the takers gathered in
  // the grouped block.
  if (level == kOwnGuideLevel && grouped_takers) sql += " and D.CodigoOutEmp is not null and OEE.PossuiGPS = '0'";
  if (level == kOtherCompanyLevel && row["PossuiGPS"].AsString() == "1")
    sql += " and D.CodigoOutEmp = " + ValorParaSQL(row["CodigoOutEmp"].AsInteger());
  // Calculation kinds and guide types are numbered differently: kind 1 takes guides of type 1,
  // kinds 21 and 23 type 2. Kinds 7 and 9 take type 10 or 9 by the document type, and with another
  // document type or kind the guide type is not restricted.
  switch (kind) {
    case 1: sql += " and TipoGPS = 1"; break;
    case 21:
    case 23: sql += " and TipoGPS = 2"; break;
    case 7:
    case 9:
      if (FTipoDocumentoCompl == 1) sql += " and TipoGPS = 10";
      if (FTipoDocumentoCompl == 3) sql += " and TipoGPS = 9";
      break;
    default: break;
  }
  // The two choices exclude each other, so an accumulated debit and its parts are not both taken
  // into the sums.
  sql += StrToIntDef(RepParam("pImprimirDebito"), 0) == kListDebitsApart ? " and ChaveAcum is null"
                                                                         : " and FormaDebito in (0, 1)";
  // Sums without grouping give one row even when no debit matches, which is why the result is read
  // without testing for rows. The row's own competence is the date that a debit's validity must
  // cover.
  const TDataSet sums = ExecutarSQL(sql, {row["Compet"].AsDateTime()});
  return {sums["ValorCompensacao"].AsFloat(), sums["ValorCompensacaoMObra"].AsFloat(),
          sums["ValorINSSConvenio"].AsFloat()};
}

// Looks for a 13th salary calculated from the start of the competence's year up to the competence
// itself, for contracts ended before December of that year. For a June competence, a calculation
// in March counts and one in August does not.
bool TrptInssStatementSummary::ExisteDecimoTerceiroForaDezembro() {
  const std::string sql =
      "select IC.CodigoEmpresa from ImpostoCalculo IC "
      "join PeriodoCalculo PC on PC.CodigoEmpresa = IC.CodigoEmpresa and PC.CodigoPerCalculo = IC.CodigoPerCalculo "
      "and PC.CodigoTipoCalc = 23 "
      "join FuncContrato F on F.CodigoEmpresa = IC.CodigoEmpresa and F.CodigoFuncContr = IC.CodigoFuncContr "
      "where (EXTRACT(YEAR FROM F.DataDem) = EXTRACT(YEAR FROM CAST(:pDataIni AS DATE))) and IC.ComProcesso = '1' "
      "and PC.Compet <= CAST(:pDataIni AS DATE) "
      "and (EXTRACT(YEAR FROM PC.Compet) = EXTRACT(YEAR FROM CAST(:pDataIni AS DATE))) "
      "and EXTRACT(MONTH FROM F.DataDem) < 12" +
      FilterInterval("IC.CodigoEmpresa", CompanySelection()) + " order by IC.CodigoEmpresa";
  // One matching row is enough; the rows themselves are not used. FCompet must therefore be set
  // before the breaks are configured.
  return !ExecutarSQL(sql, {FCompet}).IsEmpty();
}

}  // namespace inss_statement_summary
