/*
 * Prints a statement of INSS guides by walking a sorted set of debit rows and adding up the rows
 * that belong to one guide. The print options, the competence and the row filter are set first,
 * since the walk and the blocks read them as shared state. For a guide it prints headers, detail
 * blocks chosen by the guide's type, a summary and, where asked for, branch and company totals.
 * Several helpers read the dataset's current row, and some read flags and a federal registration
 * kept from it, so whatever moves the cursor must refresh these before printing.
 */
#include "host/baselib/messages.h"
#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/gps_rates.h"
#include "host/payrollbaselib/masks.h"
#include "reports/contributions/rptInssStatement/inss_statement.h"

namespace inss_statement {

namespace {

constexpr char kMoneyMask[] = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";

// "pTotal".
constexpr int kBranchTotals = 2;
constexpr int kCompanyTotals = 3;
// Option 4 satisfies both predicates below, 2 and 3 satisfy one each, and the default 0 satisfies
// neither, so no totals are printed.
constexpr int kBothTotals = 4;
// "pImpDebito": list the debits that each gathering guide takes in.
constexpr int kListDebits = 2;

// Levels of the headers.
constexpr int kBranchLevel = 4;
constexpr int kUnitLevel = 5;
constexpr int kOtherCompanyLevel = 6;

// The items of "pTipoGPSCombo", by position: 1, 2, 10, 3, 4, 11 and 9.
constexpr int kNormalItem = 0;
constexpr int kThirteenthItem = 1;
constexpr int kComplementaryItem = 2;
constexpr int kSettlementItem = 6;
constexpr int kItems = 7;
// Types are not positions: type 10 sits at position 2 of the list and type 9 at position 6. The
// positions serve the check boxes, the types serve tests on the parameter's text.
constexpr int kComplementaryType = 10;
constexpr int kSettlementType = 9;

// ImprimirSecao drops a request for a section outside this list when the print is a summary, so a
// new section that a summary must show has to be added here.
constexpr int kSectionsOfASummaryPrint[] = {17, 18, 19, 21, 24, 25, 26};

bool PrintsBranchTotals(int option) { return option == kBranchTotals || option == kBothTotals; }
bool PrintsCompanyTotals(int option) { return option == kCompanyTotals || option == kBothTotals; }

// The keys that set one guide apart from the next.
struct RowKeys {
  int company = 0;
  int branch = 0;
  std::string unit;
  int type = 0;
  int other_company = 0;

  // Takes copies of the values, so the keys of a row can still be compared after the cursor has
  // left it.
  static RowKeys Of(const TDataSet& row) {
    return {row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger(), row["ClassifOrgan"].AsString(),
            row["TipoGPS"].AsInteger(), row["CodigoOutEmp"].AsInteger()};
  }
  // Compares all the members, so a key added to the struct takes part in the guide break without
  // further changes.
  bool operator==(const RowKeys&) const = default;
};

}  // namespace

void TnDadosFuncionario::Add(const TnDadosFuncionario& other) {
  base_emp += other.base_emp;
  base_cva += other.base_cva;
  base_func += other.base_func;
  valor_inss += other.valor_inss;
  base13_emp += other.base13_emp;
  base13_func += other.base13_func;
  valor_inss13 += other.valor_inss13;
  isencao_filantropica += other.isencao_filantropica;
  employer += other.employer;
  ent_financ += other.ent_financ;
  acres_sat += other.acres_sat;
  parte_sat += other.parte_sat;
  acres_fap += other.acres_fap;
  other_entities += other.other_entities;
  sal_familia += other.sal_familia;
  deducao += other.deducao;
  isencao_convenios += other.isencao_convenios;
  if (other.entities) {
    // The first list received sets the length, starting from zeros. Later lists are added by
    // position, so they must follow the same order and be no longer than the first.
    if (!entities) entities.emplace(other.entities->size(), 0.0);
    for (std::size_t i = 0; i < other.entities->size(); ++i) (*entities)[i] += (*other.entities)[i];
  }
}

TrptInssStatement::TrptInssStatement(TkolReport& report) : TkolBaseDll(report) {
  before_section_ = Report().OnBeforeSection.Hook([this](int section) {
    // The handler acts just before section 1 and leaves the other sections alone.
    if (section != 1) return;
    const TkevParamItem* types = ParamUnCheck("pTipoGPSCombo");
    if (types != nullptr && InStrArray("9", StrToStrArray(types->GetAsString(), ";"))) {
      // Must come before the text is built, because it fills the two dates that the text shows.
      PegarCompetencias();
      SetValues("RComplementar", "Complementar período de " + FormatDateTime("dd/mm/yyyy", FCompetIni) + " à " +
                                     FormatDateTime("dd/mm/yyyy", FCompetFin));
    } else {
      // Clears the value, so a text set for an earlier choice of types does not stay on the page.
      SetValues("RComplementar", "");
    }
  });
  LerOpcoes();
}

// Runs in the constructor and again when printing starts, so parameters changed in between take
// effect. Texts that are not numbers fall back to order 1, agreement option 0 and no totals.
void TrptInssStatement::LerOpcoes() {
  FQtdFunc = 0;
  FQtdTotFunc = 0;
  FMask = kMoneyMask;
  FOrdenacao = StrToIntDef(RepParam("pOrdenar"), 1);
  FImprimeConvenio = static_cast<TnImprimeConvenio>(StrToIntDef(RepParam("pImpConvenio"), 0));
  FImprimirTotal = StrToIntDef(RepParam("pTotal"), 0);
}

void TrptInssStatement::DoParamChange(TkevParamItem& item) {
  if (!item.Is("pTipoGPSCombo") || item.Editor() == nullptr) return;
  AjustarTiposGPS(*item.Editor());
}

// Keeps the chosen types consistent with the one just clicked: the monthly payroll and the 13th salary exclude each
// other, and the complementary payroll and the settlement each need a period and go alone.
void TrptInssStatement::AjustarTiposGPS(TnFraControle& list) {
  const int clicked = list.GetItemIndex();
  const auto uncheck = [&list](std::initializer_list<int> items) {
    for (const int item : items) list.SetChecked(item, false);
  };
  if (clicked == kNormalItem || clicked == kThirteenthItem) {
    // Clicking position 0 clears 1, 2 and 6; clicking 1 clears 0, 2 and 6. Positions 3, 4 and 5
    // keep their state, as they may go along with either.
    uncheck({clicked == kNormalItem ? kThirteenthItem : kNormalItem, kComplementaryItem, kSettlementItem});
  } else if (clicked == kComplementaryItem) {
    uncheck({0, 1, 3, 4, 5, 6});
  } else if (clicked >= 3 && clicked <= 5) {
    // Positions 3 to 5 do not exclude each other or the first two; they only rule out the two
    // kinds that go alone.
    uncheck({kComplementaryItem, kSettlementItem});
  } else if (clicked == kSettlementItem) {
    uncheck({0, 1, 2, 3, 4, 5});
  }
  // Read after the boxes were cleared, so the period field follows the final state of the list and
  // not the state before the click.
  const bool needs_period = list.IsChecked(kComplementaryItem) || list.IsChecked(kSettlementItem);
  Params().EdEnabledField("pCodigoPerCalculo", needs_period);
  Params().EdRequiredField("pCodigoPerCalculo", needs_period);
}

// Offers only the periods of the kind of guide chosen.
void TrptInssStatement::DepoisConfigurar() {
  TnFraControle* period = Params().EdFindFieldControl("pCodigoPerCalculo");
  if (period == nullptr) return;
  const std::string chosen = RepParam("pTipoGPSCombo");
  const bool needs_period = BitLigado(chosen, kComplementaryType) || BitLigado(chosen, kSettlementType);
  Params().EdEnabledField("pCodigoPerCalculo", needs_period);
  Params().EdRequiredField("pCodigoPerCalculo", needs_period);
  // The filter handler reads the types from the control each time it runs, not from the text read
  // above, so it follows a choice changed after the set-up.
  period_filter_ = period->OnAfterFilter.Hook([this](std::string& filter) {
    const TnFraControle* types = Params().EdFindFieldControl("pTipoGPSCombo");
    const std::string chosen = types != nullptr ? types->GetAsString() : "";
    std::string condition;
    // The complementary type is tested first and wins if both types are present.
    if (BitLigado(chosen, kComplementaryType)) {
      condition = " (T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 1)";
    } else if (BitLigado(chosen, kSettlementType)) {
      // The outer parentheses matter: the condition holds an "or" and may be joined to an existing
      // filter with AND.
      condition =
          " ((T_T.CodigoTipoCalc = 7 and T_T.TipoDctoCompl = 3 and T_T.CodigoPerCalculoAgrupador is null) or "
          "(T_T.CodigoTipoCalc = 9))";
    }
    if (condition.empty()) return;
    if (!filter.empty()) filter += " AND ";
    filter += condition;
  });
}

bool TrptInssStatement::AgreementDetail() const {
  return FImprimeConvenio == TnImprimeConvenio::icAmbos || FImprimeConvenio == TnImprimeConvenio::icSomenteAnalitico;
}

bool TrptInssStatement::AgreementTotal() const {
  return FImprimeConvenio == TnImprimeConvenio::icAmbos || FImprimeConvenio == TnImprimeConvenio::icSomenteTotal;
}

// Follows the cursor: after a move it gives the company of the new row.
int TrptInssStatement::CompanyCode() const { return DataSet()["CodigoEmpresa"].AsInteger(); }

// A full print lets everything through, a summary print lets the listed sections through, and
// another print type prints nothing here. Code that calls RepPrintSection directly, as the level
// headers do, is not held back by this choice.
void TrptInssStatement::ImprimirSecao(int section) const {
  if (FTipoImpressao == kFullPrint) {
    RepPrintSection(section);
    return;
  }
  if (FTipoImpressao != kSummaryPrint) return;
  for (const int allowed : kSectionsOfASummaryPrint) {
    if (allowed == section) RepPrintSection(section);
  }
}

// Fills the first and last date and the calculation type of the chosen period. A parameter that is
// not a number is looked up as period 0.
void TrptInssStatement::PegarCompetencias() {
  const TDataSet period = ExecutarSQL(
      "select PI.PeriodoInicial, PI.PeriodoFinal, P.CodigoTipoCalc from PeriodoCalculoOutInf PI "
      "join PeriodoCalculo P on P.CodigoEmpresa = PI.CodigoEmpresa and P.CodigoPerCalculo = PI.CodigoPerCalculo "
      "where PI.CodigoEmpresa = :pCodigoEmpresa and PI.CodigoPerCalculo = :pCodigoPerCalculo",
      {CompanyCode(), StrToIntDef(RepParam("pCodigoPerCalculo"), 0)});
  FCompetIni = period["PeriodoInicial"].AsDateTime();
  FCompetFin = period["PeriodoFinal"].AsDateTime();
  FCodigoTipoCalc = period["CodigoTipoCalc"].AsInteger();
}

// The registration of the guide's establishment; with company totals, read once for each row.
std::string TrptInssStatement::PegarInscricaoFederal() {
  const TDataSet& row = DataSet();
  if (!PrintsCompanyTotals(FImprimirTotal)) return "CNPJ/CPF: " + row["INSCRFEDERAL_FILIAL"].AsString();
  // The kept registration belongs to one row. Walk empties it whenever the cursor moves; otherwise
  // the next establishment would be printed with the previous one's number.
  if (FInscricaoFederal.empty()) {
    FInscricaoFederal =
        PegarValorCampo("Estab", "InscrFederal", "CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab",
                        {row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger()})
            .AsString();
  }
  return "CNPJ/CPF: " + FInscricaoFederal;
}

// The philanthropic exemption of the guide's company, in per cent.
double TrptInssStatement::PegarPercentualGPS() const {
  return TDadosGPS(CompanyCode(), EndOfTheMonth(FCompet)).percentual;
}

void TrptInssStatement::RefreshGuideBreak() {
  // Past the last row there is no company to read, so the option of the last guide stays in force
  // for its summary and totals. The company -1 means that nothing has been read yet.
  if (DataSet().Eof() && guide_break_company_ >= 0) return;
  const int company = CompanyCode();
  if (company == guide_break_company_) return;
  // The option is asked for as of one day past the month's end, so for a March competence the date
  // falls in April.
  guide_break_ = PegarQuebraGPS(company, EndOfTheMonth(FCompet) + 1);
  guide_break_company_ = company;
}

// Whether the guide is one of a unit: the company issues guides per unit and the row names one.
bool TrptInssStatement::ByUnit() const { return guide_break_ == kGuidePerUnit && row_has_unit_; }

// ByUnit, the headers and the queries of the blocks rely on these two flags instead of asking the
// row again. They must be read again after the cursor moves.
void TrptInssStatement::RefreshRowFlags() {
  row_has_unit_ = !DataSet()["ClassifOrgan"].IsNull();
  row_has_other_company_ = !DataSet()["CodigoOutEmp"].IsNull();
}

void TrptInssStatement::ImprimirCabecalhos() {
  ImprimirCabecalhoQuebra(kBranchLevel);
  if (ByUnit()) ImprimirCabecalhoQuebra(kUnitLevel);
  if (row_has_other_company_) ImprimirCabecalhoQuebra(kOtherCompanyLevel);
}

void TrptInssStatement::ImprimirCabecalhoQuebra(int level) {
  const TDataSet& row = DataSet();
  // Past the end there is no row to name, so no header is printed.
  if (row.Eof()) return;
  if (level == kBranchLevel) {
    // The three levels share one value and one section, so the text has to be set right before its
    // own header is printed.
    SetValues("CR0", "Filial: " + row["CodigoEstab"].AsString() + " " + row["NomeEstab"].AsString());
  } else if (level == kUnitLevel) {
    SetValues("CR0", "Organograma: " + row["ClassifOrgan"].AsString() + " " + row["DescrOrgan"].AsString());
  } else {
    SetValues("CR0", "Outra Empresa: " + row["CodigoOutEmp"].AsString() + " " + row["NomeOutEmp"].AsString());
  }
  SetValues("pInscrFederal", PegarInscricaoFederal());
  RepPrintSection(kLevelHeader);
}

// The type of the current row decides the blocks: 1 and 9 print three of them, 2, 3, 4, 10 and 11
// print one, and other types print none.
void TrptInssStatement::PrintGuideBlocks() {
  switch (DataSet()["TipoGPS"].AsInteger()) {
    case 1:
    case 9:
      ImprimirFuncionarios();
      ImprimirTerceiros();
      ImprimirPagamentosOutrasEmpresas();
      break;
    case 2:
    case 10: ImprimirFuncionarios(); break;
    case 3: ImprimirTerceiros(); break;
    case 4: ImprimirNotasRecebimento(); break;
    case 11: ImprimirPagamentosOutrasEmpresas(); break;
    default: break;
  }
}

void TrptInssStatement::ImprimirInterno() {
  LerOpcoes();
  FTipoImpressao = StrToIntDef(RepParam("pTipo"), kFullPrint);
  FCompet = Param("pDataInicial").GetAsDate();
  if (TkevParamItem* competence = ParamUnCheck("pCompet"))
    competence->SetAsString(FormatDateTime("dd/mm/yyyy", StartOfTheMonth(FCompet)));
  LimparTotais(true, true);
  TDataSet& rows = DataSet();
  // The two ways of listing debits use exclusive filters. It must be set before First, so that the
  // walk starts on a row that passes it.
  rows.SetFilter(StrToIntDef(RepParam("pImpDebito"), 0) == kListDebits ? "CHAVEACUM is null" : "FORMADEBITO in (0, 1)");
  rows.SetFiltered(true);
  rows.First();
  if (rows.Eof()) return;
  page_break_per_guide_ = StrToIntDef(RepParam("pQuebrarGPS"), 0) == 1;
  try {
    Walk();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& error) {
    MsgMensagem(std::string("2") + error.what());
  }
  // What the blocks kept for the next guide goes with the print.
  FCalcINSSReceita.reset();
  complementary_period_.reset();
  taker_link_.reset();
  unit_.reset();
  gps_rates_.reset();
  invoices_without_taker_.reset();
  invoices_of_taker_.reset();
}

void TrptInssStatement::Walk() {
  TDataSet& rows = DataSet();
  const int total = rows.RecordCount();
  if (total < 1) return;
  guide_ = {};
  terceiros_ = 0;
  // An empty date differs from the competence, which makes the first row print its blocks.
  blocks_marker_ = TDateTime();
  company_total_printed_ = false;
  guide_break_company_ = -1;
  RefreshGuideBreak();
  RefreshRowFlags();
  directors_.clear();
  directors_of_guide_ = 0;
  director_totals_ = {};
  if (FDadosFuncionarioTotal) *FDadosFuncionarioTotal = {};
  const THook after_section = Report().OnAfterSection.Hook([this](int section) {
    if (section != 1 || StrToIntDef(RepParam("pTipo"), 0) != kFullPrint) return;
    RepPrintSection(kEmployeeHeadings);
    if (AgreementDetail()) RepPrintSection(kEntityHeadings);
  });
  // Headers of the first guide; those of later guides are printed when the walk meets a change of
  // keys.
  ImprimirCabecalhos();
  int done = 0;
  while (!rows.Eof()) {
    SetValues("CodigoemPresa", rows["CodigoEmpresa"].AsString());
    FInscricaoFederal.clear();
    // These amounts add up over the rows of a guide, while the three pay bases below are
    // overwritten. Two rows with 100 and 50 leave 150 in the insured amount, but 50 in the
    // employees' pay.
    guide_.insured += rows["ValorSegurado"].AsFloat();
    guide_.employer += rows["ValorEmpresa"].AsFloat();
    guide_.entities += rows["ValorTerceiro"].AsFloat();
    guide_.deductions += rows["ValorDeducao"].AsFloat();
    guide_.labour_compensation += rows["ValorCompensacaoMObra"].AsFloat();
    guide_.compensation += rows["ValorCompensacao"].AsFloat();
    guide_.exemption += rows["IsencaoFilantropica"].AsFloat();
    if (rows["Terceiros"].AsInteger() > 0) terceiros_ = rows["Terceiros"].AsInteger();
    guide_.employee_pay = rows["ValorSalContribFunc"].AsFloat();
    guide_.director_pay = rows["ValorSalContribDir"].AsFloat();
    guide_.self_employed_pay = rows["ValorSalContribTerc"].AsFloat();
    // The marker is set to the competence once a row is handled, so while it stays so, further
    // rows add their amounts without printing the blocks again.
    if (blocks_marker_ != FCompet) {
      PrintGuideBlocks();
      ImprimirCabecalhos();
    }
    // Keys are saved before Next, since the comparison below needs both the row just added and the
    // one that follows.
    const RowKeys saved = RowKeys::Of(rows);
    blocks_marker_ = FCompet;

    rows.Next();
    FInscricaoFederal.clear();
    // A true result stops the walk at once, so the guide in progress gets neither summary nor
    // totals.
    if (RepShowProgress(++done, total)) return;
    const bool at_end = rows.Eof();
    if (!at_end) {
      RefreshGuideBreak();
      RefreshRowFlags();
    }
    // At the end the saved keys stand in for the next ones, so no change is reported and the end
    // is handled by its own flag.
    const RowKeys next = at_end ? saved : RowKeys::Of(rows);
    const bool company_changed = next.company != saved.company;
    // A new company counts as a new branch too: branch 1 of company 1 followed by branch 1 of
    // company 2 must close the branch total.
    const bool branch_changed = company_changed || next.branch != saved.branch;
    const bool group_changed = !(next == saved);
    const bool separator = !at_end && next.type == 4;
    bool page_end_marked = false;
    if (group_changed || at_end || separator) {
      ImprimirSecao(kSeparator);
      if (at_end) {
        ImprimirResumoGPS();
        // At the end both totals may be due whatever the keys say, as there is no next row to
        // compare with.
        if (PrintsBranchTotals(FImprimirTotal)) ImprimirTotalFilial();
        if (PrintsCompanyTotals(FImprimirTotal)) ImprimirTotalEmpresa();
      } else if (group_changed) {
        // The summary reads the guide's last row, with that row's company option and flags; the next guide's are
        // read again once the dataset is back on its first row.
        rows.Prior();
        FInscricaoFederal.clear();
        RefreshGuideBreak();
        RefreshRowFlags();
        ImprimirResumoGPS();
        // Totals go from the inner level to the outer one: guide summary, then branch, then
        // company. They are printed while the cursor is still on the closed guide's last row.
        if (branch_changed && PrintsBranchTotals(FImprimirTotal)) ImprimirTotalFilial();
        if (company_changed && PrintsCompanyTotals(FImprimirTotal)) ImprimirTotalEmpresa();
        rows.Next();
        FInscricaoFederal.clear();
        RefreshGuideBreak();
        RefreshRowFlags();
        if (page_break_per_guide_) {
          if (company_total_printed_) SetPageNo(0);
          SetCSLIsPageEnd(true);
          // Keeps the test after the branches from marking the page end a second time for the same
          // break.
          page_end_marked = true;
        }
        ImprimirCabecalhos();
      }
      if (page_break_per_guide_ && !page_end_marked) SetCSLIsPageEnd(true);
    }
    if (!at_end && company_changed) {
      // A printed company total uses up its flag here; without one, the page number goes back to 0
      // for the new company.
      if (company_total_printed_) {
        company_total_printed_ = false;
      } else {
        SetPageNo(0);
      }
      ImprimirSecao(kCompanyHeader);
      if (AgreementDetail()) {
        ImprimirSecao(kEntityHeadings);
        ImprimirSecao(kEntityLine);
      }
      ImprimirSecao(kSeparator);
    }
  }
}

}  // namespace inss_statement

REGISTER_REPORT(inss_statement::TrptInssStatement)
