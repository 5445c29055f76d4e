/*
 * Lists the result of the eSocial registration check for the selected persons, grouped and
 * totalled by company and, by choice, establishment, unit and status. ImprimirInterno reads the
 * parameters, loads the heading data into a map, opens the person rows, registers the break levels
 * and walks the rows. Walk does not print headers and totals itself: breaks_ calls back
 * PrintHeader and PrintTotal. The header texts, CurrentCompany and StatusText read the current
 * position of rows_, so they are right only while rows_ stands on the row being printed.
 */
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "host/host.h"
#include "host/payrollbaselib/dictionary.h"
#include "reports/government-forms/qualification/qualification.h"

namespace {

constexpr int kPersonSpacing = 8;
constexpr int kPersonLine = 9;
constexpr int kOccurrenceBlock = 10;
constexpr int kGroupHeader = 11;
constexpr int kGroupTotal = 12;
constexpr int kBeforeTotals = 13;

using qualification::Breaks;
// The sort inside a group. Blank text in the parameter becomes 0 and so sorts by code, as does any
// value other than kName, the only one SetUpBreaks tests for.
enum class Order { kCode = 0, kName = 1 };

// These two match the constants that the queries write into Cadastro; PrintPerson turns them into
// the contract type and leaves it blank for another value.
constexpr int kEmployeeRecord = 1;  // Cadastro
constexpr int kThirdPartyRecord = 2;
// The status that PrintPerson shows in bold.
constexpr int kQualified = 1;

constexpr char kReversedWindow[] = "A data final não pode ser menor que a inicial.";

// The persons of each kind: those checked in the window and, when the status selection asks for them, those never
// checked. Both take the workplace, union and admission in force at the window's end. The slots take the filters.
constexpr char kEmployeeRows[] = R"(
select distinct FC.CodigoEmpresa, FL.CodigoFuncContr as CodigoContrato, FP.CodigoFuncPessoa as CodigoPessoa,
  FP.NomeFunc as Nome, FL.CodigoEstab, O.ClassifOrgan, O.DescrOrgan, FS.CodigoSind, ESQ.Data,
  coalesce(ESQ.Status, 4) as Status, %s, ESQ.Obs, 1 as Totalizador, 1 as Cadastro
from FuncContrato FC
left join ESocialQualif ESQ on ESQ.CodigoFuncPessoa = FC.CodigoFuncPessoa
join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa
join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr
join Empresa E on E.CodigoEmpresa = FC.CodigoEmpresa
join Estab Es on Es.CodigoEmpresa = FC.CodigoEmpresa and Es.CodigoEstab = FL.CodigoEstab
left join Organograma O on O.CodigoEmpresa = FC.CodigoEmpresa and O.CodigoEstab = FL.CodigoEstab
  and O.ClassifOrgan = FL.ClassifOrgan
left join FuncSindicato FS on FS.CodigoEmpresa = FC.CodigoEmpresa and FS.CodigoFuncContr = FC.CodigoFuncContr
  and FS.DataInicial = (select max(S.DataInicial) from FuncSindicato S where S.CodigoEmpresa = FC.CodigoEmpresa
                          and S.CodigoFuncContr = FC.CodigoFuncContr and S.DataInicial <= :pDataFinal)
where (ESQ.Data between :pDataInicial and :pDataFinal or (ESQ.CodigoFuncPessoa is null and :pStatusQualif = 4))
  and FC.DataAdm = (select max(C.DataAdm) from FuncContrato C where C.CodigoEmpresa = FC.CodigoEmpresa
                      and C.CodigoFuncPessoa = FC.CodigoFuncPessoa and C.DataAdm <= :pDataFinal)
  and FL.DataTransf = (select max(L.DataTransf) from FuncLocal L where L.CodigoEmpresa = FC.CodigoEmpresa
                         and L.CodigoFuncContr = FC.CodigoFuncContr and L.DataTransf <= :pDataFinal) %s)";

// The columns must keep the order of the employee query, since OpenRows sorts by position; a null
// stands in the union's place. The left join keeps persons with no check, who get status 4 and
// pass the date test only when pStatusQualif is 4. The inner join on the payments gives a row for
// each unit paid and drops persons without payments. A group with no payment date passes the last
// test, because its date is then taken as the window's end.
constexpr char kThirdPartyRows[] = R"(
select distinct TP.CodigoEmpresa, TERC.CodigoTerc as CodigoContrato, TERC.CodigoTerc as CodigoPessoa,
  TERC.NomeTerc as Nome, TP.CodigoEstab, Org.ClassifOrgan, Org.DescrOrgan, null as CodigoSind, ESQ.Data,
  coalesce(ESQ.Status, 4) as Status, %s, ESQ.Obs, 1 as Totalizador, 2 as Cadastro
from Terceiro TERC
left join ESocialQualifTerc ESQ on ESQ.CodigoTerc = TERC.CodigoTerc
join (select CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoTerc, max(DataEmissao) as DataEmissao
      from TerceiroPgto group by CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoTerc) TP
  on TP.CodigoTerc = TERC.CodigoTerc
join Empresa E on E.CodigoEmpresa = TP.CodigoEmpresa
join Estab Est on Est.CodigoEmpresa = TP.CodigoEmpresa and Est.CodigoEstab = TP.CodigoEstab
left join Organograma Org on Org.CodigoEmpresa = TP.CodigoEmpresa and Org.CodigoEstab = TP.CodigoEstab
  and Org.ClassifOrgan = TP.ClassifOrgan
where (ESQ.Data between :pDataInicial and :pDataFinal or (ESQ.CodigoTerc is null and :pStatusQualif = 4))
  and coalesce(TP.DataEmissao, :pDataFinal) <= :pDataFinal %s)";

// The company and establishment of each person's workplace, for the heading.
constexpr char kCompanies[] = R"(
select E.CodigoEmpresa, E.NomeEmpresa, E.LogotipoEmpresa, Es.CodigoEstab, Es.NomeEstab, Es.TipoInscr,
  Es.InscrFederal, TL.DescrTipoLograd, Es.EnderecoEstab, Es.NumEnderEstab, Es.BairroEnderEstab, Es.ComplEnderEstab, Es.DDDFone,
  Es.NumeroFone, M.NomeMunic, Es.SiglaEstado, Es.CepEnderEstab, M.CepMunic
from Empresa E
join Estab Es on Es.CodigoEmpresa = E.CodigoEmpresa
left join TipoLogradouro TL on TL.CodigoTipoLograd = Es.CodigoTipoLograd
left join Municipio M on M.SiglaEstado = Es.SiglaEstado and M.CodigoMunic = Es.CodigoMunic %s)";

// Which output field shows which occurrence.
constexpr std::pair<const char*, const char*> kOccurrenceFields[] = {{"pNisInvalido", "CodNisInv"},
                                                                     {"pCpfInvalido", "CodCpfInv"},
                                                                     {"pNomeInvalido", "CodNomeInv"},
                                                                     {"pDataNascimentoInvalido", "CodDnInv"},
                                                                     {"pCnisNis", "CodCnisNis"},
                                                                     {"pCnisDataNascimento", "CodCnisDn"},
                                                                     {"pCnisObito", "CodCnisObito"},
                                                                     {"pCnisCpf", "CodCnisCpf"},
                                                                     {"pCnisCpfNaoInf", "CodCnisCpfNaoInf"},
                                                                     {"pCpfNaoConsta", "CodCpfNaoConsta"},
                                                                     {"pCpfNulo", "CodCpfNulo"},
                                                                     {"pCpfCancelado", "CodCpfCancelado"},
                                                                     {"pCpfSuspenso", "CodCpfSuspenso"},
                                                                     {"pCpfDataNascimento", "CodCpfDn"},
                                                                     {"pCpfNome", "CodCpfNome"},
                                                                     {"pOrientacaoCpf", "CodOrientacaoCpf"},
                                                                     {"pOrientacaoNis", "CodOrientacaoNis"}};

// Etiqueta41 to Etiqueta57 are 17 labels, as many as the entries of kOccurrenceFields. The label
// of a new occurrence must fall in this range, or PrintPerson will not switch it with the others.
constexpr int kFirstOccurrenceLabel = 41;
constexpr int kLastOccurrenceLabel = 57;

// The results of the eSocial registration-qualification check of each person, by company and, by choice,
// establishment, unit and status, with the occurrences of the check in the detailed kind.
class TrptRegistrationQualificationIssues final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.139.0]"; }

  void ImprimirInterno() override {
    ReadParameters();
    // Because a blank final date becomes the present moment, this also refuses an initial date in
    // the future when no final date is given.
    if (first_day_ > last_day_) throw Exception(kReversedWindow);
    OpenCompanies();
    OpenRows();
    SetUpBreaks();
    Walk();
  }

 private:
  std::string Text(const char* name) const { return Trim(Params().Editor(name).GetAsString()); }
  int Integer(const char* name) const { return StrToIntDef(Text(name), 0); }

  void ReadParameters() {
    // A blank initial date leaves the window open at its start, and Walk then words the period as
    // running up to the final date.
    first_day_ = StrToDateDef(Text("pDataInicialAtualizacao"), TDateTime());
    // The time of day that Now() brings is cut off by DateOf when OpenRows binds the parameter.
    last_day_ = StrToDateDef(Text("pDataFinalAtualizacao"), Now());
    records_ = Text("pCadastros");
    page_break_ = static_cast<Breaks>(Integer("pQuebraPagina"));
    breaks_kind_ = static_cast<Breaks>(Integer("pQuebra"));
    // Any other value, blank included, gives only the person's line, without the occurrences.
    detailed_ = Integer("pTipo") == 1;
    statuses_ = Text("pStatus");
    occurrences_ = Text("pOcorrencias");
    companies_ = EmpresasGrupoCalculo(Integer("pCodigoGrupoProc"), Text("pCodigoEmpresa"));
    with_dismissed_ = Params().Editor("pListarDemitidos").GetAsBoolean();
    order_ = static_cast<Order>(Integer("pOrdernar"));
  }

  // Loads the heading data of the selected establishments in one query, so that the walk needs
  // only a map lookup for each row and no query of its own.
  void OpenCompanies() {
    std::string filter = FilterInterval("E.CodigoEmpresa", companies_, ValueKind::Number, Conjunction::None);
    // The And is asked for only when a company condition comes before it, otherwise the text would
    // read Where And. If both conditions are empty, the Where is left out too.
    const std::string establishments = FilterInterval("Es.CodigoEstab", Text("pCodigoEstab"), ValueKind::Number,
                                                      filter.empty() ? Conjunction::None : Conjunction::And);
    filter += establishments;
    TDataSet rows = ExecutarSQL(Format(kCompanies, filter.empty() ? "" : " Where " + filter));
    for (auto& row : rows.Rows()) {
      // The entry is created the first time a pair of codes is met. A repeated pair returns the
      // same entry, so the later row overwrites the earlier one.
      Company& company = companies_rows_[{row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger()}];
      const auto text = [&row](const char* column) { return row[column].AsString(); };
      company.name = text("NomeEmpresa");
      // The page heading shows the code with the name, while the company's break header uses the
      // plain name.
      company.heading = text("CodigoEmpresa") + " - " + company.name;
      company.establishment = text("NomeEstab");
      company.registration_kind = text("TipoInscr");
      company.registration = text("InscrFederal");
      company.address = text("DescrTipoLograd") + " " + text("EnderecoEstab") + " N° " + text("NumEnderEstab");
      company.district = text("BairroEnderEstab");
      company.phone = "(" + text("DDDFone") + ") " + text("NumeroFone");
      company.complement = text("ComplEnderEstab");
      company.town = text("NomeMunic") + " - " + text("SiglaEstado") + " - " + text("CepMunic");
      company.logo = text("LogotipoEmpresa");
    }
  }

  // The never-checked persons are listed when the status selection holds them; a blank selection holds every status.
  bool ListsNeverChecked() const { return IsBlank(statuses_) || BitLigado(statuses_, qualification::kNeverChecked); }

  // The status filter works on the coalesced status because a person never checked has a null
  // there, which no comparison would match. pStatusQualif carries kNeverChecked or 0, and the
  // queries compare it with a literal 4, so the constant and the literal must stay equal.
  void OpenRows() {
    const std::string sql = qualification::PersonRows(Params(),
                                                      {.records = records_,
                                                       .companies = companies_,
                                                       .status = FilterInterval("coalesce(ESQ.Status, 4)", statuses_),
                                                       .occurrences = occurrences_,
                                                       .with_dismissed = with_dismissed_,
                                                       .first_day = first_day_},
                                                      kEmployeeRows, kThirdPartyRows);
    if (sql.empty()) throw Exception("Escolha os cadastros a listar: funcionários, terceiros ou ambos.");
    // Positions 1 and 2 are the company and the contract code in both queries. The index set in
    // SetUpBreaks decides the order in which the rows are printed.
    rows_ = ExecutarSQL(sql + " ORDER BY 1, 2",
                        TParams{{"pDataInicial", DateOf(first_day_)},
                                {"pDataFinal", DateOf(last_day_)},
                                {"pStatusQualif", ListsNeverChecked() ? qualification::kNeverChecked : 0}});
  }

  // Registers the levels from the outermost inward and builds the index in the same order, because
  // the rows of a group must be adjacent for its header and total to print once. Each level takes
  // the caption of its total, its field and a function for its header text. That function runs
  // later and reads whatever row is current then, so it must not capture values now.
  void SetUpBreaks() {
    breaks_ = std::make_unique<TnQuebra>();
    breaks_->OnCabecalhoQuebra = [this](const std::string& text) { PrintHeader(text); };
    breaks_->OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int) {
      PrintTotal(caption, ends_page, totals);
    };
    // Both queries put 1 in this column on every row, so its sum is the number of rows in the
    // group. It is the only totaliser, which is why PrintTotal reads just the first total.
    breaks_->AddTotalizador(rows_["Totalizador"]);
    std::string index = "CodigoEmpresa";
    breaks_->AddQuebra("Total da Empresa: ", rows_["CodigoEmpresa"],
                       [this] { return breaks_->EspacamentoNivelQuebra() + "Empresa: " + CurrentCompany().name; });
    if (qualification::ByEstablishment(breaks_kind_)) {
      index += ";CodigoEstab";
      breaks_->AddQuebra("Total da Filial: ", rows_["CodigoEstab"], [this] {
        return breaks_->EspacamentoNivelQuebra() + "Filial: " + rows_["CodigoEstab"].AsString() + " - " +
               CurrentCompany().establishment;
      });
    }
    if (qualification::ByUnit(breaks_kind_)) {
      index += ";ClassifOrgan";
      breaks_->AddQuebra("Total do Organograma: ", rows_["ClassifOrgan"], [this] {
        return breaks_->EspacamentoNivelQuebra() + "Organograma: " + rows_["ClassifOrgan"].AsString() + " - " +
               rows_["DescrOrgan"].AsString();
      });
    }
    if (qualification::ByStatus(breaks_kind_)) {
      index += ";Status";
      breaks_->AddQuebra("Total do Status da Qualificação: ", rows_["Status"], [this] {
        return breaks_->EspacamentoNivelQuebra() + "Status da Qualificação: " + StatusText();
      });
    }
    // The date comes last, so that several checks of one person are listed in order of time.
    index += order_ == Order::kName ? ";Nome;Data" : ";CodigoContrato;Data";
    rows_.SetIndexFieldNames(index);
    // The choice of page break is separate from the choice of levels; without a column for it, the
    // levels stay and no page-break field is set.
    if (const auto column = qualification::PageBreakColumn(rows_, page_break_)) breaks_->SetFieldQuebraPagina(*column);
  }

  std::string StatusText() const { return PegarNomeValores("STATUSQUALIF", rows_["Status"].Value()); }

  // The heading texts of one establishment, already joined and formatted, so SetCompanyFields only
  // has to copy them.
  struct Company {
    std::string name, heading, establishment, registration_kind, registration, address, district, phone, complement,
        town, logo;
  };

  // A pair that is not in the map gives an empty Company, so the heading goes blank instead of
  // failing. The empty one is static because the method returns a reference, which must outlive
  // the call. The lookup uses find, as operator[] would add entries and cannot be used in a const
  // method.
  const Company& CurrentCompany() const {
    static const Company kNone;
    const auto found = companies_rows_.find({rows_["CodigoEmpresa"].AsInteger(), rows_["CodigoEstab"].AsInteger()});
    return found == companies_rows_.end() ? kNone : found->second;
  }

  void SetField(const char* name, const std::string& value) const { Param(name).SetAsString(value); }

  // The fields belong to the report and not to the row, so they keep the previous company's values
  // until this runs again.
  void SetCompanyFields() {
    const Company& company = CurrentCompany();
    SetField("pEmpresa", company.heading);
    SetField("pTipoInscr", company.registration_kind);
    SetField("pInscFederal", company.registration);
    SetField("pEndereco", company.address);
    SetField("pBairro", company.district);
    SetField("pFone", company.phone);
    SetField("pCompl", company.complement);
    SetField("pMunic", company.town);
    ImageByName("ImgLogoEmpresa").SetImage(company.logo);
  }

  // The period is set once for the whole print. For each row the heading fields are filled before
  // the block starts, because a header or a person's line may open a new page.
  void Walk() {
    SetField("pPeriodo", (first_day_ == TDateTime() ? std::string("Verificados até ")
                                                    : "Verificados de " + DateToStr(first_day_) + " a ") +
                             DateToStr(last_day_));
    const int total = rows_.RecordCount();
    int done = 0;
    for (auto& row : rows_.Rows()) {
      SetCompanyFields();
      breaks_->IniciarBloco();
      PrintPerson(row);
      // Asked after the person is printed and while rows_ still stands on that row, since the
      // totals belong to the group that is ending. The heading fields are set before
      // FinalizarBloco because PrintTotal may move to a new page.
      if (breaks_->VaiQuebrar()) {
        SetCompanyFields();
        RepPrintSection(kBeforeTotals);
        breaks_->FinalizarBloco();
      }
      RepShowProgress(++done, total);
    }
  }

  // Prints the spacing, the person's line and, in the detailed kind, the occurrence block. The
  // fields of a section must be set before it is printed, and the room for it tested before that.
  void PrintPerson(const TDataSet& row) {
    for (int label = kFirstOccurrenceLabel; label <= kLastOccurrenceLabel; ++label) {
      LabelByName("Etiqueta" + IntToStr(label)).SetEnabled(detailed_);
    }
    // A person's line keeps its occurrences on its page.
    if (detailed_ && !EngineCanPrintSection({{kPersonSpacing, 1}, {kPersonLine, 1}, {kOccurrenceBlock, 1}})) {
      RepEndOfPage();
    }
    RepPrintSection(kPersonSpacing);
    // Set for each person, bold or not, so that the style of a qualified person does not carry
    // over to the next one.
    LabelByName("Etiqueta23").SetFontStyle({.bold = row["Status"].AsInteger() == kQualified});
    SetField("pCodigoFuncPessoa", row["CodigoPessoa"].AsString());
    const int record = row["Cadastro"].AsInteger();
    SetField("pTipoContrato", record == kEmployeeRecord     ? "Contrato de Funcionário"
                              : record == kThirdPartyRecord ? "Contrato de Terceiro"
                                                            : "");
    SetField("pCodigoFunc", row["CodigoContrato"].AsString());
    SetField("pEmpregado", row["Nome"].AsString());
    SetField("pStatusQualif", StatusText());
    // A person never checked has no date of check.
    SetField("pDataAtualizacao", row["Data"].IsNull() ? "" : FormatDateTime("dd/mm/yyyy", row["Data"].AsDateTime()));
    RepPrintSection(kPersonLine);
    if (!detailed_) return;
    // All 17 fields are written for each person, whatever the occurrence holds, so that no text of
    // the previous person stays in the block.
    for (const auto& [field, column] : kOccurrenceFields) SetField(field, qualification::OccurrenceText(row, column));
    SetField("pObs", Trim(row["Obs"].AsString()));
    if (!EngineCanPrintSection({{kOccurrenceBlock, 1}, {kGroupHeader, 3}})) RepEndOfPage();
    RepPrintSection(kOccurrenceBlock);
  }

  void PrintHeader(const std::string& text) {
    SetValues("R0", text);
    // Room for two headers is asked although one is printed, so the header never ends up on the
    // last line of a page with nothing able to follow it.
    if (!EngineCanPrintSection({{kGroupHeader, 2}})) RepEndOfPage();
    RepPrintSection(kGroupHeader);
  }

  void PrintTotal(const std::string& caption, bool ends_page, const TnTotais& totals) {
    // A total that does not fit moves to a new page, where the headers are printed again so that
    // the line does not stand there without its group.
    if (!EngineCanPrintSection(kGroupTotal)) {
      RepEndOfPage();
      breaks_->PrintCabecalho();
    }
    SetValues("R0", breaks_->EspacamentoNivelQuebra() + caption);
    // This is the number of rows in the group; an empty list of totals prints 0.
    SetValues("R1", FloatToStr(totals.empty() ? 0 : totals.front()));
    RepPrintSection(kGroupTotal);
    // The page ends only after the total is printed, which keeps the total with its group. When no
    // page break was chosen, ends_page has no effect.
    if (ends_page && page_break_ != Breaks::kNone) RepEndOfPage();
  }

  TDateTime first_day_, last_day_;
  std::string records_, statuses_, occurrences_, companies_;
  Breaks page_break_ = Breaks::kCompany;
  Breaks breaks_kind_ = Breaks::kCompany;
  bool detailed_ = false;
  bool with_dismissed_ = false;
  Order order_ = Order::kCode;
  // Keyed by company and then establishment, since the establishment code alone does not identify
  // one: two companies may use the same code.
  std::map<std::pair<int, int>, Company> companies_rows_;
  TDataSet rows_;
  // Its callbacks capture this object and its levels were given fields of rows_. Being declared
  // after rows_, it is destroyed first.
  std::unique_ptr<TnQuebra> breaks_;
};

}  // namespace

REGISTER_REPORT(TrptRegistrationQualificationIssues)
