/*
 * Lists one payroll guide by guide, after checking that its calculation type has guides and that
 * some exist. GuideWalk then takes the guides in their reading order. The parts it drives share
 * one Listing, whose current guide, period and totals must be set before anything of a guide is
 * listed. For each guide the staff come first, then third parties and invoices, and then the
 * levels that end there are closed before the next guide's headers print.
 */
#include "host/host.h"
#include "host/payrollbaselib/calculation_types.h"
#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/income_tax.h"
#include "reports/calculation-listings/rptPayrollCalculationComplete/breaks.h"
#include "reports/calculation-listings/rptPayrollCalculationComplete/staff_section.h"
#include "reports/calculation-listings/rptPayrollCalculationComplete/third_parties.h"
#include "reports/common/period_filter.h"

namespace {

enum class Content { kAnalytic = 1, kSummary = 2, kBoth = 3 };  // pTipo

// Other payrolls have no guide of their own.
std::optional<GuideType> TipoCalculoRelatorio(int calculation) {
  if (calculation == kMonthlyCalculation) return GuideType::kMonthly;
  if (IsInThirteenthGuide(calculation)) return GuideType::kThirteenth;
  return std::nullopt;
}

// One print: lists the guides in turn, with the breaks between them.
class GuideWalk {
 public:
  GuideWalk(Listing& listing, std::span<const Guide> guides, GuideType type)
      : listing_(listing), guides_(guides), type_(type), breaks_(listing), reader_(listing), staff_(listing) {}

  // Company data is renewed before the guide is started, because the page header and the staff
  // queries read the company's period. Guides of one company must therefore stand together, or its
  // totals would start afresh halfway.
  void Print() {
    for (std::size_t done = 1; const Guide& guide : guides_) {
      // The listing points at no guide until the first StartGuide, so a null pointer marks the
      // first turn.
      const bool first = !listing_.guide;
      if (first || listing_.guide->key.company != guide.key.company) StartCompany(guide.key.company);
      StartGuide(guide);
      if (first) breaks_.PrintOpeningHeaders();
      ListGuide(guide);
      // A true answer ends the print at once, leaving the open levels without their closing
      // totals.
      if (listing_.report.RepShowProgress(done, guides_.size())) return;

      // As done starts at 1, it is also the index of the following guide: with three guides, the
      // first turn looks at guides_[1], and the third, with done at 3, passes null.
      const Guide* next = done < guides_.size() ? &guides_[done] : nullptr;
      breaks_.CloseLevels(next);
      if (next) {
        // Set before the headers print, since they already belong to the next guide.
        SetPageHeader(*next);
        breaks_.PrintNextHeaders(*next);
      }
      ++done;
    }
  }

 private:
  void StartCompany(int company) {
    // Clears the amounts and the first_guide of every level, so that nothing of the previous
    // company is carried over.
    listing_.totals.levels = {};
    // Searches all the guides, not just those still to come, so the answer holds from the
    // company's first guide on.
    listing_.EmpresaComOutraEmpresa = std::ranges::any_of(
        guides_, [&](const Guide& guide) { return guide.key.company == company && guide.key.taker; });
    listing_.financial_rate = PegarPercentFinanc(company, listing_.competence);
    // Asks with the first day of the month after the competence: for a competence in March, 1
    // April.
    guide_per_unit_ = PegarQuebraGPS(company, IncMonth(StartOfTheMonth(listing_.competence))) == kGuidePerUnit;

    CarregarSQL(curPeriodo, "PeriodoCalculo17",
                TParams{{"pCodigoEmpresa", company},
                        {"pCompet", listing_.competence},
                        {"pCodigoTipoCalc", listing_.report.DataSet()["CodigoTipoCalc"]}});
    // The dependant deduction goes by the payment date, not by the competence, so a March payroll
    // paid in April takes April's value.
    listing_.period = {.code = curPeriodo["CodigoPerCalculo"].AsInteger(),
                       .first_day = curPeriodo["DataInicialFolha"].AsDateTime(),
                       .last_day = curPeriodo["DataFinalFolha"].AsDateTime(),
                       .deduction_per_dependant = GetDeducaoPorDependenteIRRF(curPeriodo["DataPgto"].AsDateTime())};
  }

  void StartGuide(const Guide& guide) {
    // Keeps a pointer into guides_, so the vector behind the span must outlive the walk.
    listing_.guide = &guide;
    listing_.QuebraOrganograma = guide.key.unit || guide_per_unit_;
    for (LevelTotals& level : listing_.totals.levels) {
      // Only an empty first_guide is filled, so a level keeps the guide that opened it while later
      // ones are added.
      if (!level.first_guide) level.first_guide = &guide;
    }
    SetPageHeader(guide);
  }

  // A page that may hold several establishments shows the head office's registration.
  void SetPageHeader(const Guide& guide) const {
    const TkolBaseDll& report = listing_.report;
    const int company = guide.key.company;
    const std::string registration =
        listing_.options.QuebraPorGrupo
            ? guide.registration
            : PegarValorCampo("ESTAB", "INSCRFEDERAL", "CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = 1", {company})
                  .AsString();
    // Company 7 prints as 0007 before its name.
    report.SetValues("pNomeEmpresa", FormatFloat("0000", company) + " " + guide.PegarCodigoNomeNivel(kCompany).name);
    report.SetValues("pInscricaoFederal", "CNPJ/CPF: " + registration);
    report.SetValues("pDataInicialFolha", curPeriodo["DataInicialFolha"].AsString());
    report.SetValues("pDataFinalFolha", curPeriodo["DataFinalFolha"].AsString());
  }

  // The reader works on the listing's current guide, so StartGuide must have run for this same
  // guide.
  void ListGuide(const Guide& guide) {
    const Staff staff = reader_.MontarFuncionarios();
    staff_.ImprimirAnaliticoFuncionarios(staff[kContracts], kContracts);
    staff_.ImprimirAnaliticoFuncionarios(staff[kDirectors], kDirectors);
    listing_.PrintPendingHeadings();  // Those of a guide without an employee's block.
    // The test looks at the staff that were read, even if none of their events prints. A guide
    // with nothing but payments or invoices is not added here.
    if (!staff[kContracts].empty() || !staff[kDirectors].empty()) listing_.totals.AddGuideOnce(guide);

    // The month's payments belong to the month's guide, never to the 13th salary's.
    if (type_ == GuideType::kMonthly) {
      ImprimirAnaliticoAutonomos(listing_);
      ImprimirAnaliticoOutrasEmpresas(listing_);
    }
    ImprimirAnaliticoNotas(listing_);
  }

  Listing& listing_;
  const std::span<const Guide> guides_;
  const GuideType type_;
  Breaks breaks_;
  // Lives for the whole walk, because it keeps loaded rows from guide to guide and owns the event
  // kinds to which the employees' events point.
  StaffReader reader_;
  StaffSection staff_;
  // The current company's period. StartCompany loads it and SetPageHeader takes the printed dates
  // from it.
  TDataSet curPeriodo;
  bool guide_per_unit_ = false;
};

// Lists a payroll by the social-security guides that it produced: for each, the employees, the self-employed workers,
// the payments to other companies and the invoices, with totals by service taker, unit, establishment and company.
class TrptPayrollCalculationComplete final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.28.0]"; }
  void DepoisConfigurar() override { AvisosArredondamento(Params()); }
  void ImprimirInterno() override;

 private:
  Options ReadOptions(bool by_code) const;
};

void TrptPayrollCalculationComplete::ImprimirInterno() {
  TDataSet& payroll = DataSet();
  FilterByPeriod(payroll, Params());
  if (payroll.IsEmpty()) return;

  const std::optional<GuideType> type = TipoCalculoRelatorio(payroll["CodigoTipoCalc"].AsInteger());
  if (!type) {
    MsgMensagem("Este relatório só pode ser emitido para tipos\r\n  de cálculo Normal e 13º Salário Integral!");
    return;
  }
  const TDateTime competence = payroll["Compet"].AsDateTime();
  // The same choice orders the guides and, through the options, selects the statements that read
  // the employees.
  const bool by_code = RepOption("pOrdenar", 1) == 1;
  const std::vector<Guide> guides = ReadGuides(Params(), *type, competence, by_code);
  if (guides.empty()) {
    MsgMensagem("Este relatório só pode ser emitido após o cálculo da GPS!");
    return;
  }

  Listing listing(*this, ReadOptions(by_code));
  // Must be set before GuideWalk is built, because its StaffSection passes the competence on while
  // being constructed.
  listing.competence = competence;
  GuideWalk(listing, guides, *type).Print();
}

// A pTipo of 3 turns on both Analitico and Sintetico, whereas 1 or 2 turns on one alone. The
// company total is left out when pTotalizacao is 2 or 4.
Options TrptPayrollCalculationComplete::ReadOptions(bool by_code) const {
  const auto content = static_cast<Content>(StrToInt(RepParam("pTipo")));
  const int totalling = StrToInt(RepParam("pTotalizacao"));
  return {.Analitico = content == Content::kAnalytic || content == Content::kBoth,
          .Sintetico = content == Content::kSummary || content == Content::kBoth,
          .SepAnSi = RepParam("pSepAnSi") == "1",
          .QuebraPorGrupo = StrToInt(RepParam("pQuebra")) == 1,
          .no_company_total = totalling == 2 || totalling == 4,
          .by_code = by_code,
          .reference_unit = RepOption("pHoraDia", ReferenceUnit::kHours)};
}

}  // namespace

REGISTER_REPORT(TrptPayrollCalculationComplete)
