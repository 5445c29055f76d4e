#include <array>
#include <memory>

#include "host/host.h"

namespace {

constexpr int kLine = 8;
constexpr int kAfterTotal = 9;
constexpr int kGroupHeader = 10;
constexpr int kCompanyHeader = 11;

constexpr const char* kCompetenceLabel = "Etiqueta10";
constexpr const char* kCompetenceCaption = "@var(pyxVFormatDateTime;'MM/YYYY';[Step_1.Compet])";
constexpr const char* kAmountFormat = "#,##0.00";

// The debts of the income-tax calculation, which give each payment the due date of its DARF.
constexpr const char* kDebtsSql = R"(
select distinct CODIGOEMPRESA, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, DATAVENCIMENTO
from DEBITOFEDERAL
where CHAVEORIGEM like 'PYX-IRRF(%' and DATALCTOCTR between :pDataInicial and :pDataFinal
order by CODIGOEMPRESA, CODIGOIMPOSTO, VARIACAOIMPOSTO)";

// The listing's variant ("pTipo"): it chooses the order and whether the kind of income tax shows.
enum class Variant : int {
  kByEmployee = 1,
  kByKind = 2,
  kWithheld = 3,
  kByEmployeeKindValues = 4,
  kByEmployeeKind = 5
};

bool ShowsKind(int variant) {
  return variant == static_cast<int>(Variant::kByKind) || variant == static_cast<int>(Variant::kByEmployeeKindValues) ||
         variant == static_cast<int>(Variant::kByEmployeeKind);
}

std::string KindText(int kind) {
  static constexpr std::array<const char*, 7> kKinds = {
      "Normal", "Férias", "13º Salário", "Particip. Lucros", "Devol. 13º Sal.", "Part.Lucro/Res.", "Intermitente"};
  return kind >= 1 && kind <= static_cast<int>(kKinds.size()) ? kKinds[kind - 1] : "";
}

std::vector<std::string> OriginCaptions() {
  return {"Cálculo Normal",  "Folha Complementar",   "Adiant. Salalário.", "Vales",
          "Férias Normais",  "Férias Coletivas",     "Difer. Férias",      "Rescisão Normal",
          "Rescisão Compl.", "Inform. Ficha Fin.",   "13º Salário",        "Adiant. de Férias",
          "Abono Salarial",  "Part.Lucro/Resultado", "Resilição",          "Intermitente"};
}

// The income tax withheld from each employee in a window of payment dates, grouped by company and, by choice, by
// establishment, unit and kind of income tax, with the due date of the DARF that pays it.
class TrptEmployeeIrrfListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void DepoisConfigurar() override {
    Params().AddScreenNotice(
        "Aviso: Para listar a data de vencimento é necessário calcular o IRRF\r\n"
        "Menu: Impostos \\ Federais \\ Cálculo IRRF");
  }

  void ImprimirInterno() override {
    ReadOptions();
    CacheColumns();
    TDataSet& rows = DataSet();
    rows.SetFilter("(DataPgto >= " + ValorParaFiltro(first_day_) + ") and " +
                   "(DataPgto <= " + ValorParaFiltro(last_day_) + ") ");
    rows.SetFiltered(true);
    SetValues("C1", "");
    if (ShowsKind(variant_)) SetValues("C1", "Tipo IRRF");
    SetValues("pDataVcto", "");
    if (rows.IsEmpty()) return;

    breaks_ = std::make_unique<TnQuebra>();
    SetUpBreaks();
    debts_ = ExecutarSQL(kDebtsSql, {first_day_, IncMonth(last_day_, 1)});
    // A page that begins among a group's lines heads them with the group's headers again.
    const THook headers = Report().OnAfterSection.Hook([this](int section) {
      if (section == kPageHeaderSection && in_line_) breaks_->PrintCabecalho();
    });
    Walk();
  }

 private:
  void ReadOptions() {
    previous_line_.clear();
    variant_ = StrToIntDef(RepParam("pTipo"), 1);
    grouping_ = StrToIntDef(RepParam("pQuebra"), 1);
    page_level_ = StrToIntDef(RepParam("pQuebraPagina"), 1);
    by_code_ = StrToIntDef(RepParam("pOrdenacao"), 1) == 1;
    first_day_ = StrToDateDef(RepParam("pDataInicial"), TDateTime());
    last_day_ = StrToDateDef(RepParam("pDataFinal"), TDateTime());
    origins_ = OriginCaptions();
  }

  void CacheColumns() {
    const TDataSet& rows = DataSet();
    for (const char* column : {"CodigoEstab", "ClassifOrgan", "DescrOrgan", "NomeEstab", "NomeEmpresa"}) {
      rows.FieldByName(column);  // Every column that the listing names must be there before anything prints.
    }
    company_ = rows["CodigoEmpresa"];
    contract_ = rows["CodigoFuncContr"];
    name_ = rows["NomeFunc"];
    dependants_ = rows["NumeroDepend"];
    base_ = rows["BaseIRRF"];
    tax_ = rows["ValorIRRF"];
    kind_ = rows["TipoIRRF"];
    paid_ = rows["DataPgto"];
    origin_ = rows["OrigemIRRF"];
    tax_code_ = rows["CodigoImposto"];
    tax_variation_ = rows["VariacaoImposto"];
  }

  // The levels below the company, outermost first, and the index that keeps each group's rows together.
  void SetUpBreaks() {
    TDataSet& rows = DataSet();
    breaks_->OnCabecalhoQuebra = [this](const std::string& text) { PrintGroupHeader(text); };
    breaks_->OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int) {
      PrintTotal(caption, ends_page, totals);
    };
    breaks_->AddTotalizador(base_);
    breaks_->AddTotalizador(tax_);

    std::string index = "CODIGOEMPRESA";
    breaks_->AddQuebra("Empresa", rows["CODIGOEMPRESA"]);
    const auto add_establishment = [&] {
      breaks_->AddQuebra("Filial", rows["CODIGOESTAB"], [&rows] {
        return "Filial: " + rows["CodigoEstab"].AsString() + " - " + rows["NomeEstab"].AsString();
      });
      index += ";CODIGOESTAB";
    };
    const auto add_unit = [&] {
      breaks_->AddQuebra("Organograma", rows["CLASSIFORGAN"], [&rows] {
        return "Organograma: " + rows["ClassifOrgan"].AsString() + " - " + rows["DescrOrgan"].AsString();
      });
      index += ";CLASSIFORGAN";
    };
    const auto add_kind = [&] {
      breaks_->AddQuebra("Tipo IRRF", rows["TIPOIRRF"], [this] { return "Tipo IRRF: " + KindText(kind_.AsInteger()); });
      index += ";TIPOIRRF";
    };
    if (grouping_ >= 2) add_establishment();
    switch (grouping_) {
      case 3: add_unit(); break;
      case 4: add_unit(), add_kind(); break;
      case 5: add_kind(); break;
      case 6: add_kind(), add_unit(); break;
      default: break;
    }

    static constexpr std::array<const char*, 4> kPageLevels = {"CODIGOEMPRESA", "CODIGOESTAB", "CLASSIFORGAN",
                                                               "TIPOIRRF"};
    if (page_level_ >= 1 && page_level_ <= static_cast<int>(kPageLevels.size())) {
      breaks_->SetFieldQuebraPagina(rows[kPageLevels[page_level_ - 1]]);
    }
    rows.SetIndexFieldNames(index + SortSuffix());
  }

  std::string SortSuffix() const {
    const std::string employee = by_code_ ? ";CodigoFuncContr" : ";NOMEFUNC";
    std::string suffix;
    switch (variant_) {
      case 1:
      case 3: suffix = employee; break;
      case 2: suffix = ";TIPOIRRF" + employee; break;
      case 4: suffix = employee + ";TIPOIRRF;DATAPGTO;VALORIRRF;BASEIRRF"; break;
      case 5: suffix = employee + ";TIPOIRRF"; break;
      default: break;
    }
    return suffix + ";DataPgto";
  }

  void Walk() {
    TDataSet& rows = DataSet();
    for ([[maybe_unused]] auto& row : rows.Rows()) {
      NameTheCompanyWithinThePage();
      breaks_->IniciarBloco();
      PrintLine();
      breaks_->FinalizarBloco();
    }
  }

  // The page header names the company of its first row. One that begins further down a page, after the total of the
  // one before, gets a line of its own.
  void NameTheCompanyWithinThePage() {
    const int company = company_.AsInteger();
    if (printed_company_ && *printed_company_ != company && !page_just_ended_) RepPrintSection(kCompanyHeader);
    printed_company_ = company;
    page_just_ended_ = false;
  }

  void PrintLine() {
    SetValues("pDataVcto", DueDate());
    SetValues("pDataPgto", paid_.AsString());
    const std::string key = company_.AsString() + contract_.AsString();
    // The employee is named on their first line, after a closed group, and at the top of a page.
    const bool new_employee = key != previous_line_ || breaks_->Quebrou() || !EngineCanPrintSection(kLine);
    SetValues("pCodigoF", new_employee ? contract_.AsString() : "");
    SetValues("pNomeF", new_employee ? name_.AsString() : "");
    previous_line_ = key;
    SetValues("pBaseIRRF", FormatFloat(kAmountFormat, base_.AsFloat()));
    SetValues("pValorIRRF", FormatFloat(kAmountFormat, tax_.AsFloat()));
    const int dependants = dependants_.AsInteger();
    SetValues("pNumeroDepend", dependants >= 1 ? IntToStr(dependants) : "");
    SetValues("pTipoIRRF", ShowsKind(variant_) ? KindText(kind_.AsInteger()) : "");
    const int origin = origin_.AsInteger();
    SetValues("pOrigemIRRF", origin >= 1 && origin <= static_cast<int>(origins_.size()) ? origins_[origin - 1] : "");
    in_line_ = true;
    RepPrintSection(kLine);
    in_line_ = false;
    SetValues("pDataVcto", "");
  }

  // The due date of the debt of the row's company, tax and variation whose period holds the payment; the last such
  // debt when several do, and none when no debt was made.
  std::string DueDate() {
    if (debts_.IsEmpty()) return "";
    std::string due;
    const TDateTime paid = paid_.AsDateTime();
    debts_.SetRange({company_.AsInteger(), tax_code_.AsInteger(), tax_variation_.AsInteger()});
    try {
      for (; !debts_.Eof(); debts_.Next()) {
        if (debts_["DATALCTOCTR"].AsDateTime() <= paid && paid <= debts_["DATAFINAL"].AsDateTime()) {
          due = FormatDateTime("dd/mm/yyyy", debts_["DATAVENCIMENTO"].AsDateTime());
        }
      }
    } catch (...) {
      debts_.CancelRange();
      throw;
    }
    debts_.CancelRange();
    return due;
  }

  void PrintGroupHeader(const std::string& text) {
    SetValues("RTitulo", text);
    RepPrintSection(kGroupHeader);
  }

  void PrintTotal(const std::string& caption, bool ends_page, const TnTotais& totals) {
    for (const char* field : {"pCodigoF", "pNumeroDepend", "pTipoIRRF", "pDataPgto", "pOrigemIRRF"}) {
      SetValues(field, "");
    }
    RepObjCaption(kCompetenceLabel, "");
    SetValues("pNomeF", "Total " + caption);
    SetValues("pBaseIRRF", FormatFloat(kAmountFormat, totals[0]));
    SetValues("pValorIRRF", FormatFloat(kAmountFormat, totals[1]));
    if (!EngineCanPrintSection(kAfterTotal)) {
      RepEndOfPage();
      breaks_->PrintCabecalho();
    }
    RepPrintSection(kLine);
    if (EngineCanPrintSection(kAfterTotal)) RepPrintSection(kAfterTotal);
    RepObjCaption(kCompetenceLabel, kCompetenceCaption);
    // The total of an outer level may still follow on the new page, under the header of its company.
    page_just_ended_ = ends_page;
    if (ends_page) RepEndOfPage();
  }

  int variant_ = 1;
  int grouping_ = 1;
  int page_level_ = 1;
  bool by_code_ = true;
  TDateTime first_day_;
  TDateTime last_day_;
  std::string previous_line_;  // company and contract of the last line, as text
  std::vector<std::string> origins_;
  std::unique_ptr<TnQuebra> breaks_;
  TDataSet debts_;
  std::optional<int> printed_company_;
  bool page_just_ended_ = false;
  bool in_line_ = false;  // While a detail line prints.

  TField company_, contract_, name_, dependants_, base_, tax_, kind_, paid_, origin_, tax_code_, tax_variation_;
};

}  // namespace

REGISTER_REPORT(TrptEmployeeIrrfListing)
