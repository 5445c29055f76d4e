/*
 * Prints requests for longer leave in one of three layouts. The days and wording of the chosen
 * kind go into parameters first, so that whichever layout follows can use them. A pCopia other
 * than 0 then wins over pCondicao, and with neither set the sections come from lists held in
 * parameters. DoParamChange serves the parameter form instead, where the birth date applies to one
 * kind only.
 */
#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"
#include "reports/hr-documents/letters/letter_report.h"

namespace {

constexpr int kRequest = 8;
constexpr int kAccountNote = 9;

struct Extension {
  int kind;  // pTipoProrrog
  int days;
  std::string_view wording;
};

constexpr int kBirth = 1;
constexpr Extension kExtensions[] = {
    {kBirth, 60, "Filho/Filha, período de 60 dias."},
    {2, 60, "Adoção, criança de até 1 (um) ano de idade, período de 60 dias."},
    {3, 30, "Adoção, criança a partir de 1 (um) até 4 (quatro) anos de idade completos, período de 30 dias."},
    {4, 15, "Adoção, criança a partir de 4 (quatro) anos até completar 8 (oito) anos de idade, período de 15 dias."},
    {5, 15, "Prorrogação Licença Paternidade."},
};

// The employee's request to extend a maternity, adoption or paternity leave.
class TrptLeaveExtensionRequest final : public LetterReport {
 public:
  using LetterReport::LetterReport;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void DoParamChange(TkevParamItem& item) override {
    if (!item.Is("pTipoProrrog")) return;
    const bool birth = Params().Editor("pTipoProrrog").GetAsString() == IntToStr(kBirth);
    Params().EdEnabledField("pDataParto", birth);
    RepObjCaption("EtqDataPartoValor", birth ? "[pDataParto]" : "");
    RepObjCaption("EtqDataParto", birth ? "Data do Parto:" : "");
  }

  void ImprimirInterno() override {
    DescribeExtension();
    if (const int copies = RepOption("pCopia", 0); copies != 0) {
      // A negative count still prints one copy; 0 does not get here, because it means that pCopia
      // chooses no layout.
      ImprimeQtdeCopia(std::max(copies, 1));
    } else if (RepOption("pCondicao", 0) == 1) {
      ImprimeCondicao();
    } else {
      PrintBands();
    }
  }

 private:
  // Kind 3 sets pDiasProrrog to 30 - 1 = 29. A kind outside the table leaves both pDiasProrrog and
  // R1 as they were.
  void DescribeExtension() const {
    const auto extension = std::ranges::find(kExtensions, RepOption("pTipoProrrog", kBirth), &Extension::kind);
    if (extension == std::end(kExtensions)) return;
    // The layout counts from the extension's first day.
    SetValues("pDiasProrrog", extension->days - 1);
    SetValues("R1", extension->wording);
  }

  void ImprimeQtdeCopia(int copies) const {
    PrintEachRow([&] { PrintCopies(copies, kRequest); });
  }

  void ImprimeCondicao() const {
    PrintEachRow([this] {
      if (Column("TipoConta").AsInteger() == kCurrentAccount) RepPrintSection(kAccountNote);
      RepPrintSection(kRequest);
    });
  }

  // The definition lists the sections of each request, and with pCab those that follow each page header.
  void PrintBands() const {
    // Declared outside the if, so that the hook object lives until the loop over the rows has
    // ended.
    THook header_hook;
    if (RepOption("pCab", 0) == 1) header_hook = Report().OnAfterSection.Hook([this](int section) { DoAdd(section); });
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      PrintBand("pBanda1", "pBanda2");
      ReportRowDone();
    }
  }

  void DoAdd(int section) const {
    // Without this test the extra sections would follow whatever section the hook reports, not
    // just page headers.
    if (section == kPageHeaderSection) PrintBand("pBanda3", "pBanda4");
  }

  // pTipo chooses between two lists of sections.
  void PrintBand(std::string_view first_type_list, std::string_view other_list) const {
    const std::string sections = RepParam(RepParam("pTipo") == "1" ? first_type_list : other_list);
    // A list of "8;9" prints section 8, then section 9.
    for (const std::string& section : StrToStrArray(sections, ";")) RepPrintSection(StrToInt(section));
  }
};

}  // namespace

REGISTER_REPORT(TrptLeaveExtensionRequest)
