/*
 * Prints one header for each INSS table version in the dataset, in the dataset's order. When the
 * bands are asked for, the version's code and starting date feed two queries, first the
 * contribution bands and then the family-allowance ones. Both kinds share one caption section,
 * whose texts are set before each list.
 */
#include "host/host.h"

namespace {

constexpr int kTableHeader = 8;
constexpr int kBandCaption = 9;
constexpr int kInssBand = 10;
constexpr int kFamilyAllowanceBand = 11;
constexpr int kListBands = 1;

// The statements ask for no order: the bands print as the database gives them.
constexpr std::string_view kInssBandsSql =
    "select LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR from FAIXAINSS "
    "where CODIGOTABINSS = :pCodigoTabINSS and DATAINICIAL = :pDataInicial";
constexpr std::string_view kFamilyAllowanceBandsSql =
    "select LIMITEDE, LIMITEATE, VALORSALFAM from FAIXASALFAM "
    "where CODIGOTABINSS = :pCodigoTabINSS and DATAINICIAL = :pDataInicial";

std::string FormatarValor(double value) { return FormatFloat("###,###,##0.00", value); }

// Lists the versions of the INSS tables and, on request, the contribution and family-allowance bands of each.
class TrptInssRateTable final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& tables = DataSet();
    tables.First();
    const int total = tables.RecordCount();
    // Without the option the default of 0 applies, and only the headers print.
    const bool list_bands = RepOption("pListarFaixas", 0) == kListBands;
    int done = 0;
    while (!tables.Eof()) {
      RepPrintSection(kTableHeader);
      if (list_bands) PrintBands(tables);
      ++done;
      // A cancel does not stop the listing: it is short, and prints whole.
      RepShowProgress(done, total);
      tables.Next();
    }
  }

 private:
  void PrintBands(TDataSet& tables) {
    // The values go by position, so they must keep the order in which both statements name their
    // parameters: code, then date. The time of day is cut off because the statements compare
    // DATAINICIAL for equality.
    const VariantArray values{tables["CODIGOTABINSS"].AsInteger(), DateOf(tables["DATAINICIAL"].AsDateTime())};
    CarregarSQL(inss_bands_, kInssBandsSql, values);
    inss_bands_.First();
    // The captions depend on a first band, so a version without bands of a kind shows no empty
    // table for it.
    if (!inss_bands_.Eof())
      PrintCaptions({"Faixa INSS", "Limite Inferior", "Limite Superior", "Alíquota", "Valor a Deduzir"});
    for (; !inss_bands_.Eof(); inss_bands_.Next()) {
      SetValues("pLimiteDe", FormatarValor(inss_bands_["LIMITEDE"].AsFloat()));
      SetValues("pLimiteAte", FormatarValor(inss_bands_["LIMITEATE"].AsFloat()));
      SetValues("pAliquota", FormatarValor(inss_bands_["ALIQUOTA"].AsFloat()));
      SetValues("pDeduzir", FormatarValor(inss_bands_["DEDUZIR"].AsFloat()));
      RepPrintSection(kInssBand);
    }

    CarregarSQL(family_bands_, kFamilyAllowanceBandsSql, values);
    family_bands_.First();
    if (!family_bands_.Eof())
      PrintCaptions({"Faixa Salário Família", "Limite Inferior", "Limite Superior", "Valor Salário", ""});
    for (; !family_bands_.Eof(); family_bands_.Next()) {
      // These names lack the "e" of pLimiteDe and pLimiteAte above: the two band sections are
      // filled through different values.
      SetValues("pLimitDe", FormatarValor(family_bands_["LIMITEDE"].AsFloat()));
      SetValues("pLimitAte", FormatarValor(family_bands_["LIMITEATE"].AsFloat()));
      SetValues("pValorSalFam", FormatarValor(family_bands_["VALORSALFAM"].AsFloat()));
      RepPrintSection(kFamilyAllowanceBand);
    }
  }

  // Fills R0 to R4. A list with fewer columns passes an empty text, as the family allowance does
  // for the fifth, or the caption "Valor a Deduzir" of the list before would stay.
  void PrintCaptions(const std::array<std::string_view, 5>& captions) {
    for (std::size_t i = 0; i < captions.size(); ++i) SetValues("R" + std::to_string(i), std::string(captions[i]));
    RepPrintSection(kBandCaption);
  }

  // Made on the first listed version and run again for each later one.
  TDataSet inss_bands_;
  TDataSet family_bands_;
};

}  // namespace

REGISTER_REPORT(TrptInssRateTable)
