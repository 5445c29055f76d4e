/*
 * Walks one sorted query and prints nested groups: size class if asked for, union, company,
 * branch, and a line per row of a union. A change of size or union closes the open block through
 * FecharBloco, which prints the branch counts and clears the last company and branch so that their
 * headers appear again under the next union. The groups hold only if the rows come in the order
 * that KeyOrder builds. Labels and counts for the closing lines are kept in members, because the
 * query already stands on the next row when a block closes.
 */
#include "host/host.h"
#include "reports/contributions/employer-union/employer_unions.h"

namespace {

constexpr int kTitle = 8;
constexpr int kUnionHeader = 9;
constexpr int kUnionLine = 10;
constexpr int kSeparator = 11;
constexpr int kBlockEnd = 12;
constexpr int kTotalLine = 13;
constexpr int kCompanyHeader = 14;
constexpr int kBranchHeader = 15;
constexpr int kPartnerHeadings = 16;
constexpr int kPartnerLine = 17;

constexpr int kGroupBySize = 2;
constexpr int kPagePerSize = 2;
constexpr int kPagePerUnion = 3;
constexpr int kNoUnion = 0;
// The loop uses 0 for "no previous union", so rows without a union need another key; with 0 for
// both, a change to them could not be told from the start.
constexpr int kNoUnionKey = -1;
constexpr int kLegalRepresentative = 1;
constexpr std::string_view kNoUnionTitle = "Sem Sindicato Configurado";

// The partners still in the companies on the date.
constexpr std::string_view kPartnersSql =
    "select S.CodigoEmpresa, S.CODIGOSOCIO, S.NOMESOCIO, S.INSCRFEDERAL ,S.EMAIL EMAILSOCIO, S.RESPLEGAL   from SOCIO "
    "S  where (S.DATAFIMSOCIO >= :pDataEmissao     or S.DATAFIMSOCIO is null)  %0:s order by S.CodigoEmpresa, "
    "S.CODIGOSOCIO ";

// A code outside 1 to 8 gives an empty text, and the title then shows just its prefix.
std::string DescricaoPorte(int size) {
  switch (size) {
    case 1: return "1 - Não Optante/Anexos IV do Super Simples";
    case 2: return "2 - Optante / Anexos I, II, III e V do Super Simples";
    case 3: return "3 - Optante - Faturamento anual superior a 1.200.000,00";
    case 4:
      return "4 - Não Optante - Produtor Rural Pessoa Física (CEI e FPAS 604) com faturamento anual superior a "
             "1.200.000,00";
    case 5: return "5 - Não Optante - Emp.c/liminar p/ não recolhimento de Contr. Social - Lei Compl.110/01";
    case 6:
      return "6 - Optante - Fat. anual sup. a 1.000.000,00 - Emp.c/ liminar p/não recolhimento de Contr.Social - Lei "
             "Compl.110/01";
    case 7:
      return "7 - Não Optante - Produtor Rural Pessoa Física (CEI e FPAS 604) com faturamento anual inferior a "
             "1.200.000,00 (SEFIP gera 1)";
    case 8: return "8 - Funcionários tanto nos anexos I a III e V quanto no anexo IV Super Simples";
    default: return "";
  }
}

// The establishments of the chosen companies grouped by employer union, optionally within the companies' size
// classes: each union's address, each company with its capital and partners, each branch with its address, activity
// and capital, and the count of branches of each union and size class.
class TrptBranchesByEmployerUnion final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.8.0]"; }

  // A page per size class always comes with the grouping by size class.
  void DoParamChange(TkevParamItem& item) override {
    TnFraControle* grouping = Params().EdFindFieldControl("pQuebra");
    TnFraControle* paging = Params().EdFindFieldControl("pQuebraPagina");
    // Both controls are needed to keep the two choices in step; if either is absent nothing is
    // changed.
    if (!grouping || !paging) return;
    // Paging per size class (2) forces the grouping to 2. The other way round, setting the
    // grouping back to 1 while paging is 2 moves the paging to 3, a page per union.
    if (SameText(item.Name(), "pQuebraPagina") && paging->GetAsInteger() == kPagePerSize) {
      grouping->SetAsInteger(kGroupBySize);
    } else if (SameText(item.Name(), "pQuebra") && grouping->GetAsInteger() == 1 &&
               paging->GetAsInteger() == kPagePerSize) {
      paging->SetAsInteger(kPagePerUnion);
    }
  }

  void ImprimirInterno() override {
    SetValues("NomeEscritorio", GetPersoNome());
    const TDateTime day = StrToDateDef(Trim(RepParam("pDataInicial")), TDateTime{});
    // Must be read before AbrirConsulta, where KeyOrder uses it to put the size class first in the
    // sort.
    group_by_size_ = StrToIntDef(Trim(RepParam("pQuebra")), 1) == kGroupBySize;
    page_break_ = StrToIntDef(Trim(RepParam("pQuebraPagina")), 1);
    show_partners_ = StrToIntDef(Trim(RepParam("pMostrarSocios")), 0) == 1;
    AbrirConsulta(day);
    if (curQuery_.IsEmpty()) return;

    AbrirSocios(day);
    KeepActiveEstablishments(*this, curQuery_, day);
    capital_.emplace(*this);
    const int total = curQuery_.RecordCount();
    int done = 0;
    // In both variables 0 means that nothing has been printed, which keeps a page break from
    // coming before the first group.
    int previous_size = 0;
    int previous_union = 0;
    block_closed_ = true;
    // Being true for the first row makes it print its union heading, and the page break further
    // down is skipped for it.
    bool break_page = true;
    curQuery_.First();
    while (!curQuery_.Eof()) {
      const int size = tPorteEmp_.AsInteger();
      const int union_code = tCodigoSind_.AsInteger();
      const int union_key = union_code == kNoUnion ? kNoUnionKey : union_code;
      bool size_changed = false;
      if (group_by_size_ && size != previous_size) {
        size_changed = true;
        // A new size class starts a page when paging is per size class, and also when it is per
        // union, since a new union block starts with it. The first class starts none.
        break_page = (page_break_ == kPagePerSize && previous_size != 0) ||
                     (page_break_ == kPagePerUnion && previous_union != 0);
        // The old block is closed before the page ends, so that its totals stay with it. The
        // second FecharBloco below then finds the block closed and does nothing.
        FecharBloco(/*size_closes=*/true);
        RepEndOfPage(break_page);
        SetValues("RTitulo", "Porte Empresa: " + DescricaoPorte(size));
        RepPrintSection(kTitle);
      }
      // A new size class needs a union heading even if the union stays the same, for example union
      // 5 ending class 1 and opening class 2.
      if (union_key != previous_union || size_changed || break_page) {
        FecharBloco(/*size_closes=*/false);
        // With !break_page a change of size class that has just ended the page does not end it a
        // second time.
        RepEndOfPage(!break_page && page_break_ == kPagePerUnion && previous_union != 0);
        if (union_code == kNoUnion) {
          SetValues("RTitulo", std::string(kNoUnionTitle));
          RepPrintSection(kTitle);
        } else {
          ImprimirSindicato();
        }
        RepPrintSection(kSeparator);
      }
      // From here on there are rows to total, so the next FecharBloco prints its counts.
      block_closed_ = false;

      if (tCodigoEmpresa_.AsInteger() != company_ant_) ImprimirEmpresa();
      // A branch can have several rows in a block, and it is counted on the first only: three rows
      // of one branch print three lines under one header and add 1 to each count.
      if (tCodigoEstab_.AsInteger() != estab_ant_ || tCodigoEmpresa_.AsInteger() != company_ant_) {
        ImprimirFilial();
        ++count_union_;
        ++count_size_;
      }
      SetValues("CodigoAtivFederal", tCodigoAtivFederal_.AsString());
      SetValues("DescrAtivFederal", tDescrAtivFederal_.AsString());
      SetValues("CapitalSocial", FormatUnionValue(tCapitalSocial_.AsFloat()));
      SetValues("Email", tEMail_.AsString());
      // Rows without a union show their company and branch but not this line.
      if (union_code != kNoUnion) RepPrintSection(kUnionLine);
      ++done;
      // The listing is short and prints whole: a cancel does not stop it.
      RepShowProgress(done, total);

      company_ant_ = tCodigoEmpresa_.AsInteger();
      estab_ant_ = tCodigoEstab_.AsInteger();
      previous_size = size;
      previous_union = union_key;
      // The label is stored now because FecharBloco runs after Next, when the fields already
      // belong to the following row.
      union_label_ = union_code == kNoUnion ? std::string(kNoUnionTitle)
                                            : "Sindicado " + tCodigoSind_.AsString() + " - " + tNomeSind_.AsString();
      size_label_ = tPorteEmp_.AsString();
      break_page = false;
      curQuery_.Next();
    }
    // No further row comes to close the last block, so it is closed here together with its size
    // class.
    FecharBloco(/*size_closes=*/true);
  }

 private:
  void AbrirConsulta(TDateTime day) {
    curQuery_ = EmployerUnionLinks(*this, "EstabSindPer", "E.CODIGOESTAB", day);
    tCodigoEmpresa_ = curQuery_["CodigoEmpresa"];
    tCodigoEstab_ = curQuery_["CodigoEstab"];
    tNomeEstab_ = curQuery_["NomeEstab"];
    tCodigoSind_ = curQuery_["CodigoSind"];
    tNomeSind_ = curQuery_["NomeSind"];
    tNomeEmpresa_ = curQuery_["NomeEmpresa"];
    tInscrFederal_ = curQuery_["InscrFederal"];
    tDescrTipoLograd_ = curQuery_["DescrTipoLograd"];
    tEnderecoEstab_ = curQuery_["EnderecoEstab"];
    tNumEnderEstab_ = curQuery_["NumEnderEstab"];
    tBairroEnderEstab_ = curQuery_["BairroEnderEstab"];
    tLogradSind_ = curQuery_["LogradSind"];
    tEnderSind_ = curQuery_["EnderSind"];
    tComplEnder_ = curQuery_["ComplEnder"];
    tBairroSind_ = curQuery_["BairroSind"];
    tSiglaEstado_ = curQuery_["SiglaEstado"];
    tCEPSind_ = curQuery_["CEPSind"];
    tCodigoEntid_ = curQuery_["CodigoEntid"];
    tInscrFederalSind_ = curQuery_["InscrFederalSind"];
    tNomeMunic_ = curQuery_["NomeMunic"];
    tPorteEmp_ = curQuery_["PorteEmp"];
    tCapitalSocial_ = curQuery_["CapitalSocial"];
    tCodigoAtivFederal_ = curQuery_["CodigoAtivFederal"];
    tDescrAtivFederal_ = curQuery_["DescrAtivFederal"];
    tCapitalEstab_ = curQuery_["CapitalEstab"];
    tEMail_ = curQuery_["EMail"];
    // This index decides the order of the walk, whatever order the query came in. Without it a
    // union's rows could be scattered and its block would open several times.
    curQuery_.SetIndexFieldNames(KeyOrder());
    curQuery_.First();
  }

  // Builds the index from pOrdenar: within a union the companies go by code (1), by name (2) or by
  // federal registration (3). With size grouping the class goes in front, so choice 2 gives
  // PorteEmp;CODIGOSIND;NOMEEMPRESA;CODIGOESTAB.
  std::string KeyOrder() const {
    std::string within;
    switch (StrToIntDef(Trim(RepParam("pOrdenar")), 1)) {
      case 1: within = "CODIGOSIND;CODIGOEMPRESA;CODIGOESTAB"; break;
      case 2: within = "CODIGOSIND;NOMEEMPRESA;CODIGOESTAB"; break;
      case 3: within = "CODIGOSIND;INSCRFEDERAL;CODIGOESTAB"; break;
      default: break;
    }
    if (!group_by_size_) return within;
    return within.empty() ? "PorteEmp" : "PorteEmp;" + within;
  }

  void AbrirSocios(TDateTime day) {
    const std::string condition = FilterInterval("S.CODIGOEMPRESA", Trim(RepParam("pCodigoEmpresa")));
    // The partners of all chosen companies are read in one query, and ImprimirSocios narrows it to
    // one company at a time.
    curSocio_ = ExecutarSQL(Format(std::string(kPartnersSql), condition), {DateOf(day)});
  }

  // Closes the open union block with its count of branches, and that of the size class when it closes too.
  void FecharBloco(bool size_closes) {
    // Makes a second call for the same block harmless, and the call before the first block too.
    if (block_closed_) return;
    RepPrintSection(kSeparator);
    SetValues("RTexto", "Total de Filiais " + union_label_ + ": " + std::to_string(count_union_));
    RepPrintSection(kTotalLine);
    // The size class count runs on across unions and is reset only here: unions with 3 and 4
    // branches in one class give lines of 3 and 4, then a class total of 7.
    if (group_by_size_ && size_closes) {
      SetValues("RTexto", "Total de Filiais no Porte Empresa " + size_label_ + ": " + std::to_string(count_size_));
      RepPrintSection(kTotalLine);
      count_size_ = 0;
    }
    // The closing section is dropped when the page has no room for it; the counts above are
    // already out.
    if (EngineCanPrintSection({{kBlockEnd, 2}})) RepPrintSection(kBlockEnd);
    block_closed_ = true;
    // With these cleared, the first row of the next block prints its company and branch headers
    // even if both are the same as before, and is counted for the new union.
    company_ant_ = 0;
    estab_ant_ = 0;
    count_union_ = 0;
  }

  void ImprimirSindicato() {
    SetValues("CodigoSind", tCodigoSind_.AsString());
    SetValues("NomeSind", tNomeSind_.AsString());
    SetValues("CodigoEntid", tCodigoEntid_.AsString());
    SetValues("LogradSind", tLogradSind_.AsString());
    SetValues("EnderSind", tEnderSind_.AsString());
    SetValues("ComplEnder", tComplEnder_.AsString());
    SetValues("BairroSind", tBairroSind_.AsString());
    SetValues("NomeMunic", tNomeMunic_.AsString());
    SetValues("SiglaEstado", tSiglaEstado_.AsString());
    SetValues("CEPSind", tCEPSind_.AsString());
    SetValues("InscrFederalSind", tInscrFederalSind_.AsString());
    RepPrintSection(kUnionHeader);
  }

  void ImprimirEmpresa() {
    // The company's capital has a field of its own, because CapitalSocial is filled by the main
    // loop for the line of each row.
    SetValues("RCapitalSocialEmpresa", capital_->Of(tCodigoEmpresa_.AsInteger()));
    SetValues("CodigoEmpresa", tCodigoEmpresa_.AsString());
    SetValues("NomeEmpresa", tNomeEmpresa_.AsString());
    RepPrintSection(kCompanyHeader);
    // Partners come before the "Filiais:" title, so that the branches printed by the loop stand
    // right under it.
    if (show_partners_) ImprimirSocios();
    SetValues("RTitulo", "Filiais:");
    RepPrintSection(kTitle);
  }

  void ImprimirSocios() {
    curSocio_.SetRange({tCodigoEmpresa_.AsInteger()});
    // A company without partners gets neither the title nor the headings.
    if (!curSocio_.IsEmpty()) {
      SetValues("RTitulo", "Sócios:");
      RepPrintSection(kTitle);
      RepPrintSection(kPartnerHeadings);
      for (auto& partner : curSocio_.Rows()) {
        SetValues("CodigoSocio", partner["CODIGOSOCIO"].AsString());
        SetValues("NomeSocio", partner["NOMESOCIO"].AsString());
        SetValues("InscrFederalSocio", partner["INSCRFEDERAL"].AsString());
        SetValues("EmailSocio", partner["EMAILSOCIO"].AsString());
        SetValues("RespLegal", partner["RESPLEGAL"].AsInteger() == kLegalRepresentative ? "Sim" : "Não");
        RepPrintSection(kPartnerLine);
      }
    }
    // Lifted in both cases, so the partner set is left whole after each company.
    curSocio_.CancelRange();
  }

  void ImprimirFilial() {
    SetValues("CodigoEstab", tCodigoEstab_.AsString());
    SetValues("NomeEstab", tNomeEstab_.AsString());
    SetValues("InscrFederal", tInscrFederal_.AsString());
    SetValues("DescrTipoLograd", tDescrTipoLograd_.AsString());
    SetValues("EnderecoEstab", tEnderecoEstab_.AsString());
    SetValues("NumEnderEstab", tNumEnderEstab_.AsString());
    SetValues("BairroEnderEstab", tBairroEnderEstab_.AsString());
    // The branch header shows CapitalEstab; the CapitalSocial column of the same row goes to the
    // line below it.
    SetValues("CapitalEstab", FormatUnionValue(tCapitalEstab_.AsFloat()));
    RepPrintSection(kBranchHeader);
  }

  TDataSet curQuery_;
  std::optional<CompanyCapital> capital_;
  TDataSet curSocio_;
  TField tCodigoEmpresa_, tCodigoEstab_, tNomeEstab_, tCodigoSind_, tNomeSind_, tNomeEmpresa_, tInscrFederal_,
      tDescrTipoLograd_, tEnderecoEstab_, tNumEnderEstab_, tBairroEnderEstab_, tLogradSind_, tEnderSind_, tComplEnder_,
      tBairroSind_, tSiglaEstado_, tCEPSind_, tCodigoEntid_, tInscrFederalSind_, tNomeMunic_, tPorteEmp_,
      tCapitalSocial_, tCodigoAtivFederal_, tDescrAtivFederal_, tCapitalEstab_, tEMail_;
  bool group_by_size_ = false;
  bool show_partners_ = false;
  int page_break_ = 1;
  // True while no block is open: at the start, and between FecharBloco and the next row.
  // FecharBloco prints nothing in that state.
  bool block_closed_ = true;
  // This and estab_ant_ hold the last printed row within the open block, and 0 means none.
  int company_ant_ = 0;
  int estab_ant_ = 0;
  // Branches of the open union block; count_size_ below gathers the same branches over the whole
  // size class, and both grow together.
  int count_union_ = 0;
  int count_size_ = 0;
  std::string union_label_;
  std::string size_label_;
};

}  // namespace

// The class lives in the unnamed namespace, which keeps it apart from the class of the same name
// in rptBranchesByEmployerUnion.cpp.
REGISTER_REPORT(TrptBranchesByEmployerUnion)
