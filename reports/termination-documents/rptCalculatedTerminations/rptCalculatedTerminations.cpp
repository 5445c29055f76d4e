/*
 * Lists the terminations as lines within nested groups, with a header before and totals after each
 * group. ImprimirInterno drives the rows, while the break object calls back into PrintHeader and
 * PrintTotals, set in SetUpBreaks. The dataset's order has to begin with the break columns, or a
 * group would be split. Most of the remaining code checks the room left on the page, so that a
 * page closes with a rule and a header is not parted from what follows it.
 */
#include "host/host.h"
#include "reports/termination-documents/batches/batches.h"

namespace {

constexpr int kLine = 8;
constexpr int kTotals = 9;
constexpr int kHeader = 10;
constexpr int kRule = 11;

// pQuebra and pQuebraPagina
enum class Level { kCompany = 1, kEstablishment = 2, kUnit = 3 };
// pOrdenacao
enum class Order { kContract = 1, kName = 2, kTerminationDate = 3 };

constexpr const char* kTotalled[] = {"SaldoFgts", "RemunRescisao", "Proventos", "Descontos", "Liquido", "FGTSGRRF"};
// Matches kTotalled by position: the sum of the column at index 2, Proventos, goes to the field at
// index 2, RProventos. A column added to one list needs its field at the same place in the other.
constexpr const char* kTotalFields[] = {"RSaldoFgts", "RSalario", "RProventos", "RDescontos", "RLiquido", "RFgtsGrrf"};

// The calculated terminations of a period or of a batch, with totals and counts by company, establishment and unit.
class TrptTerminationNetPay final : public TkolBaseDll {
 public:
  explicit TrptTerminationNetPay(TkolReport& report) : TkolBaseDll(report) {
    termination_batches::PutAwayBatchSwitch(*this, termination_batches::BatchSwitch::kLocked);
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void DepoisConfigurar() override {
    // The batch filter takes this flag, so it has to be read first.
    FSimulado = termination_batches::Simulated(Params());
    batch_filter_ = termination_batches::HookBatchFilter(Params(), FSimulado);
  }

  void ImprimirInterno() override {
    FQuebra = StrToIntDef(RepParam("pQuebra"), 1);
    FQuebraPagina = StrToIntDef(RepParam("pQuebraPagina"), 1);
    FOrdenacao = StrToIntDef(RepParam("pOrdenacao"), 1);
    // Set before the test for rows, so the title is written even when nothing was found.
    SetValues("RPeriodo", Title());
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    Quebra = std::make_unique<TnQuebra>();
    SetUpBreaks();
    for (rows.First(); !rows.Eof(); rows.Next()) {
      Quebra->IniciarBloco();
      // When a rule and a line no longer fit together but a rule does, the rule closes the page
      // before the line is printed.
      if (!EngineCanPrintSection({{kRule}, {kLine}}) && EngineCanPrintSection(kRule)) RepPrintSection(kRule);
      RepPrintSection(kLine);
      // Lowered before the block is finished, so that totals printed from then on can raise it.
      // After the loop it tells whether the last totals already ended the page.
      page_ended_ = false;
      Quebra->FinalizarBloco();
    }
    // A rule alone would open a page after the last group's page end.
    if (!page_ended_ && EngineCanPrintSection(kRule)) RepPrintSection(kRule);
    Quebra.reset();
  }

 private:
  // The period of the terminations, or the batch when no period is given.
  std::string Title() const {
    // A blank or invalid initial date comes back as the zero date and selects the batch title.
    if (StrToDateDef(Trim(RepParam("pDataInicial")), TDateTime()).IsZero()) {
      TnFraControle* batch = Params().EdFindFieldControl("pLote");
      return "Rescisões coletivas do Lote: " + (batch != nullptr ? batch->GetDisplayText() : RepParam("pLote"));
    }
    return "Período de " + RepParam("pDataInicial") + " à " + RepParam("pDataFinal");
  }

  void SetUpBreaks() {
    TDataSet& rows = DataSet();
    Quebra->OnCabecalhoQuebra = [this](const std::string& text) { PrintHeader(text); };
    Quebra->OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int count) {
      PrintTotals(caption, ends_page, totals, count);
    };
    // The order of these calls is the order in which PrintTotals expects the sums.
    for (const char* column : kTotalled) Quebra->AddTotalizador(rows[column]);
    // The sort order grows along with the breaks. With FQuebra 2 and FOrdenacao 2 it ends as
    // CODIGOEMPRESA;CODIGOESTAB;NomeOrdem;DataResc.
    std::string index = "CODIGOEMPRESA";
    Quebra->AddQuebra("Empresa", rows["CODIGOEMPRESA"]);
    // The levels nest, so a break by unit (3) also breaks by establishment. The company break is
    // always there.
    if (FQuebra >= static_cast<int>(Level::kEstablishment)) {
      index += ";CODIGOESTAB";
      Quebra->AddQuebra("Filial", rows["CODIGOESTAB"], [&rows] {
        return "Filial: " + rows["CodigoEstab"].AsString() + " - " + rows["NomeEstab"].AsString();
      });
    }
    if (FQuebra == static_cast<int>(Level::kUnit)) {
      index += ";CLASSIFORGAN";
      Quebra->AddQuebra("Organograma", rows["CLASSIFORGAN"], [&rows] {
        return "Organograma: " + rows["ClassifOrgan"].AsString() + " - " + rows["DescrOrgan"].AsString();
      });
    }
    // The page break is chosen apart from the totals' level. A number outside 1 to 3 sets no field
    // for it.
    switch (static_cast<Level>(FQuebraPagina)) {
      case Level::kCompany: Quebra->SetFieldQuebraPagina(rows["CODIGOEMPRESA"]); break;
      case Level::kEstablishment: Quebra->SetFieldQuebraPagina(rows["CODIGOESTAB"]); break;
      case Level::kUnit: Quebra->SetFieldQuebraPagina(rows["CLASSIFORGAN"]); break;
    }
    // By name as the alphabet has it, accents and case aside.
    switch (static_cast<Order>(FOrdenacao)) {
      case Order::kContract: index += ";CodigoFuncContr;DataResc"; break;
      case Order::kName: index += ";NomeOrdem;DataResc"; break;
      case Order::kTerminationDate: index += ";DataResc;NomeOrdem"; break;
    }
    rows.SetIndexFieldNames(index);
    rows.First();
  }

  void PrintHeader(const std::string& text) {
    // Asks for room for the header and a totals line together, so that a header is not left alone
    // at the foot of a page. If there is none, a rule closes the page where it still fits.
    if (!EngineCanPrintSection({{kHeader}, {kTotals}})) {
      if (EngineCanPrintSection(kRule)) RepPrintSection(kRule);
      RepEndOfPage();
    }
    SetValues("RTitulo", text);
    RepPrintSection(kHeader);
  }

  void PrintTotals(const std::string& caption, bool ends_page, const TnTotais& totals, int count) {
    if (EngineCanPrintSection(kRule)) RepPrintSection(kRule);
    // Totals that would not fit with their closing rule move to a new page, where the group's
    // header is printed again so that they do not stand there unexplained.
    if (!EngineCanPrintSection({{kTotals}, {kRule}})) {
      RepEndOfPage();
      Quebra->PrintCabecalho();
    }
    // RTitulo is shared with the headers, so it is written only after a header may have been
    // repeated above.
    SetValues("RTitulo", "Totais " + caption + " - Registros: " + IntToStr(count));
    for (std::size_t total = 0; total < std::size(kTotalFields); ++total) {
      // A sum that the break object did not supply prints as zero, which also overwrites the
      // amount left by the previous group.
      SetValues(kTotalFields[total], FormatAmount(total < totals.size() ? totals[total] : 0));
    }
    RepPrintSection(kTotals);
    if (ends_page) {
      if (EngineCanPrintSection(kRule)) RepPrintSection(kRule);
      RepEndOfPage();
      // Keeps ImprimirInterno from printing a closing rule on a page of its own.
      page_ended_ = true;
    } else if (!EngineCanPrintSection({{kTotals}, {kRule}})) {
      // No further totals line would fit with its rule, so the page is closed here.
      RepPrintSection(kRule);
    }
  }

  int FOrdenacao = 1;
  int FQuebraPagina = 1;
  int FQuebra = 1;
  std::unique_ptr<TnQuebra> Quebra;
  bool FSimulado = false;
  THook batch_filter_;
  bool page_ended_ = false;
};

}  // namespace

REGISTER_REPORT(TrptTerminationNetPay)
