/*
 * Builds delivery protocols by gathering the chosen guides with one union query, turning its rows
 * into a sorted list of items and printing them in blocks of one or two columns. ReadParameters
 * must run first, then MontarSQLGuias, whose kind filter also serves the third-party booklets,
 * then LoadItems. Booklets of third parties have their own query and loop, and come out before the
 * protocols. Both loops share EndBlock, the date line and the count of blocks on the page. Section
 * headers are completed by a hook, which has to be in place before the first section prints.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

constexpr int kPageHeader = 1;
constexpr int kClientLine = 8;
constexpr int kTwoColumnHeadings = 9;
constexpr int kTwoItemLine = 10;
constexpr int kFooter = 11;
constexpr int kOneColumnHeadings = 12;
constexpr int kItemLine = 13;
constexpr int kOneColumnFiller = 14;
constexpr int kTwoColumnFiller = 15;
constexpr int kPrintDate = 16;

// Options of pTipo, which are also the blocks' numbers (TipoImposto).
enum Option {
  // These numbers are tested against pTipo, written into the queries as the third column and used
  // again to sort the items, so changing one changes selection, texts and print order together.
  kCompanyGps = 1,
  kThirdPartyBooklets = 2,
  kEmployeeBooklets = 3,
  kCompanyGrcs = 4,
  kEmployeeGrcs = 5,
  kThirdPartyGrcs = 6,
  kPisDarf = 7,
  kPayrollIrrfDarf = 8,
  kFgts = 9,
  kGrrf = 10,
  kPayrollPayments = 11,
  kOtherItems = 12,
};

constexpr int kBlocksPerPage = 2;
// A block with more lines than this takes a page to itself.
constexpr int kMostLinesForTwoBlocks = 15;
constexpr int kNetPay = 5020;
constexpr int kOtherItemCount = 6;
constexpr int kClientWidth = 32;
constexpr int kOfficeWidth = 30;
constexpr int kDescriptionWidth = 50;
// The columns of a description in the two-column layout, left and right; a longer one goes on under the line.
constexpr int kLeftDescriptionWidth = 26;
constexpr int kRightDescriptionWidth = 25;
// Values of pExibirDataImpressao; with a value other than these two, no date line is printed.
constexpr int kWithDateAndTime = 0;
constexpr int kWithDate = 1;

constexpr char kNotFound[] = "Descrição não Encontrada";

// The kind under which an FGTS debit is listed, once: that of its month's deposits, else, for a debit of the 13th
// salary alone (December's, paid with the 13th), the 13th salary's.
constexpr char kDebitKind[] =
    "select CodigoEmpresa, ChaveDebitoFGTS, coalesce(min(iif(TipoFGTS in (1, 5), TipoFGTS, null)), 2) as TipoFGTS "
    "from DebitoFGTSFunc group by CodigoEmpresa, ChaveDebitoFGTS";

// One line of a protocol.
struct Item {
  // A line is a guide read from the query or a free text typed on the screen. Free texts carry no
  // amount, count or dates, and those columns stay blank in print.
  int company = 0;
  std::string company_name;
  int copy = 1;
  int block = 0;
  std::string description;
  int count = 0;
  // The forecast, when there is one, is printed in place of the due date.
  TDateTime due, competence, forecast;
  std::optional<double> amount;
};

// A guide's fixed text by its block and kind, where the tax has no protocol description.
std::string FixedText(int block, int kind) {
  struct Text {
    int block;
    int kind;  // -1: any
    const char* text;
  };
  // The first matching row wins, so a row of kind -1 must come after the specific rows of its
  // block: in block 3, kind 5 finds its own text and kind 6 falls to the 13th salary one. The
  // meaning of the kind depends on the block: the GPS or FGTS type, the tax code for GRCS, or the
  // calculation type for payrolls.
  static const Text kTexts[] = {
      {1, 1, "GPS Normal"},
      {1, 2, "GPS 13º Salário"},
      {1, 3, "GPS Pagamento com Retenção Terceiro "},
      {1, 4, "GPS Recebimentos com Retenção "},
      {1, 11, "GPS Pagamento com Retenção Outras Empresas "},
      {3, 5, "Carnês Funcionários Normal "},
      {3, -1, "Carnês Funcionários 13º Salário "},
      {4, 9991, "GRCS Empresa Contribuição Sindical "},
      {4, 9992, "GRCS Empresa Taxa Assistencial "},
      {4, 9993, "GRCS Empresa Custeio Confederativo "},
      {4, 9994, "GRCS Empresa Mensalidade Sindical "},
      {5, 9995, "GRCS Funcionários Contribuição Sindical "},
      {5, 9996, "GRCS Funcionários Taxa Assistencial "},
      {5, 9980, "GRCS Funcionários Taxa Reversão Salarial "},
      {5, 9997, "GRCS Funcionários Custeio Confederativo "},
      {5, 9998, "GRCS Funcionários Mensalidade Sindical "},
      {6, 9987, "GRCS Terceiros Contribuição Sindical "},
      {6, 9988, "GRCS Terceiros Taxa Assistencial "},
      {6, 9989, "GRCS Terceiros Custeio Confederativo "},
      {6, 9990, "GRCS Terceiros Mensalidade Sindical "},
      {7, -1, "DARF PIS "},
      {8, -1, "DARF IRRF "},
      {9, 1, "FGTS Normal"},
      {9, 2, "FGTS 13º Salário"},
      {9, 3, "GRRF"},
      {9, 4, "GRRF Complementar"},
      {9, 5, "FGTS Normal Complementar"},
      {10, -1, "GRRF "},
      {11, 1, "Folha Pgto Mensal "},
      {11, 7, "Folha Pgto Complementar "},
      {11, 8, "Folha Pgto Adiant. Salarial "},
      {11, 9, "Folha Complementar Agrupada "},
      {11, 10, "Folha Pgto Dist. Lucros "},
      {11, 20, "Folha Pgto 13º Sal. Adiant. "},
      {11, 21, "Folha Pgto 13º Sal. Integral "},
      {11, 22, "Folha Pgto 13º Sal. Compl. "},
      {11, 23, "Folha Pgto 13º Sal. Integral (mês diferente de 12) "},
      {11, 50, "Folha Pgto Férias Normais "},
      {11, 51, "Folha Pgto Férias Coletivas "},
      {11, 60, "Folha Pgto Rescisão "},
      {11, 70, "Folha Pgto Prov. 13º Sal. "},
      {11, 71, "Folha Pgto Prov. Férias "},
  };
  for (const Text& text : kTexts) {
    if (text.block == block && (text.kind == kind || text.kind == -1)) return text.text;
  }
  return kNotFound;
}

// The description of a guide: its tax's, else the fixed text, with its competence.
std::string DescricaoGuia(const std::string& protocol, int block, int kind, TDateTime competence) {
  // "FGTS Normal" with a competence of May 2024 becomes "FGTS Normal - 05/2024". An empty
  // competence adds nothing, and the cut comes last so that the whole text keeps within the width.
  std::string description = Trim(protocol).empty() ? FixedText(block, kind) : protocol;
  if (competence != TDateTime()) description += " - " + FormatDateTime("mm/yyyy", competence);
  return LeftStr(description, kDescriptionWidth);
}

// The delivery protocol of the guides and payrolls of a period, by company and copy, and of the GPS booklets of
// third parties.
class TrptTaxGuideReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.1.0]"; }

  void DepoisConfigurar() override { EnableByOptions(Params().Editor("pTipo").GetAsString()); }

  void DoParamChange(TkevParamItem& item) override {
    if (item.Is("pTipo")) EnableByOptions(item.Editor()->GetAsString());
  }

  void ImprimirInterno() override {
    ReadParameters();
    LoadLogo();
    // The hook is held in a local, so it lasts for both the booklets and the protocols.
    const THook hook = Report().OnAfterSection.Hook([this](int section) { DoAdd(section); });
    MontarSQLGuias();
    LoadItems();
    // Each copy of the booklets is a full pass of its own query, whereas the copies of the
    // protocols are already separate items in the list.
    if (Chosen(kThirdPartyBooklets)) {
      for (int copy = 0; copy < copies_; ++copy) {
        // This only sets the header's values; no section is printed by this call.
        if (!items_.empty()) CarregarCabecalhoEmpresa(items_.front().company, false);
        ImprimirCarnesTerceiros();
        RepEndOfPage(true);
      }
      if (booklet_printed_) RepEndOfPage(true);
    }
    if (!items_.empty()) PrintProtocols();
  }

 private:
  bool Chosen(int option) const { return BitLigado(options_, option); }

  // The screen asks for the dates that the chosen guides use.
  void EnableByOptions(const std::string& options) {
    // Tells whether at least one of the wanted options is among those chosen on the screen, taken
    // from the text passed in because options_ is filled only at print time.
    const auto any = [&options](std::initializer_list<int> wanted) {
      return std::ranges::any_of(wanted, [&options](int option) { return BitLigado(options, option); });
    };
    TkevPrismParam& params = Params();
    const bool by_due_date = any({1, 2, 3, 7, 8, 9, 11});
    for (const char* name : {"pDataInicial", "pDataFinal"}) {
      params.EdEnabledField(name, by_due_date);
      params.EdRequiredField(name, by_due_date);
    }
    // The GRCS are selected by competence and not by due date, so they are what makes this field
    // required.
    params.EdRequiredField("pCompet", any({4, 5, 6}));
    for (const char* name : {"pDataInicialGRFC", "pDataFinalGRFC"}) {
      params.EdEnabledField(name, any({10}));
      params.EdRequiredField(name, any({10}));
    }
    const bool payments = any({11});
    for (const char* name : {"pDataIniPgtoFolha", "pDataFinPgtoFolha", "pCodigoTipoCalc"}) {
      // The calculation type can be filled along with the payment dates, but unlike them it is not
      // made required below.
      params.EdEnabledField(name, payments);
    }
    params.EdRequiredField("pDataIniPgtoFolha", payments);
    params.EdRequiredField("pDataFinPgtoFolha", payments);
    for (int i = 1; i <= kOtherItemCount; ++i) params.EdEnabledField("pOutros" + IntToStr(i), any({12}));
  }

  // A date of the screen as an SQL literal; a blank one, for a guide that needs it, is refused naming it.
  std::string DateLiteral(const char* name, const char* caption, bool needed) const {
    // A date that is not needed comes back as an empty string. It does no harm in the SQL, because
    // the blocks that would use it are not chosen.
    const std::string text = Trim(RepParam(name));
    if (text.empty()) {
      if (needed) throw Exception("Informe " + std::string(caption) + ".");
      return "";
    }
    return ValorParaSQL(Variant(text), ValueKind::Date);
  }

  void ReadParameters() {
    options_ = RepParam("pTipo");
    // Zero means that the blocks have no fixed height: they are never full and get no filler
    // lines.
    lines_per_block_ = StrToIntDef(RepParam("pItens"), 0);
    copies_ = StrToIntDef(RepParam("pCopia"), 1);
    columns_ = StrToIntDef(RepParam("pColuna"), 0);
    print_date_ = StrToIntDef(RepParam("pExibirDataImpressao"), 2);
    // Cut to the widths set for the client and the office.
    SetValues("pCliente", LeftStr(RepParam("pCliente"), kClientWidth));
    SetValues("pEscrit", LeftStr(RepParam("pEscrit"), kOfficeWidth));
    const bool by_due_date = Chosen(1) || Chosen(2) || Chosen(3) || Chosen(7) || Chosen(8) || Chosen(9);
    first_due_ = DateLiteral("pDataInicial", "o primeiro dia dos vencimentos", by_due_date);
    last_due_ = DateLiteral("pDataFinal", "o último dia dos vencimentos", by_due_date);
    first_payment_ = DateLiteral("pDataIniPgtoFolha", "o primeiro dia dos pagamentos da folha", Chosen(11));
    last_payment_ = DateLiteral("pDataFinPgtoFolha", "o último dia dos pagamentos da folha", Chosen(11));
    // The two termination dates serve the GRRF block alone, just as the payment dates above serve
    // the payroll block.
    first_termination_ = DateLiteral("pDataInicialGRFC", "o primeiro dia das rescisões", Chosen(kGrrf));
    last_termination_ = DateLiteral("pDataFinalGRFC", "o último dia das rescisões", Chosen(kGrrf));
    competence_ = DateLiteral("pCompet", "a competência das GRCS",
                              Chosen(kCompanyGrcs) || Chosen(kEmployeeGrcs) || Chosen(kThirdPartyGrcs));
    calculation_types_ = Trim(Param("pCodigoTipoCalc").GetAsString());
    by_code_ = RepParam("pOrdenar") == "1";
  }

  void LoadLogo() {
    const std::string company = Trim(RepParam("pCodigoEmpresaLogo"));
    // Without a company for the logo the image is left untouched, and the rest of the report does
    // not depend on it.
    if (company.empty()) return;
    const TDataSet row = ExecutarSQL(R"(
      select EMP.CodigoEmpresa, EMP.NomeEmpresa, EMP.LogotipoEmpresa, EST.EnderecoEstab, EST.SiglaEstado, MUN.NomeMunic
      from Empresa EMP join Estab EST on EST.CodigoEmpresa = EMP.CodigoEmpresa
      left join Municipio MUN on MUN.SiglaEstado = EST.SiglaEstado and MUN.CodigoMunic = EST.CodigoMunic
      where EST.CodigoEstab = 1 and EMP.CodigoEmpresa = :pCodigoEmpresaLogo)",
                                     {Variant(StrToInt(company))});
    ImageByName("Logo").SetImage(row["LogotipoEmpresa"].AsString());
  }

  // " and column in the selection ", or nothing for a blank selection.
  static std::string Filter(const char* column, const std::string& selection) {
    if (Trim(selection).empty()) return "";
    // The conjunction is written here, so FilterInterval is told to add none; the result can be
    // appended to a where clause that already has a condition.
    return " and " + FilterInterval(column, selection, ValueKind::Number, Conjunction::None) + " ";
  }

  std::string Companies() const {
    const int group = StrToIntDef(RepParam("pCodigoGrupoProc"), 0);
    const std::string companies = RepParam("pCodigoEmpresa");
    // With a group and a list of companies, the list is used as it stands. With group 3 and no
    // list, or with no group at all, the choice is left to EmpresasGrupoCalculo.
    return group != 0 && !Trim(companies).empty() ? companies : EmpresasGrupoCalculo(group, companies);
  }

  // Puts a separator at both ends of a list before BitLigado looks for an option in it; a blank
  // list stays blank, so no option is found.
  static std::string Wrapped(const std::string& text) { return Trim(text).empty() ? "" : ";" + text + ";"; }

  // The kinds of GPS chosen, " in (1,2,10)", and as the kinds of a booklet.
  static std::string BookletKinds(std::string kinds, const char* normal, const char* thirteenth) {
    // The 10 must go first, or replacing 1 would turn it into 50. With "5" and "6", " in (1,2,10)"
    // becomes " in (1,2,5)", then " in (5,2,5)" and at last " in (5,6,5)". Kinds 3 and 4 pass
    // unchanged and match no booklet, as the queries also limit the type to the two booklet kinds.
    kinds = Replace(kinds, "10", normal);
    kinds = Replace(kinds, "1", normal);
    return Replace(kinds, "2", thirteenth);
  }

  // Collects one select per chosen option and joins them. The blocks must keep the same eleven
  // columns in the same order: company, name, block, kind, protocol text, due date, competence,
  // forecast, count, amount and establishment. LoadItems reads them by position, and the final
  // ordering refers to them by number.
  void MontarSQLGuias() {
    const std::string origin = Wrapped(RepParam("pTipoOrigem"));
    std::string kinds;
    for (int option : {1, 2, 3, 4, 10}) {
      if (BitLigado(origin, option)) kinds += (kinds.empty() ? "" : ",") + IntToStr(option);
    }
    // With no origin chosen the filter is blank, and the fixed list of types in each query is the
    // only limit. ImprimirCarnesTerceiros uses this value later.
    kinds_ = kinds.empty() ? "" : " in (" + kinds + ")";
    const std::string companies = Companies();
    const std::string establishments = RepParam("pCodigoEstab");
    const std::string unions = RepParam("pCodigoSind");
    const std::string contracts = RepParam("pCodigoFuncContr");
    const std::string due = " between " + first_due_ + " and " + last_due_ + " ";

    std::vector<std::string> blocks;
    if (Chosen(kCompanyGps)) {
      // The amount is what is due after deductions, plus fine and interest: parts of 100, 200 and
      // 50, a deduction of 30, a fine of 5 and interest of 2 give 327. Grouping by establishment
      // makes two establishments of a company two separate guides.
      blocks.push_back(
          "select INSSEmp.CodigoEmpresa, Emp.NomeEmpresa, 1 as TipoImposto, cast(INSSEmp.TipoGPS as Integer) as Tipo, "
          "O.DescrProtocolo, INSSEmp.DataVencimento as DataVcto, INSSEmp.DataLctoCtr as Compet, "
          "INSSEmp.DataPrev as DataCalcAtraso, count(*) as Cont, cast(sum(INSSEmp.ValorSegurado + INSSEmp.ValorEmpresa "
          "+ INSSEmp.ValorTerceiro - INSSEmp.ValorDeducao - INSSEmp.ValorCompensacaoMObra - INSSEmp.ValorCompensacao "
          "- INSSEmp.IsencaoFilantropica + INSSEmp.PrevValorMulta + INSSEmp.PrevValorJuros) as Float) as Valor, "
          "INSSEmp.CodigoEstab from DebitoGPS INSSEmp join Empresa Emp on Emp.CodigoEmpresa = INSSEmp.CodigoEmpresa "
          "left join Imposto O on O.CodigoImposto = INSSEmp.CodigoImposto and O.VariacaoImposto = "
          "INSSEmp.VariacaoImposto "
          "where INSSEmp.DataVencimento" +
          due + "and INSSEmp.TipoGPS in (1, 2, 3, 4, 10) and INSSEmp.FormaDebito <> 1 " +
          (kinds_.empty() ? "" : " and INSSEmp.TipoGPS " + kinds_ + " ") + Filter("INSSEmp.CodigoEmpresa", companies) +
          Filter("INSSEmp.CodigoEstab", establishments) +
          " group by INSSEmp.CodigoEmpresa, INSSEmp.CodigoEstab, Emp.NomeEmpresa, INSSEmp.TipoGPS, O.DescrProtocolo, "
          "INSSEmp.DataVencimento, INSSEmp.DataLctoCtr, INSSEmp.DataPrev");
    }
    if (Chosen(kEmployeeBooklets)) {
      // Employee booklets lie in the same table as the company's GPS and are told apart by types 5
      // and 6. They can also be limited by contract.
      blocks.push_back(
          "select CF.CodigoEmpresa, Emp.NomeEmpresa, 3, cast(CF.TipoGPS as Integer), O.DescrProtocolo, "
          "CF.DataVencimento, CF.DataLctoCtr, CF.DataPrev, count(*), "
          "cast(sum(CF.ValorDebito + CF.PrevValorMulta + CF.PrevValorJuros) as Float), CF.CodigoEstab "
          "from DebitoGPS CF join Empresa Emp on Emp.CodigoEmpresa = CF.CodigoEmpresa "
          "left join Imposto O on O.CodigoImposto = CF.CodigoImposto and O.VariacaoImposto = CF.VariacaoImposto "
          "where CF.DataVencimento" +
          due + "and CF.TipoGPS in (5, 6) and CF.FormaDebito <> 1 " +
          (kinds_.empty() ? "" : " and CF.TipoGPS " + BookletKinds(kinds_, "5", "6") + " ") +
          Filter("CF.CodigoEmpresa", companies) + Filter("CF.CodigoFuncContr", contracts) +
          Filter("CF.CodigoEstab", establishments) +
          " group by CF.CodigoEmpresa, Emp.NomeEmpresa, CF.DataVencimento, CF.CodigoEstab, CF.DataLctoCtr, "
          "CF.DataPrev, O.DescrProtocolo, CF.TipoGPS");
    }
    const struct {
      int option;
      const char* alias;
    } kUnionBlocks[] = {{kCompanyGrcs, "GRCS"}, {kEmployeeGrcs, "GRCSFunc"}, {kThirdPartyGrcs, "GRCSTerc"}};
    // The three union guides differ only in the alias, the debit type and the filter by third
    // party, so one text is built for all. The debit type is the option less 3: options 4, 5 and 6
    // read types 1, 2 and 3.
    for (const auto& [option, alias] : kUnionBlocks) {
      if (!Chosen(option)) continue;
      const std::string a = alias;
      blocks.push_back("select " + a + ".CodigoEmpresa, Emp.NomeEmpresa, " + IntToStr(option) + ", " + a +
                       ".CodigoImposto, O.DescrProtocolo, " + a + ".DataVencimento, " + a + ".DataLctoCtr, " + a +
                       ".DataPrev, count(*), cast(sum(" + a + ".ValorDebito + " + a + ".PrevValorMulta + " + a +
                       ".PrevValorJuros + " + a + ".PrevValorCorrecao) as Float), " + a +
                       ".CodigoEstab from DebitoSindical " + a + " join Empresa Emp on Emp.CodigoEmpresa = " + a +
                       ".CodigoEmpresa left join Imposto O on O.CodigoImposto = " + a +
                       ".CodigoImposto and O.VariacaoImposto = " + a + ".VariacaoImposto where " + a +
                       ".DataLctoCtr = " + competence_ + " and " + a + ".TipoDebito = " + IntToStr(option - 3) +
                       " and " + a + ".FormaDebito <> 1 " + Filter((a + ".CodigoEmpresa").c_str(), companies) +
                       Filter((a + ".CodigoSind").c_str(), unions) +
                       (option == kThirdPartyGrcs ? Filter("GRCSTerc.CodigoTerc", RepParam("pCodigoTerc")) : "") +
                       Filter((a + ".CodigoEstab").c_str(), establishments) + " group by " + a + ".CodigoEmpresa, " +
                       a + ".CodigoEstab, Emp.NomeEmpresa, " + a + ".CodigoImposto, O.DescrProtocolo, " + a +
                       ".DataPrev, " + a + ".DataVencimento, " + a + ".DataLctoCtr");
    }
    if (Chosen(kPisDarf)) {
      // The tax group in the join is what selects the PIS debits. The forecast is a null date, so
      // the due date is the one printed, and kind 0 relies on the any-kind row of FixedText.
      blocks.push_back(
          "select DF.CodigoEmpresa, Emp.NomeEmpresa, 7, cast(0 as Integer), I.DescrProtocolo, DF.DataVencimento, "
          "DF.DataLctoCtr, cast(null as Date), count(*), "
          "cast(sum(DF.ValorDebito + DF.PrevValorMulta + DF.PrevValorJuros) as Float), DF.CodigoEstab "
          "from DebitoFederal DF join Imposto I on I.CodigoImposto = DF.CodigoImposto "
          "and I.VariacaoImposto = DF.VariacaoImposto and I.CodigoGrupoImposto = " +
          ValorParaSQL(Variant("1.06"), ValueKind::Text) +
          ", Empresa Emp where DF.CodigoEmpresa = Emp.CodigoEmpresa and DF.DataVencimento" + due +
          "and DF.FormaDebito <> 1 " + Filter("DF.CodigoEmpresa", companies) +
          Filter("DF.CodigoEstab", establishments) +
          " group by DF.CodigoEmpresa, DF.CodigoEstab, Emp.NomeEmpresa, I.DescrProtocolo, DF.DataVencimento, "
          "DF.DataLctoCtr");
    }
    if (Chosen(kPayrollIrrfDarf)) {
      // Reads the same table as the PIS block, with another tax group, and keeps only debits whose
      // origin key contains "PYX-".
      blocks.push_back(
          "select IRRFFolha.CodigoEmpresa, Emp.NomeEmpresa, 8, cast(0 as Integer), I.DescrProtocolo, "
          "IRRFFolha.DataVencimento, IRRFFolha.DataLctoCtr, IRRFFolha.DataPrev, count(*), "
          "cast(sum(IRRFFolha.ValorDebito + IRRFFolha.PrevValorMulta + IRRFFolha.PrevValorJuros) as Float), "
          "IRRFFolha.CodigoEstab from DebitoFederal IRRFFolha join Imposto I "
          "on I.CodigoImposto = IRRFFolha.CodigoImposto and I.VariacaoImposto = IRRFFolha.VariacaoImposto "
          "and I.CodigoGrupoImposto = " +
          ValorParaSQL(Variant("1.02"), ValueKind::Text) +
          ", Empresa Emp where IRRFFolha.CodigoEmpresa = Emp.CodigoEmpresa and IRRFFolha.DataVencimento" + due +
          "and IRRFFolha.FormaDebito <> 1 and IRRFFolha.ChaveOrigem like '%PYX-%' " +
          Filter("IRRFFolha.CodigoEmpresa", companies) + Filter("IRRFFolha.CodigoEstab", establishments) +
          " group by IRRFFolha.CodigoEmpresa, Emp.NomeEmpresa, I.DescrProtocolo, IRRFFolha.CodigoEstab, "
          "IRRFFolha.DataVencimento, IRRFFolha.DataLctoCtr, IRRFFolha.DataPrev");
    }
    if (Chosen(kFgts)) {
      // The joined subquery gives one row for each company and debit key. Joining the employees'
      // rows directly would repeat the debit for each of them and multiply its sum.
      blocks.push_back(
          "select DF.CodigoEmpresa, Emp.NomeEmpresa, 9, FU.TipoFGTS, O.DescrProtocolo, DF.DataVencimento, "
          "DF.DataLctoCtr, cast(null as Date), count(*), cast(sum(DF.ValorDebito) as Float), DF.CodigoEstab "
          "from DebitoFGTS DF join Empresa Emp on Emp.CodigoEmpresa = DF.CodigoEmpresa "
          "left join Imposto O on O.CodigoImposto = DF.CodigoImposto and O.VariacaoImposto = DF.VariacaoImposto "
          "join (" +
          std::string(kDebitKind) +
          ") FU on DF.ChaveDebitoFGTS = FU.ChaveDebitoFGTS "
          "and FU.CodigoEmpresa = DF.CodigoEmpresa where DF.DataVencimento" +
          due + "and DF.FormaDebito <> 1 " + Filter("DF.CodigoEmpresa", companies) +
          Filter("DF.CodigoEstab", establishments) +
          " group by DF.CodigoEmpresa, Emp.NomeEmpresa, DF.CodigoEstab, FU.TipoFGTS, O.DescrProtocolo, "
          "DF.DataVencimento, DF.DataLctoCtr");
    }
    if (Chosen(kGrrf)) {
      const std::string kinds_of_termination = Wrapped(RepParam("pRescisaoCompl"));
      // Option 0 asks for ordinary terminations and option 1 for complementary ones. Choosing
      // both, or neither, adds no condition.
      const bool ordinary = BitLigado(kinds_of_termination, 0);
      const bool complementary = BitLigado(kinds_of_termination, 1);
      // The termination date stands as the due date and there is no competence, so the description
      // ends without a month. The establishment is a constant 0, and the filter by establishment
      // does not apply to this block.
      blocks.push_back(
          "select R.CodigoEmpresa, Emp.NomeEmpresa, 10, 0, cast(null as varchar(80)), R.DataResc, null, "
          "R.DataCalcAtrasoGRFC, count(*), cast(sum(R.ValorMesAnt + R.ValorMes + R.ValorInden + R.ValorMulta + "
          "R.JAMMesAnt + R.JAMMes + R.JAMInden + R.JAMMulta) as Float), cast(0 as smallint) "
          "from Rescisao R, Empresa Emp where R.CodigoEmpresa = Emp.CodigoEmpresa and R.DataResc >= " +
          first_termination_ + "\n and R.DataResc <= " + last_termination_ + "\n" +
          Filter("R.CodigoEmpresa", companies) + Filter("R.CodigoFuncContr", contracts) +
          // A termination is row 1 of its contract's terminations; the complementary ones, its supplements, follow.
          (ordinary && !complementary   ? " and R.Complementar = 1 "
           : complementary && !ordinary ? " and R.Complementar > 1"
                                        : "") +
          " group by R.CodigoEmpresa, Emp.NomeEmpresa, R.DataResc, R.DataCalcAtrasoGRFC");
    }
    if (Chosen(kPayrollPayments)) {
      // Sums the net pay event of the employees, by calculation type, payment date and competence.
      // The payment date is the employee's own, from FuncPerCalculo, so one period paid on two
      // days gives two lines.
      blocks.push_back(
          "select CE.CodigoEmpresa, Emp.NomeEmpresa, 11, cast(PC.CodigoTipoCalc as Integer), null, "
          "FPC.DataPgtoFolha, PC.Compet, null, count(*), cast(sum(CE.ValorEvento) as Float), 0 "
          "from CalculoEvento CE, FuncPerCalculo FPC, PeriodoCalculo PC, Empresa Emp "
          "where CE.CodigoEmpresa = FPC.CodigoEmpresa and CE.CodigoPerCalculo = FPC.CodigoPerCalculo "
          "and CE.CodigoFuncContr = FPC.CodigoFuncContr and FPC.CodigoEmpresa = PC.CodigoEmpresa "
          "and FPC.CodigoPerCalculo = PC.CodigoPerCalculo and Emp.CodigoEmpresa = CE.CodigoEmpresa "
          "and CE.CodigoEvento = " +
          ValorParaSQL(Variant(kNetPay)) + FilterInterval("PC.CodigoTipoCalc", calculation_types_) +
          " and FPC.DataPgtoFolha >= " + first_payment_ + " and FPC.DataPgtoFolha <= " + last_payment_ +
          Filter("CE.CodigoEmpresa", companies) + Filter("CE.CodigoFuncContr", contracts) +
          " group by CE.CodigoEmpresa, Emp.NomeEmpresa, PC.CodigoTipoCalc, FPC.DataPgtoFolha, PC.Compet");
    }
    if (Chosen(kOtherItems)) {
      // These rows have a zero amount and never become items themselves. They bring in companies
      // that have no guide in the period, so that LoadItems still reaches their end and adds the
      // typed texts.
      blocks.push_back(
          "select Emp.CodigoEmpresa, Emp.NomeEmpresa, 12, 0, null, null, null, null, count(*), cast(0 as Float), "
          "Est.CodigoEstab from Empresa Emp, Estab Est where Emp.CodigoEmpresa = Est.CodigoEmpresa " +
          Filter("Emp.CodigoEmpresa", companies) + Filter("Est.CodigoEstab", establishments) +
          " group by Emp.CodigoEmpresa, Est.CodigoEstab, Emp.NomeEmpresa");
    }
    sql_.clear();
    // A plain union would merge identical rows, so "union all" is used.
    for (const std::string& block : blocks) sql_ += (sql_.empty() ? "" : " union all ") + block;
    // By name, two companies of one name stay apart.
    if (!sql_.empty()) sql_ += by_code_ ? " order by 1,3,6,4" : " order by 2,1,3,6,4";
  }

  // Each guide once per copy, and after each company's guides its other items.
  void LoadItems() {
    // There is no query when third-party booklets are the only choice; the item list then stays
    // empty and no protocol is printed.
    if (sql_.empty()) return;
    TDataSet guides = ExecutarSQL(sql_);
    while (!guides.Eof()) {
      SetValues("pControleCustoEmpresa", guides.Fields(0).AsString());
      const int block = guides.Fields(2).AsInteger();
      for (int copy = 1; copy <= copies_; ++copy) {
        // Guides with nothing to pay are left out, and so are the rows that only announce a
        // company for its other items.
        if (block == kOtherItems || guides.Fields(9).AsFloat() <= 0) continue;
        items_.push_back({.company = guides.Fields(0).AsInteger(),
                          .company_name = guides.Fields(1).AsString(),
                          .copy = copy,
                          .block = block,
                          .description = DescricaoGuia(guides.Fields(4).AsString(), block, guides.Fields(3).AsInteger(),
                                                       guides.Fields(6).AsDateTime()),
                          .count = guides.Fields(8).AsInteger(),
                          .due = guides.Fields(5).AsDateTime(),
                          .competence = guides.Fields(6).AsDateTime(),
                          .forecast = guides.Fields(7).AsDateTime(),
                          .amount = guides.Fields(9).AsFloat()});
      }
      // The company and name are kept before moving on, because its end is known only by looking
      // at the following row.
      const int company = guides.Fields(0).AsInteger();
      const std::string name = guides.Fields(1).AsString();
      guides.Next();
      const bool company_ends = guides.Eof() || guides.Fields(0).AsInteger() != company;
      if (!company_ends || !Chosen(kOtherItems)) continue;
      for (int copy = 1; copy <= copies_; ++copy) {
        for (int i = 1; i <= kOtherItemCount; ++i) {
          // The typed texts are the same for each company; blank ones are skipped, so a gap
          // between two filled fields leaves no empty line.
          const std::string text = RepParam("pOutros" + IntToStr(i));
          if (!Trim(text).empty()) {
            items_.push_back(
                {.company = company, .company_name = name, .copy = copy, .block = kOtherItems, .description = text});
          }
        }
      }
    }
    // Each copy of a company's protocol is one run, guides by block and competence, other items last.
    std::ranges::stable_sort(items_, [this](const Item& a, const Item& b) {
      if (!by_code_ && a.company_name != b.company_name) return CompareNames(a.company_name, b.company_name) < 0;
      if (a.company != b.company) return a.company < b.company;
      if (a.copy != b.copy) return a.copy < b.copy;
      if (a.block != b.block) return a.block < b.block;
      return a.competence < b.competence;
    });
  }

  // Fills the header from the company's establishment 1. With print set it also prints the section
  // at once, which is done for a second block on a page; otherwise only the values change.
  void CarregarCabecalhoEmpresa(int company, bool print) {
    const TDataSet row = ExecutarSQL(
        "select Ep.CodigoEmpresa, Ep.NomeEmpresa, es.TipoInscr, es.InscrFederal, es.EnderecoEstab, "
        "TL.DescrTipoLograd, es.ComplEnderEstab, es.NumEnderEstab, es.DDDFone, es.NumeroFone, es.SiglaEstado, "
        "Mn.NomeMunic from Estab es join Empresa Ep on Ep.CodigoEmpresa = es.CodigoEmpresa "
        "left join Municipio Mn on Mn.SiglaEstado = es.SiglaEstado and Mn.CodigoMunic = es.CodigoMunic "
        "left join TipoLogradouro TL on TL.CodigoTipoLograd = es.CodigoTipoLograd "
        "where es.CodigoEstab = 1 and es.CodigoEmpresa = " +
        ValorParaSQL(Variant(company)) + " order by " + ValorParaSQL(Variant(1)));
    const auto text = [&row](const char* column) { return row[column].AsString(); };
    SetValues("pNomeEmpresa", text("NomeEmpresa"));
    SetValues("pCnpj", text("InscrFederal"));
    SetValues("pEnder", text("DescrTipoLograd") + " " + text("EnderecoEstab") + " " + text("NumEnderEstab") + " " +
                            text("ComplEnderEstab") + " - " + text("NomeMunic") + " " + text("SiglaEstado"));
    SetValues("pTelefone", text("DDDFone") + " " + text("NumeroFone"));
    if (print) RepPrintSection(kPageHeader);
  }

  // The suffix names the column: none for the one-column layout, "2" for the left and "4" for the
  // right.
  void ClearColumn(const std::string& suffix) {
    for (const char* name : {"pDesc", "pVal", "pCont", "pVcto"}) SetValues(name + suffix, "");
  }

  void FillColumn(const Item& item, const std::string& suffix, const char* amount_format) {
    // Values stay set between lines, and the assignments below are skipped for absent data.
    // Without this an item with no amount would show the previous one's.
    ClearColumn(suffix);
    SetValues("pDesc" + suffix, item.description);
    if (item.amount) SetValues("pVal" + suffix, FormatFloat(amount_format, Variant(*item.amount)));
    if (item.count != 0) SetValues("pCont" + suffix, IntToStr(item.count));
    if (item.due != TDateTime()) SetValues("pVcto" + suffix, DateToStr(item.due));
    // Set after the due date on purpose, to replace it: due on the 20th with a forecast of the
    // 27th, the line shows the 27th.
    if (item.forecast != TDateTime()) SetValues("pVcto" + suffix, DateToStr(item.forecast));
  }

  void PrintDateLine() {
    if (print_date_ == kWithDateAndTime) {
      SetValues("pDataImpressao", DateTimeToStr(Now()));
    } else if (print_date_ == kWithDate) {
      SetValues("pDataImpressao", DateToStr(Date()));
    } else {
      return;
    }
    RepPrintSection(kPrintDate);
  }

  bool TwoColumns() const { return columns_ != 0; }

  // Trailing blanks do not count. A text of 26 characters fits on the left but goes on under the
  // line on the right, where the width is 25.
  static bool Wraps(const std::string& description, int width) { return Length(TrimRight(description)) > width; }

  // Prints a line of two items, whose descriptions the engine has in pDesc2 and pDesc4, and answers how many lines of
  // the block it took: two when a description goes on under it.
  int PrintItemPair(const std::string& left, const std::string& right) {
    const bool wraps = Wraps(left, kLeftDescriptionWidth) || Wraps(right, kRightDescriptionWidth);
    // The flag is set for each pair, blank included, so that a long description does not affect
    // the lines after it.
    SetValues("pDescContinua", wraps ? "1" : "");
    RepPrintSection(kTwoItemLine);
    return wraps ? 2 : 1;
  }

  // The lines of the block that the two-column line starting at item `i` will take.
  int PairLines(std::size_t i) const {
    // Foretells what PrintItemPair will answer, before anything is printed, so both must use the
    // same widths and the same rule. The following item counts only if it belongs to the same
    // company and copy, because otherwise the left one is printed alone.
    const Item& left = items_[i];
    if (Wraps(left.description, kLeftDescriptionWidth)) return 2;
    const bool has_right =
        i + 1 < items_.size() && items_[i + 1].company == left.company && items_[i + 1].copy == left.copy;
    return has_right && Wraps(items_[i + 1].description, kRightDescriptionWidth) ? 2 : 1;
  }

  // Prints a waiting left item alone, then fillers up to the block's lines, and the footer.
  void EndBlock(int& used, int& column, const std::string& waiting) {
    // Column 4 means that a left item has been filled but not printed. The right column is cleared
    // first, as it may still hold values of the previous pair.
    if (TwoColumns() && column == 4) {
      ClearColumn("4");
      used += PrintItemPair(waiting, "");
      column = 2;
    }
    // With 10 lines to a block and 7 used, three fillers follow; with no number of lines, or with
    // the block already full, there are none.
    for (int i = used; i < lines_per_block_; ++i) RepPrintSection(TwoColumns() ? kTwoColumnFiller : kOneColumnFiller);
    ++blocks_on_page_;
    RepPrintSection(kFooter);
  }

  // Ends the block: fillers, footer and date, then the page after its second block, or the next block's header.
  void CloseBlock(int used, int& column, const std::string& waiting, const Item* next) {
    EndBlock(used, column, waiting);
    PrintDateLine();
    if (blocks_on_page_ == kBlocksPerPage || lines_per_block_ > kMostLinesForTwoBlocks) {
      // The next company's values are set before the page ends, so that they are already in place
      // when the new page begins.
      if (next) CarregarCabecalhoEmpresa(next->company, false);
      RepEndOfPage(true);
      blocks_on_page_ = 0;
    }
    // Reached with a count of 1 only when the page was not turned, so this prints the header of
    // the page's second block. After a turn the count is 0.
    if (blocks_on_page_ == 1 && next) CarregarCabecalhoEmpresa(next->company, true);
  }

  void PrintProtocols() {
    // The column is also the suffix of the fields, 2 or 4. In the one-column layout it stays at 1,
    // so nothing is ever waiting.
    int column = TwoColumns() ? 2 : 1;
    CarregarCabecalhoEmpresa(items_.front().company, false);
    int rows = 0, lines = 0, done = 0;
    blocks_on_page_ = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      if (!TwoColumns()) {
        ++rows;
        FillColumn(item, "", ",0.00");
        RepPrintSection(kItemLine);
      } else {
        // A line that a description makes two lines high starts the next block when only one is left, so that the
        // block keeps its height.
        if (column == 2 && lines > 0 && lines_per_block_ > 0 && lines + PairLines(i) > lines_per_block_) {
          CloseBlock(lines, column, "", &item);
          lines = 0;
        }
        FillColumn(item, IntToStr(column), "##,###,###,##0.00");
        if (column == 4) {
          // The previous item is the left one of this pair: a change of company or copy would have
          // closed the block and set the column back to 2.
          lines += PrintItemPair(items_[i - 1].description, item.description);
          SetValues("pVcto2", "");
          SetValues("pVcto4", "");
          column = 2;
        } else {
          // Nothing is printed yet; the left item waits for a right one or for the end of the
          // block.
          column = 4;
        }
      }
      RepShowProgress(++done, std::ssize(items_));
      const bool at_end = i + 1 == items_.size();
      const Item* next = at_end ? nullptr : &items_[i + 1];
      const int used = TwoColumns() ? lines : rows;
      // A change of company always ends the block; a block is full only when it has a number of lines.
      const bool full = lines_per_block_ > 0 && used >= lines_per_block_;
      // The end is tested first because next is null there. A new copy ends the block just as a
      // new company does, so each copy can be handed over separately.
      if (!(at_end || next->company != item.company || next->copy != item.copy || full)) continue;
      // The description matters only if this item is still waiting on the left; EndBlock ignores
      // it otherwise and leaves the column at 2.
      CloseBlock(used, column, item.description, next);
      rows = lines = 0;
    }
  }

  // Fills the same header fields as the company's, with the third party's name, CPF, address and
  // telephone.
  void SetThirdPartyHeader(const TDataSet& row) {
    const auto text = [&row](const char* column) { return row[column].AsString(); };
    SetValues("pNomeEmpresa", text("NomeTerc"));
    SetValues("pCnpj", text("CPFTerc"));
    SetValues("pEnder", text("LogradTerc") + " " + text("EnderTerc") + " " + text("NumeroEnder") + " " +
                            text("NomeMunic") + "-" + text("SiglaEstado"));
    SetValues("pTelefone", text("DDDFone") + " " + text("NumeroFone"));
  }

  // Prints the third parties' booklets in the layout of the protocols, but straight from the
  // query, without going through the item list. ReadParameters and MontarSQLGuias must have run,
  // for the due dates and the kinds.
  void ImprimirCarnesTerceiros() {
    if (TwoColumns()) {
      for (const char* name : {"pDesc2", "pDesc4", "pVal2", "pVal4", "pCont2", "pCont4", "pVcto2", "pVcto4"}) {
        SetValues(name, "");
      }
    }
    ClearColumn("");
    const std::string third_parties = RepParam("pCodigoTerc");
    // Types 7 and 8 are the normal and 13th salary booklets. The origin kinds chosen on the screen
    // are translated to these two, so 1 and 10 ask for type 7 and 2 for type 8.
    TDataSet booklets = ExecutarSQL(
        "select D.CodigoTerc, Terceiro.NomeTerc, Terceiro.CPFTerc, Terceiro.LogradTerc, Terceiro.EnderTerc, "
        "Terceiro.NumeroEnder, Terceiro.DDDFone, Terceiro.NumeroFone, mu.NomeMunic, mu.SiglaEstado, "
        "D.TipoGPS as Tipo, D.DataVencimento as DataVcto, D.DataLctoCtr as Compet, D.DataPrev as DataCalcAtraso, "
        "count(D.ValorDebito) as Cont, cast(sum(D.ValorDebito + D.PrevValorMulta + D.PrevValorJuros) as Float) "
        "as Valor from DebitoGPS D join Terceiro on D.CodigoTerc = Terceiro.CodigoTerc "
        "left join Municipio mu on mu.SiglaEstado = Terceiro.SiglaEstado and mu.CodigoMunic = Terceiro.CodigoMunic "
        "where D.TipoGPS in (7, 8) and D.DataVencimento >= " +
        first_due_ + " and D.DataVencimento <= " + last_due_ + " and D.FormaDebito <> 1" +
        Filter("D.CodigoTerc", third_parties) +
        (kinds_.empty() ? "" : " and d.TipoGPS " + BookletKinds(kinds_, "7", "8") + " ") +
        " group by D.CodigoTerc, Terceiro.NomeTerc, Terceiro.CPFTerc, Terceiro.LogradTerc, Terceiro.EnderTerc, "
        "Terceiro.NumeroEnder, Terceiro.DDDFone, Terceiro.NumeroFone, mu.NomeMunic, mu.SiglaEstado, D.TipoGPS, "
        "D.DataVencimento, D.DataLctoCtr, D.DataPrev "
        // One third party's rows must follow each other.
        "order by D.CodigoTerc, D.DataVencimento, D.TipoGPS");
    // With no booklet found nothing is printed, and the count of blocks on the page is left alone.
    if (booklets.IsEmpty()) return;
    int column = 2, rows = 0, lines = 0;
    std::string left;  // the description of the item that waits in the left column
    blocks_on_page_ = 0;
    booklet_printed_ = false;
    while (!booklets.Eof()) {
      SetThirdPartyHeader(booklets);
      booklet_printed_ = true;
      const std::string suffix = TwoColumns() ? IntToStr(column) : "";
      SetValues("pVcto" + suffix, booklets["DataVcto"].AsString());
      SetValues("pVal" + suffix, FormatFloat(",0.00", booklets["Valor"].Value()));
      const std::string description =
          booklets["Tipo"].AsInteger() == 7 ? "Carnês Terceiros Normal" : "Carnês Terceiros 13º Salário";
      SetValues("pDesc" + suffix, description);
      if (TwoColumns()) {
        // A pair is printed when its right side is filled. The description kept afterwards is of
        // use only when the column moves to 4, that is, when this item is the left one.
        if (column == 4) lines += PrintItemPair(left, description);
        left = description;
        column = column == 2 ? 4 : 2;
      } else {
        RepPrintSection(kItemLine);
        ++rows;
      }
      // Kept before moving on, to compare with the next row. A block holds the booklets of one
      // third party and closes when the next row is another's or there is none.
      const int third_party = booklets["CodigoTerc"].AsInteger();
      booklets.Next();
      const bool at_end = booklets.Eof();
      if (!at_end && booklets["CodigoTerc"].AsInteger() == third_party) continue;
      // EndBlock counts a waiting left item in this variable before it works out the fillers, and
      // sets the column back to 2 for the next third party.
      int used = TwoColumns() ? lines : rows;
      EndBlock(used, column, left);
      rows = lines = 0;
      PrintDateLine();
      if (blocks_on_page_ == kBlocksPerPage || lines_per_block_ > kMostLinesForTwoBlocks) {
        RepEndOfPage(true);
        blocks_on_page_ = 0;
      }
      if (blocks_on_page_ == 1 && !at_end) {
        // The query already stands on the next third party here, so the header printed for the
        // second block is the new one's.
        SetThirdPartyHeader(booklets);
        RepPrintSection(kPageHeader);
      }
    }
  }

  // Under each protocol's header, the client line and the headings of the layout.
  void DoAdd(int section) {
    // The sections printed below are not page headers, so they stop at this test if they come back
    // through the hook.
    if (section != kPageHeader) return;
    RepPrintSection(kClientLine);
    RepPrintSection(TwoColumns() ? kTwoColumnHeadings : kOneColumnHeadings);
  }

  std::string options_;
  // Zero for blocks without a fixed height.
  int lines_per_block_ = 0;
  int copies_ = 1;
  int columns_ = 0;
  int print_date_ = 2;
  std::string first_due_, last_due_, first_payment_, last_payment_, first_termination_, last_termination_;
  // The competence is an SQL literal and kinds_ a ready " in (...)" condition; either may be
  // blank.
  std::string competence_, calculation_types_, kinds_, sql_;
  bool by_code_ = false;
  std::vector<Item> items_;
  // Starts again at zero on each page turn, and at the start of both the booklets and the
  // protocols.
  int blocks_on_page_ = 0;
  bool booklet_printed_ = false;
};

}  // namespace

REGISTER_REPORT(TrptTaxGuideReceipt)
