/*
 * Runs the whole listing: it selects the companies, checks the period, and for each company builds
 * the totals, writes the page header and hands the printing to CompanyPrinter. Listing holds the
 * options and the period that all companies share, while a TotalsRequest is made anew for each
 * company. One piece of state outlives a run: the position within a processing group, which moves
 * on each time the companies are opened. The separator hook set in the constructor supplies the
 * query behind the repeated runs.
 */
#include "host/host.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/company_printer.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/screen.h"

namespace {

constexpr int kHeadOffice = 1;
constexpr int kLongestTitle = 30;
constexpr int kEmployeesByName = 2;  // pOrdenarFunc

// Lists one calculation period, company by company: every employee's events and bases, the payments to third parties,
// and the totals and tax summaries of each break.
class TrptPayrollCalculationListing final : public TkolBaseDll {
 public:
  explicit TrptPayrollCalculationListing(TkolReport& report);

  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  std::vector<int> CriarListaSectionsParaZebrar() const override { return {kEventLine, kSummaryLine}; }
  // Starts a processing group again from its first company.
  void DepoisConfigurar() override { next_of_group_ = 0; }
  void DoParamChange(TkevParamItem& item) override { AdjustEditors(Params(), item); }
  void ImprimirInterno() override;

 private:
  std::string NextCompanySelection();
  TDataSet OpenCompanies(const Options& options);
  void PrintCompany(const Listing& listing, CompanyPrinter& printer, const TDataSet& company);
  TotalsRequest PassarParametrosDM(const Listing& listing, int company) const;
  void WriteUser() const;
  void WriteTitle(const Period& period) const;
  void WriteAddress(int company) const;

  // Kept as a member so that the hook lasts as long as the report; its handler captures this.
  THook separator_hook_;
  // Index of the group's company that the next run prints. It is 0 whenever no group is chosen.
  std::size_t next_of_group_ = 0;
};

TrptPayrollCalculationListing::TrptPayrollCalculationListing(TkolReport& report) : TkolBaseDll(report) {
  // On this kind of connection no hook is set, so DoSQLSeparadorEvent is not called from here.
  if (PegarTipoCon() == kConnectionWithoutSeparators) return;
  separator_hook_ =
      Params().OnSQLSeparador.Hook([this](TkevSeparadorRequest& request) { DoSQLSeparadorEvent(Params(), request); });
}

void TrptPayrollCalculationListing::ImprimirInterno() {
  Listing listing(*this);
  // Call this once per run: with a processing group, each call moves on to the next company.
  TDataSet companies = OpenCompanies(listing.options);
  // Tested before the period, so a selection without companies ends quietly instead of raising the
  // error about a missing period.
  if (companies.IsEmpty()) return;
  const Period& period = listing.period;
  if (!period.exists) {
    throw Exception(Format("O período de cálculo %d não existe na empresa %d.", period.code, period.company));
  }
  // Declared outside the condition so that the hook lives until all companies are printed. Inside
  // it, the hook would be gone before the first section.
  THook striping;
  if (listing.options.striped)
    striping = Report().OnBeforeSection.Hook([this](int section) { Report().ZebrarSection(section); });
  WriteUser();

  CompanyPrinter printer(listing);
  for (const auto& company : companies.Rows()) {
    PrintCompany(listing, printer, company);
    // Page numbers start again for each following company. After the last one the count is left as
    // it stands.
    if (!company.IsLastRow()) SetPageNo(0);
  }
}

// With a processing group a run prints one company, and the next run the next: the company separator asks for a run
// for each of them.
std::string TrptPayrollCalculationListing::NextCompanySelection() {
  const int group = RepOption("pCodigoGrupoProc", 0);
  if (group == 0) {
    next_of_group_ = 0;
    return RepParam("pCodigoEmpresa");
  }
  // Both ".." and ";" separate companies here, so each element is a single entry of the list.
  const std::vector<std::string> companies = StrToStrArray(Replace(EmpresasGrupoCalculo(group, ""), "..", ";"), ";");
  // With three companies, successive runs use indexes 0, 1 and 2; the next finds 3 and starts over
  // at 0. This also covers a group that has become shorter than the stored position.
  if (next_of_group_ >= companies.size()) next_of_group_ = 0;
  return companies[next_of_group_++];
}

// When ordered by name, companies of equal name follow their code, which is column 1 of the
// select. PrintCompany reads all three columns.
TDataSet TrptPayrollCalculationListing::OpenCompanies(const Options& options) {
  return ExecutarSQL(Format("select E.CodigoEmpresa, E.NomeEmpresa, E.LogotipoEmpresa from Empresa E %s order by %s",
                            MontarWhere(FilterInterval("E.CodigoEmpresa", NextCompanySelection())),
                            options.companies_by_code ? "E.CodigoEmpresa" : "by_name(E.NomeEmpresa), 1"));
}

void TrptPayrollCalculationListing::PrintCompany(const Listing& listing, CompanyPrinter& printer,
                                                 const TDataSet& company) {
  const int code = company["CodigoEmpresa"].AsInteger();
  SetValues("pControleCustoEmpresa", code);
  TotalsRequest request = PassarParametrosDM(listing, code);
  // Built while the request still has the levels chosen by PassarParametrosDM; they are changed
  // below for the second tree.
  TnPyxDPListarPyxTotal totals(request);
  // Stays empty unless class types are totalled after the employees, and the printer then receives
  // a null pointer.
  std::optional<TnPyxDPListarPyxTotal> class_types;
  if (listing.options.UsaDMDetTipoAula()) {
    // The second tree has the same selection, period and contents as the first, and differs only
    // in its levels.
    request.class_type_levels = ClassTypeLevels::kClassTypes;
    class_types.emplace(request);
  }

  RepEndOfPage();
  ImageByName("etiLogo").SetImage(listing.options.logo ? company["LogotipoEmpresa"].AsString() : "");
  WriteTitle(listing.period);
  WriteAddress(code);
  SetValues("REmpresa", totals.Root().caption);
  printer.Print(code, totals, class_types ? &*class_types : nullptr);
  totals.Messages().Listar();
}

// Builds the request for one company. Competence and type come from the active company's period
// and are the same for every company, which is how the others find their own period.
TotalsRequest TrptPayrollCalculationListing::PassarParametrosDM(const Listing& listing, int company) const {
  const Options& options = listing.options;
  const Period& period = listing.period;
  TotalsRequest request{.company = company,
                        .competence = period.competence,
                        .calculation_type = period.type,
                        .agreement = options.agreement,
                        .selection = {.establishments = RepParam("pCodigoEstab"),
                                      .units = RepParam("pClassifOrgan"),
                                      .contracts = RepParam("pCodigoFuncContr"),
                                      .contract_types = RepParam("pCodigoTipoContrato"),
                                      .workers = RepParam("pCodigoTerc"),
                                      .other_companies = RepParam("pCodigoOutEmp"),
                                      .class_types = RepParam("pCodigoProfTipoAula")},
                        .contents = options.shows,
                        .tree = options.tree,
                        .unit_depth = RepOption("pNivelQuebra", 0),
                        .employees_by_name = RepOption("pOrdenarFunc", 0) == kEmployeesByName,
                        .event_order = RepOption("pOrdenarEvento", EventOrder::kByCode)};
  // Each company numbers its own periods, so the code means something only for the active one.
  if (company == period.company && RepOption("pCodigoEmpresa", 0) == company) request.period = period.code;
  // Without this option the levels keep the request's default. A listing of both kinds gets
  // employees and class types here, and PrintCompany adds a second tree with class types alone.
  if (options.by_class_type) {
    request.class_type_levels =
        options.ListsEmployees() ? ClassTypeLevels::kEmployeesAndClassTypes : ClassTypeLevels::kClassTypes;
  }
  return request;
}

// The caption is written in either case; pExibirUsuario only decides whether the label is enabled,
// and it is enabled by default.
void TrptPayrollCalculationListing::WriteUser() const {
  TkevLabel& user = LabelByName("etiUsuarioLogado");
  user.SetCaption(Format("Usuário: %d", CodigoUsuario()));
  user.SetEnabled(RepOption("pExibirUsuario", 1) == 1);
}

void TrptPayrollCalculationListing::WriteTitle(const Period& period) const {
  std::string title = RepParam("pTituloCab");
  if (IsBlank(title)) title = "Relação de Cálculo";
  // Only warns. A title of 35 characters raises the message and still goes to RTitulo uncut.
  // Blanks at either end do not count towards the limit.
  if (Length(Trim(title)) > kLongestTitle) {
    MsgMensagem(TMsgKind::kNote,
                "Título do cabeçalho informado com mais de 30 dígitos. O mesmo pode não estar sendo listado em sua "
                "totalidade.");
  }
  TTableRecord type("TipoCalculo");
  type.Read({period.type});
  const std::string type_name = type["DescrTipoCalc"].AsString();
  SetValues("RTitulo", Format("%s - Período: %s a %s - %s", title, DateToStr(period.first_day),
                              DateToStr(period.last_day), type_name));
  SetValues("RCompetencia", FormatDateTime("mm/yyyy", period.competence));
  SetValues("RCodigoPerCalculo", period.code);
  SetValues("RCodigoTipoCalc", period.type);
  SetValues("RTipoCalc", type_name);
}

// The address is that of establishment 1 of the company being printed, whichever establishments
// were selected. The first three fields are written unconditionally, the others only if
// ParamUnCheck accepts their name.
void TrptPayrollCalculationListing::WriteAddress(int company) const {
  const TDataSet office = ExecutarSQL("select * from VEstab where CodigoEmpresa = :pEmpresa and CodigoEstab = :pEstab",
                                      {company, kHeadOffice});
  const auto text = [&](std::string_view column) { return office[column].AsString(); };
  const auto write_if_declared = [this](std::string_view field, const std::string& value) {
    if (ParamUnCheck(field)) SetValues(field, value);
  };
  SetValues("RTipoInscr", text("TipoInscr"));
  SetValues("RCNPJ", text("InscrFederal"));
  SetValues("REndereco", text("DescrTipoLograd") + " " + text("EnderecoEstab") + " " + text("NumEnderEstab"));
  write_if_declared("RBairro", text("BairroEnderEstab"));
  write_if_declared("RFone", FormatarDddFone(text("DDDFone"), text("NumeroFone")));
  write_if_declared("RCompl", text("ComplEnderEstab"));
  write_if_declared("RMunic", text("NomeMunic") + " - " + text("SiglaEstado"));
}

}  // namespace

REGISTER_REPORT(TrptPayrollCalculationListing)
