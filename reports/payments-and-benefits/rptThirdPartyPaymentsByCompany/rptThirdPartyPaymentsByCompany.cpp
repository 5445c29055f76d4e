/*
 * Prints payments to self-employed workers in nested groups, either payment by payment or as one
 * summary line per group. ImprimirInterno reads the options, SetUpLevels registers levels, totals
 * and callbacks with breaks_ and sorts the rows to match, and the loop then feeds the rows through
 * breaks_. Headers and totals print from the callbacks; PrintPayment prints the detail. All of
 * them share the parameters R0 to R5, so each must fill its fields just before it prints.
 * SetCaptions works apart from this, while the options are being chosen, and must agree with what
 * the lines later show.
 */
#include "host/host.h"

namespace {

constexpr int kGroupHeader = 8;
constexpr int kThirdPartySeparator = 9;
constexpr int kLine = 10;
constexpr int kCompanyHeader = 11;
constexpr int kLineWithoutCompany = 12;
constexpr int kCompetenceLine = 13;

// pQuebra and pQuebraPagina: the levels, in the order that they nest.
enum TnQuebras { tnqTerceiro, tnqCompet, tnqEmpresa, tnqOutEmp, tnqNenhuma };
// pListar
enum TnListar { tnlAnalitico, tnlSintetico };
// pOrdenar
enum TnOrdenar { tnoCodigo, tnoNome };

constexpr const char* kAmountFormat = "#,##0.00";
// A worker's NIT as the other listings print it: 120.34567.89-9.
constexpr std::string_view kNitMask = "TI(11);AR;EL;FFE;MP(ZZZ.ZZZZZ.ZZ-Z)";

// The social-security ceiling of each self-employed contract type, from each date on.
constexpr std::string_view kCeilingsSql = R"(
SELECT T.CODIGOTIPOCONTR, F.DATAINICIAL, CAST(MAX(F.LIMITEATE) AS NUMERIC(14,2)) LIMITEATE
FROM FAIXAINSS F
JOIN TIPOCONTRATO T ON T.CODIGOTABINSS = F.CODIGOTABINSS AND T.TIPOCONTR = '11'
WHERE F.DATAINICIAL <= :pDataFinal
GROUP BY T.CODIGOTIPOCONTR, F.DATAINICIAL
ORDER BY T.CODIGOTIPOCONTR, F.DATAINICIAL)";

// The columns of the main query that the listing reads.
struct TnMapQuery {
  // Looks up the fields by name once. The listing then reads the same TField objects on every row,
  // without binding them again as the dataset moves.
  explicit TnMapQuery(const TDataSet& rows)
      : Compet(rows["Compet"]),
        CodigoTerc(rows["CodigoTerc"]),
        NomeTerc(rows["NomeTerc"]),
        CodigoEmpresa(rows["CodigoEmpresa"]),
        NomeEmpresa(rows["NomeEmpresa"]),
        TipoInscr(rows["TipoInscr"]),
        InscrFederal(rows["InscrFederal"]),
        CodigoOutEmp(rows["CodigoOutEmp"]),
        NomeOutEmp(rows["NomeOutEmp"]),
        InscrFederalOutEmp(rows["InscrFederalOutEmp"]),
        CPFTerc(rows["CPFTerc"]),
        PISTerc(rows["PISTerc"]),
        ValorBruto(rows["ValorBruto"]),
        BaseGPS(rows["BaseGPS"]),
        IRRetido(rows["IRRetido"]),
        ContribTerc(rows["ContribTerc"]),
        CodigoTipoContr(rows["CodigoTipoContr"]),
        DataPgto(rows["DataPgto"]) {}

  TField Compet, CodigoTerc, NomeTerc, CodigoEmpresa, NomeEmpresa, TipoInscr, InscrFederal, CodigoOutEmp, NomeOutEmp,
      InscrFederalOutEmp, CPFTerc, PISTerc, ValorBruto, BaseGPS, IRRetido, ContribTerc, CodigoTipoContr, DataPgto;
};

// Pads to at least four digits: 7 gives 0007, and 12345 stays whole.
std::string Padded(const TField& code) { return FormatFloat("0000", code.AsInteger()); }
std::string Amount(double value) { return FormatFloat(kAmountFormat, value); }

// Lists the payments to self-employed workers by worker, competence, company and other company, line by line or as
// one line for each group of the chosen level, with the social-security ceiling of each competence.
class TrptThirdPartyPaymentsByCompany final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  // The host shows the captions of the defaults as the screen opens, and follows the changes.
  void DepoisConfigurar() override { SetCaptions(); }
  void DoParamChange(TkevParamItem& item) override {
    // The captions depend on these two options alone, so changes to the others leave them as they
    // are.
    if (SameText(item.Name(), "pListar") || SameText(item.Name(), "pQuebra")) SetCaptions();
  }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    // Must come before SetUpLevels, which reads the fields through map_.
    map_.emplace(rows);
    quebra_ = static_cast<TnQuebras>(Param("pQuebra").GetAsInteger());
    quebra_pagina_ = static_cast<TnQuebras>(Param("pQuebraPagina").GetAsInteger());
    listar_ = static_cast<TnListar>(Param("pListar").GetAsInteger());
    ordenar_ = static_cast<TnOrdenar>(Param("pOrdenar").GetAsInteger());
    SetUpLevels();
    // Loaded once for the whole run, up to the final competence; Ceiling then narrows the set for
    // each row that needs it.
    ceilings_ = ExecutarSQL(kCeilingsSql, {Param("pCompetFin").GetAsDate()});
    ceilings_.SetIndexFieldNames("CODIGOTIPOCONTR;DATAINICIAL");
    // The payment's line prints between the two calls on breaks_. The synthetic form skips just
    // that line, and everything it prints comes from the header and total callbacks.
    for (rows.First(); !rows.Eof(); rows.Next()) {
      breaks_.IniciarBloco();
      if (listar_ == tnlAnalitico) PrintPayment();
      breaks_.FinalizarBloco();
    }
  }

 private:
  void SetCaptions() const {
    // Reads the text in the editors. Text that is no number counts as 0, which is the analytic
    // form by worker.
    const int listar = StrToIntDef(Params().Editor("pListar").GetAsString(), 0);
    const int quebra = StrToIntDef(Params().Editor("pQuebra").GetAsString(), 0);
    std::array<std::string, 3> captions;
    if (listar == tnlAnalitico) {
      // These follow PrintPayment: by worker or competence a line shows the company and the
      // payment date, while at the other levels the company is in a header and the line starts
      // with the date.
      captions = quebra == tnqTerceiro || quebra == tnqCompet ? std::array<std::string, 3>{"Empresa", "", "Pagamento"}
                                                              : std::array<std::string, 3>{"", "Pagamento", ""};
    } else if (quebra == tnqOutEmp) {
      // From here on the captions name what PrintSummary puts in R0 and R1 for the same level.
      captions = {"Outra Empresa", "", "Inscrição Federal"};
    } else if (quebra == tnqEmpresa) {
      captions = {"Empresa", "", "Inscrição Federal"};
    } else if (quebra == tnqCompet) {
      captions = {"Competência", "Teto Previdenciário", ""};
    } else {
      captions = {"Terceiro", "", "CPF"};
    }
    Param("pCab1").SetAsString(captions[0]);
    Param("pCab2").SetAsString(captions[1]);
    Param("pCab3").SetAsString(captions[2]);
  }

  // The levels that the options ask for, each one inside those before it, and the index that keeps their rows
  // together. Two workers of the same name stay apart, and their rows stay together.
  void SetUpLevels() {
    TDataSet& rows = DataSet();
    breaks_.OnCabecalhoQuebra = [this](const std::string& text) { PrintGroupHeader(text); };
    breaks_.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int) {
      PrintTotal(caption, ends_page, totals);
    };
    // The order matters: PrintTotal writes these sums to R2 to R5 by position, and PrintPayment
    // puts the same amounts in the same places.
    for (const TField& amount : {map_->ValorBruto, map_->BaseGPS, map_->ContribTerc, map_->IRRetido}) {
      breaks_.AddTotalizador(amount);
    }
    // The synthetic form also opens the level just inside the chosen one, where there is one. By
    // competence, the analytic form has the levels worker and competence, and the synthetic one
    // has company as well.
    const bool synthetic = listar_ == tnlSintetico;
    std::string index = ordenar_ == tnoNome ? "NOMETERC;CODIGOTERC" : "CODIGOTERC";
    breaks_.AddQuebra("Terceiro", map_->CodigoTerc, [this] { return ThirdPartyHeader(); });
    // Each level brings its column into the index. A level breaks when its field changes, so
    // without the sort the same group could come up several times.
    if (quebra_ != tnqTerceiro || synthetic) {
      breaks_.AddQuebra("Competência", map_->Compet, [this] { return CompetenceHeader(); });
      index += ";Compet";
    }
    if (quebra_ > tnqCompet || (synthetic && quebra_ != tnqTerceiro)) {
      breaks_.AddQuebra("Empresa", map_->CodigoEmpresa, [this] { return CompanyHeader(); });
      index += ";CODIGOEMPRESA";
    }
    if (quebra_ == tnqOutEmp || (synthetic && quebra_ > tnqCompet)) {
      breaks_.AddQuebra("Outra Empresa", map_->CodigoOutEmp, [this] { return OtherCompanyHeader(); });
      index += ";CODIGOOUTEMP";
    }
    rows.SetIndexFieldNames(index);
    // Indexed by TnQuebras, so the fields must stand in the order of that enum. The test below
    // keeps out tnqNenhuma, which is 4 and lies past the end of the array.
    const std::array<TField, 4> page_keys{map_->CodigoTerc, map_->Compet, map_->CodigoEmpresa, map_->CodigoOutEmp};
    if (quebra_pagina_ >= tnqTerceiro && quebra_pagina_ < tnqNenhuma)
      breaks_.SetFieldQuebraPagina(page_keys[quebra_pagina_]);
  }

  std::string ThirdPartyHeader() const {
    // A synthetic listing by worker names the worker on the summary line, so it needs no header;
    // PrintGroupHeader prints nothing for an empty text.
    if (listar_ != tnlAnalitico && quebra_ == tnqTerceiro) return "";
    return "Terceiro: " + map_->CodigoTerc.AsString() + " - " + map_->NomeTerc.AsString() +
           "     CPF: " + nFormatStr(kCpfMask, map_->CPFTerc.AsString()) +
           "     NIT: " + nFormatStr(kNitMask, map_->PISTerc.AsString());
  }

  std::string CompetenceHeader() const {
    // In the synthetic form by competence the summary line itself shows the month and the ceiling,
    // so the header is left to the deeper levels.
    if (!((quebra_ != tnqTerceiro && listar_ == tnlAnalitico) || quebra_ > tnqCompet)) return "";
    return "Competência: " + FormatDateTime("mm/yyyy", map_->Compet.AsDateTime()) +
           "     Teto previdenciário: " + Ceiling();
  }

  // Prints the company's header itself, and gives the engine no text.
  std::string CompanyHeader() const {
    // The synthetic form by company leaves this header out, as its summary lines name the company.
    if ((quebra_ > tnqCompet && listar_ == tnlAnalitico) || quebra_ > tnqEmpresa) {
      RepParam("R0", "Empresa: " + map_->CodigoEmpresa.AsString() + " - " + map_->NomeEmpresa.AsString());
      RepParam("R1", map_->TipoInscr.AsString() + ": " + map_->InscrFederal.AsString());
      // Cleared because R2 may still hold an amount from a line or total printed earlier.
      RepParam("R2", std::string());
      RepPrintSection(kCompanyHeader);
    }
    return "";
  }

  std::string OtherCompanyHeader() const {
    if (quebra_ != tnqOutEmp || listar_ != tnlAnalitico) return "";
    // A code below 1 stands for a payment without another company.
    if (map_->CodigoOutEmp.AsInteger() < 1) return "Outra Empresa: Sem outra empresa";
    return "Outra Empresa: " + map_->CodigoOutEmp.AsString() + " - " + map_->NomeOutEmp.AsString();
  }

  void PrintGroupHeader(const std::string& text) const {
    if (text.empty()) return;
    RepParam("R0", text);
    // The room is checked before printing; when it is lacking, the page ends first and the header
    // opens the next one.
    if (!EngineCanPrintSection({{kGroupHeader, 2}})) SetCSLIsPageEnd(true);
    RepPrintSection(kGroupHeader);
  }

  void PrintTotal(const std::string& caption, bool ends_page, const TnTotais& totals) {
    // The level number can be compared with TnQuebras because SetUpLevels adds the levels in the
    // order of that enum, from the worker on, and skips none in between. A new level must keep to
    // this.
    const int level = breaks_.NivelAtual();
    // This has to come before the amounts are set: printing the headers again writes to R0, R1 and
    // R2, and the company's header would blank the gross.
    if (!EngineCanPrintSection(kLineWithoutCompany)) {
      RepEndOfPage(true);
      breaks_.PrintCabecalho();
    }
    for (int total = 0; total < 4; ++total) RepParam("R" + IntToStr(total + 2), Amount(totals[total]));
    // In the synthetic form the chosen level gets its summary line, the levels outside it a total
    // line, and the one inside it nothing. By company, that means a summary for each company,
    // totals for competence and worker, and no line for the other company.
    if (listar_ == tnlSintetico && level == quebra_) PrintSummary(level);
    if (listar_ == tnlAnalitico || level < quebra_) {
      RepParam("R0", "Total para " + caption);
      RepPrintSection(kLineWithoutCompany);
    }
    // The separator follows a worker's total and is dropped when it would not fit together with a
    // company header. Synthetic listings by worker have none, as each worker takes a single line
    // there.
    if (level == tnqTerceiro && (listar_ == tnlAnalitico || quebra_ > tnqTerceiro) &&
        EngineCanPrintSection({{kThirdPartySeparator, 1}, {kCompanyHeader, 1}})) {
      RepPrintSection(kThirdPartySeparator);
    }
    // Comes last, so that the total stays on the page of its group.
    if (ends_page) RepEndOfPage(true);
  }

  // The one line of a group of the chosen level, in the synthetic form.
  void PrintSummary(int level) const {
    // R2 to R5 already hold the group's sums, set by PrintTotal. The names and codes are read from
    // the current row, so the dataset must still stand on a row of the group that is ending.
    switch (level) {
      case tnqTerceiro:
        RepParam("R0", Padded(map_->CodigoTerc) + " - " + map_->NomeTerc.AsString());
        RepParam("R1", nFormatStr(kCpfMask, map_->CPFTerc.AsString()));
        RepPrintSection(kLine);
        break;
      case tnqCompet:
        RepParam("R0", FormatDateTime("mm/yyyy", map_->Compet.AsDateTime()));
        RepParam("R1", Ceiling());
        RepPrintSection(kCompetenceLine);
        break;
      case tnqEmpresa:
        RepParam("R0", Padded(map_->CodigoEmpresa) + " - " + map_->NomeEmpresa.AsString());
        RepParam("R1", map_->InscrFederal.AsString());
        RepPrintSection(kLine);
        break;
      case tnqOutEmp:
        if (map_->CodigoOutEmp.AsInteger() <= 0) {
          RepParam("R0", std::string("0000 - Sem outra empresa"));
          // Blanked so that the registration of the group before does not print here.
          RepParam("R1", std::string());
        } else {
          RepParam("R0", Padded(map_->CodigoOutEmp) + " - " + map_->NomeOutEmp.AsString());
          RepParam("R1", map_->InscrFederalOutEmp.AsString());
        }
        RepPrintSection(kLine);
        break;
      default: break;
    }
  }

  void PrintPayment() const {
    RepParam("R2", Amount(map_->ValorBruto.AsFloat()));
    RepParam("R3", Amount(map_->BaseGPS.AsFloat()));
    RepParam("R4", Amount(map_->ContribTerc.AsFloat()));
    RepParam("R5", Amount(map_->IRRetido.AsFloat()));
    if (quebra_ == tnqTerceiro || quebra_ == tnqCompet) {
      RepParam("R0", Padded(map_->CodigoEmpresa) + " - " + map_->NomeEmpresa.AsString());
      RepParam("R1", map_->DataPgto.AsString());
      RepPrintSection(kLine);
    } else {
      RepParam("R0", map_->DataPgto.AsString());
      // R1 still holds the company's registration from CompanyHeader, which prints at these
      // levels, so it is cleared.
      RepParam("R1", std::string());
      RepPrintSection(kLineWithoutCompany);
    }
  }

  // The ceiling in force in the row's competence for its contract type, "0,00" when none is.
  std::string Ceiling() const {
    const int contract_type = map_->CodigoTipoContr.AsInteger();
    // The range holds the ceilings of this contract type that start no later than the competence,
    // and the last is the one in force. With starts in January 2023 and January 2024, a payment of
    // June 2023 finds only the first. It relies on the index on type and date set in
    // ImprimirInterno.
    ceilings_.SetRange({contract_type, EncodeDate(1900, 1, 1)}, {contract_type, map_->Compet.AsDateTime()});
    if (ceilings_.IsEmpty()) return "0,00";
    ceilings_.Last();
    return Amount(ceilings_["LIMITEATE"].AsFloat());
  }

  // Empty until ImprimirInterno has rows to bind; the printing methods use it without a check.
  std::optional<TnMapQuery> map_;
  TnQuebra breaks_;
  // Mutable because Ceiling, a const method, moves the range and the cursor. The range stays set
  // until the next call replaces it.
  mutable TDataSet ceilings_;
  TnQuebras quebra_ = tnqTerceiro;
  TnQuebras quebra_pagina_ = tnqNenhuma;
  TnListar listar_ = tnlAnalitico;
  TnOrdenar ordenar_ = tnoCodigo;
};

}  // namespace

REGISTER_REPORT(TrptThirdPartyPaymentsByCompany)
