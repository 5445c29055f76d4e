/*
 * Prints the requested number of receipt copies for each employee or third party whose eSocial
 * registration check falls in a date window. ImprimirInterno reads the parameters into members,
 * rejects a reversed window, opens the rows, binds the break levels to their fields and walks
 * them, so these steps depend on their order. Walk asks Fits before each copy and has PrintReceipt
 * print the sections from the current row. The count in lines_ links them: PrintReceipt raises it
 * per listed occurrence, Fits reads it for the next copy, and the break callback clears it when a
 * level ends the page.
 */
#include <memory>
#include <string>

#include "host/host.h"
#include "host/payrollbaselib/dictionary.h"
#include "host/payrollbaselib/masks.h"
#include "reports/government-forms/qualification/qualification.h"

namespace {

constexpr int kEmployer = 8;
constexpr int kPerson = 9;
constexpr int kOccurrence = 10;
constexpr int kPlaceAndDate = 11;
constexpr int kReceiptEnd = 12;
constexpr int kObservation = 14;

using qualification::Breaks;

// Any other value of pOrdenar, including the 0 that Integer gives for blank text, sorts by name.
constexpr int kByCode = 1;               // pOrdenar
constexpr int kWithInconsistencies = 2;  // Status
// Taken when pQtdMaxOcorrenciaPorPag is blank or not a number.
constexpr int kDefaultOccurrencesPerPage = 6;

constexpr char kReversedWindow[] = "A data final não pode ser menor que a inicial.";

// The persons checked in the window, with their employer's establishment, as in force at the window's end. The slots
// take the occurrence columns and the filters.
constexpr char kEmployeeRows[] = R"(
select FC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan, FC.CodigoFuncContr as CodigoContrato,
  FC.CodigoFuncPessoa as CodigoPessoa, EM.NomeEmpresa, Est.NomeEstab, O.DescrOrgan, Est.InscrFederal,
  TL.DescrTipoLograd, Est.EnderecoEstab, Est.NumEnderEstab, Est.BairroEnderEstab, Est.ComplEnderEstab, Est.DDDFone,
  Est.NumeroFone, MUNEST.NomeMunic, Est.SiglaEstado, Est.CepEnderEstab, MUNEST.CepMunic, FP.NomeFunc as Nome,
  FP.CPFFunc as CPF, FP.PISFunc as PIS, FTD.NumeroCTPS, FTD.SerieCTPS, FTD.SiglaEstadoCTPS, ESQ.Data, ESQ.Status, %s,
  cast(ESQ.Obs as varchar(1024)) as OBS, 1 as Cadastro
from FuncContrato FC
join ESocialQualif ESQ on ESQ.CodigoFuncPessoa = FC.CodigoFuncPessoa
join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa
left join FuncCTPS FTD on FTD.CodigoEmpresa = FC.CodigoEmpresa and FTD.CodigoFuncContr = FC.CodigoFuncContr
  and FTD.DataInicial = (select max(T.DataInicial) from FuncCTPS T where T.CodigoEmpresa = FC.CodigoEmpresa
                           and T.CodigoFuncContr = FC.CodigoFuncContr)
join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr
  and FL.DataTransf = (select max(L.DataTransf) from FuncLocal L where L.CodigoEmpresa = FC.CodigoEmpresa
                         and L.CodigoFuncContr = FC.CodigoFuncContr and L.DataTransf <= :pDataFinal)
join Estab Est on Est.CodigoEmpresa = FC.CodigoEmpresa and Est.CodigoEstab = FL.CodigoEstab
join Empresa EM on EM.CodigoEmpresa = FC.CodigoEmpresa
left join Organograma O on O.CodigoEmpresa = FC.CodigoEmpresa and O.CodigoEstab = FL.CodigoEstab
  and O.ClassifOrgan = FL.ClassifOrgan
left join FuncSindicato FS on FS.CodigoEmpresa = FC.CodigoEmpresa and FS.CodigoFuncContr = FC.CodigoFuncContr
  and FS.DataInicial = (select max(S.DataInicial) from FuncSindicato S where S.CodigoEmpresa = FC.CodigoEmpresa
                          and S.CodigoFuncContr = FC.CodigoFuncContr and S.DataInicial <= :pDataFinal)
left join TipoLogradouro TL on TL.CodigoTipoLograd = Est.CodigoTipoLograd
left join Municipio MUNEST on MUNEST.SiglaEstado = Est.SiglaEstado and MUNEST.CodigoMunic = Est.CodigoMunic
where ESQ.Data between :pDataInicial and :pDataFinal
  and FC.DataAdm = (select max(C.DataAdm) from FuncContrato C where C.CodigoEmpresa = FC.CodigoEmpresa
                      and C.CodigoFuncPessoa = FC.CodigoFuncPessoa and C.DataAdm <= :pDataFinal) %s)";

// The columns keep the names and order of the employee query, since PrintReceipt reads both kinds
// by name and OpenRows sorts by position. The workplace comes from the payments, grouped by
// company, establishment and unit, so a person paid in two units gives two rows and a person
// without payments gives none. Cadastro is 2 here and 1 for employees, which is how PrintReceipt
// tells them apart.
constexpr char kThirdPartyRows[] = R"(
select TP.CodigoEmpresa, TP.CodigoEstab, TP.ClassifOrgan, TERC.CodigoTerc as CodigoContrato,
  TERC.CodigoTerc as CodigoPessoa, EMP.NomeEmpresa, EST.NomeEstab, ORG.DescrOrgan, EST.InscrFederal,
  TL.DescrTipoLograd, EST.EnderecoEstab, EST.NumEnderEstab, EST.BairroEnderEstab, EST.ComplEnderEstab, EST.DDDFone,
  EST.NumeroFone, MUNEST.NomeMunic, EST.SiglaEstado, EST.CepEnderEstab, MUNEST.CepMunic, TERC.NomeTerc as Nome,
  TERC.CPFTerc as CPF, TERC.PISTerc as PIS, TERC.NumeroCTPS, TERC.SerieCTPS, TERC.SiglaEstadoCTPS, ESQ.Data,
  ESQ.Status, %s, cast(ESQ.Obs as varchar(1024)) as OBS, 2 as Cadastro
from Terceiro TERC
join ESocialQualifTerc ESQ on ESQ.CodigoTerc = TERC.CodigoTerc
join (select CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoTerc, max(DataEmissao) as DataEmissao
      from TerceiroPgto group by CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoTerc) TP
  on TP.CodigoTerc = TERC.CodigoTerc
join Estab EST on EST.CodigoEmpresa = TP.CodigoEmpresa and EST.CodigoEstab = TP.CodigoEstab
join Empresa EMP on EMP.CodigoEmpresa = TP.CodigoEmpresa
left join Organograma ORG on ORG.CodigoEmpresa = TP.CodigoEmpresa and ORG.CodigoEstab = TP.CodigoEstab
  and ORG.ClassifOrgan = TP.ClassifOrgan
left join TipoLogradouro TL on TL.CodigoTipoLograd = EST.CodigoTipoLograd
left join Municipio MUNEST on MUNEST.SiglaEstado = EST.SiglaEstado and MUNEST.CodigoMunic = EST.CodigoMunic
where ESQ.Data between :pDataInicial and :pDataFinal and TP.DataEmissao <= :pDataFinal %s)";

// The receipt of the eSocial registration-qualification check handed to each person checked in a window: the
// employer, the person, a numbered line per occurrence of the check, its observation, and the place and date.
class TrptQualificationIssueReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.139.0]"; }

  void ImprimirInterno() override {
    ReadParameters();
    // Equal dates pass and give a window of one day. The test comes before OpenRows so that a
    // reversed window stops with a message and not with an empty result.
    if (first_day_ > last_day_) throw Exception(kReversedWindow);
    OpenRows();
    SetUpBreaks();
    Walk();
  }

 private:
  std::string Text(const char* name) const { return Trim(Params().Editor(name).GetAsString()); }
  // Blank or non-numeric text gives 0; for pQtdCopias that means no receipt, as the copy loop in
  // Walk then runs zero times.
  int Integer(const char* name) const { return StrToIntDef(Text(name), 0); }

  void ReadParameters() {
    issue_day_ = StrToDateDef(Param("pDataEmissao").GetAsString(), TDateTime());
    first_day_ = StrToDateDef(Param("pDataInicialAtualizacao").GetAsString(), TDateTime());
    last_day_ = StrToDateDef(Param("pDataFinalAtualizacao").GetAsString(), TDateTime());
    records_ = Text("pCadastros");
    with_dismissed_ = Params().Editor("pListarDemitidos").GetAsBoolean();
    breaks_kind_ = static_cast<Breaks>(Integer("pQuebra"));
    page_break_ = static_cast<Breaks>(Integer("pQuebraPagina"));
    copies_ = Integer("pQtdCopias");
    statuses_ = Text("pStatusQualificacao");
    occurrences_ = Text("pOcorrencias");
    companies_ = EmpresasGrupoCalculo(Integer("pCodigoGrupoProc"), Text("pCodigoEmpresa"));
    order_ = Integer("pOrdenar");
    max_per_page_ = StrToIntDef(Trim(RepParam("pQtdMaxOcorrenciaPorPag")), kDefaultOccurrencesPerPage);
    // The page state is reset here because the member initialisers run only once per object.
    lines_ = 0;
    page_level_closed_ = false;
  }

  // The status filter can use the plain ESQ.Status column because both queries reach the check by
  // an inner join, so a person never checked has no row.
  void OpenRows() {
    const std::string sql = qualification::PersonRows(Params(),
                                                      {.records = records_,
                                                       .companies = companies_,
                                                       .status = FilterInterval("ESQ.Status", statuses_),
                                                       .occurrences = occurrences_,
                                                       .with_dismissed = with_dismissed_,
                                                       .first_day = first_day_},
                                                      kEmployeeRows, kThirdPartyRows);
    if (sql.empty()) throw Exception("Escolha os cadastros dos comunicados: funcionários, terceiros ou ambos.");
    // Positions 1 and 4 are the company and the contract code in both queries and must stay so
    // when columns are added. The index set in SetUpBreaks later replaces this order.
    rows_ = ExecutarSQL(sql + " ORDER BY 1, 4",
                        TParams{{"pDataInicial", DateOf(first_day_)}, {"pDataFinal", DateOf(last_day_)}});
  }

  // The levels only decide where a page ends.
  void SetUpBreaks() {
    breaks_ = std::make_unique<TnQuebra>();
    breaks_->OnTotalQuebra = [this](const std::string&, bool ends_page, const TnTotais&, int) {
      if (!ends_page) return;
      SetCSLIsPageEnd(true);
      // The new page holds no receipt yet, so a long last receipt must not make Fits refuse the
      // first one on it.
      lines_ = 0;
      page_level_closed_ = true;
    };
    // The index grows together with the levels, from the outermost inward. If the two differed,
    // rows of one group would not be adjacent and the level would close several times. With
    // establishment and status both on and sorting by code, it becomes
    // CodigoEmpresa;CodigoEstab;Status;CodigoContrato.
    std::string index = "CodigoEmpresa";
    breaks_->AddQuebra("", rows_["CodigoEmpresa"]);
    if (qualification::ByEstablishment(breaks_kind_)) {
      index += ";CodigoEstab";
      breaks_->AddQuebra("", rows_["CodigoEstab"]);
    }
    if (qualification::ByUnit(breaks_kind_)) {
      index += ";ClassifOrgan";
      breaks_->AddQuebra("", rows_["ClassifOrgan"]);
    }
    if (qualification::ByStatus(breaks_kind_)) {
      index += ";Status";
      breaks_->AddQuebra("", rows_["Status"]);
    }
    index += order_ == kByCode ? ";CodigoContrato" : ";Nome";
    rows_.SetIndexFieldNames(index);
    // Without a column for the chosen page break, breaks_ gets no page-break field.
    if (const auto column = qualification::PageBreakColumn(rows_, page_break_)) breaks_->SetFieldQuebraPagina(*column);
  }

  // Each row is one block for the breaks, opened before its copies and closed after them, so a
  // change of level cannot end the page between two copies for the same person.
  void Walk() {
    const int total = rows_.RecordCount();
    int done = 0;
    for (auto& row : rows_.Rows()) {
      RepShowProgress(++done, total);
      breaks_->IniciarBloco();
      int copy = 1;
      for (int i = 0; i < copies_; ++i) {
        if (!Fits()) {
          copy = 1;
          SetCSLIsPageEnd(true);
        }
        // Cleared only after Fits has read it, since Fits judges by the receipt before.
        // PrintReceipt then numbers its lines from 1.
        lines_ = 0;
        PrintReceipt(row);
        ++copy;
      }
      breaks_->FinalizarBloco();
      // With a single copy, the counter is 2 here whether or not Fits ended the page, so the page
      // ends after that receipt.
      if ((!page_level_closed_ && copies_ > 1) || (copies_ == 1 && copy % 2 == 0)) SetCSLIsPageEnd(true);
    }
  }

  // Whether a receipt of as many lines as the last one still fits on the page.
  bool Fits() const {
    // The limit is inclusive: at the default of 6, a last receipt of 6 lines lets another follow
    // if the sections fit, while one of 7 lines ends the page whatever space is left.
    return lines_ <= max_per_page_ &&
           EngineCanPrintSection(
               {{kEmployer, 1}, {kPerson, 1}, {kOccurrence, lines_}, {kPlaceAndDate, 1}, {kReceiptEnd, 1}});
  }

  // R0 to R3 are used again by later sections, so each group of values must be set before its own
  // RepPrintSection and after the previous one.
  void PrintReceipt(const TDataSet& row) {
    const auto text = [&row](const char* column) { return row[column].AsString(); };
    SetValues("R0", text("NomeEmpresa"));
    SetValues("R1", text("InscrFederal"));
    SetValues("R2", Trim(text("DescrTipoLograd") + " " + text("EnderecoEstab") + " " + text("NumEnderEstab")));
    SetValues("R3", text("BairroEnderEstab"));
    SetValues("R4", text("DDDFone"));
    SetValues("R5", text("NumeroFone"));
    SetValues("R6", text("ComplEnderEstab"));
    SetValues("R7", text("NomeMunic"));
    SetValues("R8", text("SiglaEstado"));
    RepPrintSection(kEmployer);

    const int record = row["Cadastro"].AsInteger();
    // Short contract codes are padded with zeros to five digits, so 42 prints as 00042 before the
    // name.
    SetValues("R0", PreencherEsquerda(text("CodigoContrato"), 5, '0') + " - " + text("Nome"));
    SetValues("R1", text("NumeroCTPS") + " - " + text("SerieCTPS") + " - " + text("SiglaEstadoCTPS"));
    SetValues("R2", nFormatStr(kCpfMask, Variant(text("CPF"))));
    SetValues("R3", nFormatStr(kPisMask, Variant(text("PIS"))));
    SetValues("R9", record == 1 ? " - Contrato de Funcionário" : record == 2 ? " - Contrato de Terceiro" : "");
    RepPrintSection(kPerson);

    const bool inconsistent = row["Status"].AsInteger() == kWithInconsistencies;
    for (const char* column : qualification::kOccurrences) {
      const bool orientation = SameText(column, "CodOrientacaoCpf") || SameText(column, "CodOrientacaoNis");
      // Set on every pass because all the lines share this label, which would otherwise keep the
      // bold of an earlier line.
      LabelByName("EtiqOrientacao").SetFontStyle({.bold = orientation && inconsistent});
      const int value = row[column].AsInteger();
      // A value of 1 lists the occurrence, and CodOrientacaoNis also counts at 2 and 3. A 2 in
      // another column therefore prints nothing.
      const bool listed = value == 1 || (SameText(column, "CodOrientacaoNis") && (value == 2 || value == 3));
      if (!listed) continue;
      // Raised only for listed occurrences, so the printed numbers have no gaps: the third one
      // listed starts with 03.
      ++lines_;
      RepObjCaption("EtiqOrientacao",
                    PreencherEsquerda(IntToStr(lines_), 2, '0') + " - " + qualification::OccurrenceText(row, column));
      RepPrintSection(kOccurrence);
    }
    // Printed even when the observation is blank, which leaves the caption alone.
    RepObjCaption("Observacao", "Observação:\r\n" + text("OBS"));
    RepPrintSection(kObservation);
    // The place is the town of the establishment, and the date is the issue date from the
    // parameters, not that of the check.
    SetValues("R0", text("NomeMunic"));
    SetValues("R1", DateToStr(issue_day_));
    RepPrintSection(kPlaceAndDate);
  }

  TDateTime issue_day_, first_day_, last_day_;
  std::string records_, statuses_, occurrences_, companies_;
  bool with_dismissed_ = false;
  Breaks breaks_kind_ = Breaks::kCompany;
  Breaks page_break_ = Breaks::kCompany;
  int copies_ = 1;
  int order_ = 0;
  int max_per_page_ = kDefaultOccurrencesPerPage;
  int lines_ = 0;  // of the last receipt printed
  bool page_level_closed_ = false;
  TDataSet rows_;
  // Declared after rows_ and so destroyed before it, as its levels were given fields of rows_.
  std::unique_ptr<TnQuebra> breaks_;
};

}  // namespace

REGISTER_REPORT(TrptQualificationIssueReceipt)
