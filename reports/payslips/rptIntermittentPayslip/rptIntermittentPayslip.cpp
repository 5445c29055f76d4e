// The payslip of intermittent work: one for each contract paid in a call (convocação) and a competence.
#include "host/baselib/activity.h"
#include "host/payrollbaselib/convocation.h"
#include "reports/common/currency.h"
#include "reports/payslips/sheet/lines.h"
#include "reports/payslips/sheet/printer.h"

namespace {

using namespace payslip;

// Expects the enclosing query to name its table CP. The sequence number is part of the match, so a
// row joins its own receipt and not another of the same call and month.
constexpr char kReceiptJoin[] = R"(
  join ReciboIntermitente RI on RI.CodigoEmpresa = CP.CodigoEmpresa and RI.CodigoFuncContr = CP.CodigoFuncContr
    and RI.CodigoConvocacao = CP.CodigoConvocacao and RI.SeqReciboIntermitente = CP.SeqReciboIntermitente
    and RI.Compet = CP.Compet)";

// Shared by the lesson and pension queries, which must name the receipt RI and bind both
// parameters.
constexpr char kThisReceipt[] = "RI.CodigoConvocacao = :pCodigoConvocacao and RI.Compet = :pCompet";

// A pension names no call, so it is taken by its month, for those who have a receipt of this call.
constexpr char kHasReceipt[] = R"(
  and exists (select 1 from ReciboIntermitente RI
              where RI.CodigoEmpresa = C.CodigoEmpresa and RI.CodigoFuncContr = C.CodigoFuncContr and %s))";

// The placeholder follows the last condition directly, so the filters put there must bring their
// own connective and refer to the table as C. The order keeps the steps of one event together and
// in sequence.
constexpr char kInssStepsSql[] = R"(
  select C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEvento, C.Seq, C.DescFormula from MemoriaCalculo C
  where C.CodigoConvocacao = :pCodigoConvocacao and C.Compet = :pCompet %s
  order by 1, 2, 3, 4)";

// The receipt's FGTS: the month's and that of its 13th salary, which is deposited with it.
constexpr char kFgtsSql[] = R"(
  select total(IE.ValorEvento) as ValorEvento from IntermitenteEvento IE join Evento E on E.CodigoEvento = IE.CodigoEvento
  where IE.CodigoEmpresa = :pCodigoEmpresa and IE.CodigoFuncContr = :pCodigoFuncContr
    and IE.CodigoConvocacao = :pCodigoConvocacao and IE.Compet = :pCompet and E.CodigoEstrut in ('98.01.01', '98.01.04'))";

// The call that the user chose, and the days for which its receipt of that competence pays.
struct Call {
  int company = 0;
  int code = 0;
  TDateTime compet;
  TDateTime first_day;
  TDateTime last_day;
};

// Prints the payslips of one call and competence. Options, call, detail queries and currency rate
// are prepared once, in that order, because each later step reads the earlier ones. Then, for each
// row of the main query, the second dataset is narrowed to that receipt's events, which are read,
// tested for exclusion, assembled into a payslip and printed in the requested number of copies.
// The helper methods take the receipt from the current row of the main dataset, so they work only
// while the cursor stands on it.
class TrptIntermittentPayslip final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;

  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;
  void DepoisConfigurar() override {
    AvisosArredondamento(Params());
    ApplyChangeRules({"pQuebraRateio"});
  }
  // Only pQuebraRateio has an effect on other parameters here.
  void DoParamChange(TkevParamItem& item) override {
    if (item.Is("pQuebraRateio")) EnableAllocationOrder(Params());
  }

 private:
  int Option(const char* name, int fallback) const { return IntegerOption(Params(), name, fallback); }
  Call ReadCall() const;
  void OpenDetails();
  double Rate() const;
  bool IsLeftOut(const Events& events) const;
  Payslip Assemble(const Events& events, LineWriter& lines) const;
  void AddNotes(Payslip& payslip) const;

  // Set at the start of ImprimirInterno and then only read by the other methods.
  Options options_;
  Call call_;
  Details details_;
  double rate_ = 1;
};

void TrptIntermittentPayslip::ImprimirInterno() {
  options_ = ReadOptions(Params(), /*absent_is_on=*/false);
  // Days without leave are not offered on this payslip, so that choice falls back to hours before
  // anything else reads it.
  if (options_.reference_unit == ReferenceUnit::kDaysWithoutLeave) options_.reference_unit = ReferenceUnit::kHours;
  call_ = ReadCall();
  TDataSet& rows = DataSet();
  if (rows.IsEmpty()) return;
  // Rate() may read the payment date of the current row, so the cursor has to be on the first one
  // before it is called.
  rows.First();
  OpenDetails();
  rate_ = Rate();

  LineWriter lines(options_, {.pension_structures = {"97.02.01", "97.02.02", "97.02.03", "97.02.04", "97.02.05"}},
                   details_, rate_, call_.last_day);
  SheetPrinter printer(
      *this, options_,
      {.header_sections = {kEmployerSection, kNotesSection, kEmployeeSection}, .pairing = SheetRules::kByFooter},
      rate_);
  const EventReader reader(DataSet(1));
  int printed = 0;
  for (auto& row : rows.Rows()) {
    // Must precede reader.Read(), which takes its events from this same dataset and so sees only
    // the receipt's range.
    DataSet(1).SetRange({row["CodigoEmpresa"], row["CodigoConvocacao"], row["CodigoFuncContr"], row["CodigoEstab"],
                         row["DataTransf"], row["Compet"]});
    // Taken from the last day, not from the competence: a call of March that ends on 5 April gives
    // 1 April. The call below also runs for receipts that are then left out.
    const TDateTime month = StartOfTheMonth(call_.last_day);
    BaixaAutomatica({"IntermittentPayslip", row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger(),
                     row["DataPgto"].AsDateTime(), month, month});
    const Events events = reader.Read();
    if (IsLeftOut(events)) continue;
    const Payslip payslip = Assemble(events, lines);
    // The payslip is assembled once and the same content is printed for each copy.
    for (int copy = 0; copy < options_.copies; ++copy) printer.Print(payslip);
    // Receipts left out are not counted, so the progress can end below the row count.
    if (RepShowProgress(++printed, rows.RecordCount())) return;
  }
}

Call TrptIntermittentPayslip::ReadCall() const {
  Call call{Option("pCodigoEmpresa", 0), Option("pCodigoConvocacao", 0), StrToDate(RepParam("pCompet"))};
  const TnDatasConvocacao dates = PegarDatasConvocacao(call.company, call.code);
  // The later of the two dates wins. For a competence of 1 March, a call from 20 February starts
  // on 1 March, and one from 10 March starts on that day.
  call.first_day = std::max(call.compet, dates.inicial);
  // The last day is never before the end of the month: a call ending on 5 April gives 5 April, and
  // one ending on 15 March gives 31 March. DateOf drops the time of day that the end of the month
  // carries.
  call.last_day = std::max(DateOf(EndOfTheMonth(call.compet)), dates.final);
  return call;
}

// Holidays and company events are always loaded, and the other details only when the options ask
// for them. It relies on options_ and call_ being filled already.
void TrptIntermittentPayslip::OpenDetails() {
  const std::string companies = EmpresasGrupoCalculo(Option("pCodigoGrupoProc", 0), IntToStr(call_.company));
  const std::string contracts = RepParam("pCodigoFuncContr");
  const std::string selected =
      FilterInterval("C.CodigoEmpresa", companies) + FilterInterval("C.CodigoFuncContr", contracts);
  // One set of values serves several queries. The two dates span the calendar year of the call's
  // last day.
  const TParams values{{"pCodigoConvocacao", call_.code},
                       {"pCompet", call_.compet},
                       {"pDataInicial", StartOfTheYear(call_.last_day)},
                       {"pDataFinal", DateOf(EndOfTheYear(call_.last_day))}};

  details_.OpenHolidays(companies, contracts);
  details_.company_events.CarregaCursorEventoEmp(FilterInterval("CODIGOEMPRESA", IntToStr(call_.company)));
  if (options_.DetailsTeachers()) {
    // The paid condition narrows the current receipt to calculation type 1. The last day is worked
    // out in SQL as one month after the competence less one day, so 1 March gives 31 March.
    details_.OpenLessons({
        .selection = selected,
        .join = kReceiptJoin,
        .current = kThisReceipt,
        .paid = Format("%s and RI.CodigoTipoCalc = 1", kThisReceipt),
        .first_day = "RI.Compet",
        .last_day = "{TIMESTAMPADD(DAY, -1, {TIMESTAMPADD(MONTH, 1, RI.Compet)})}",
        .values = values,
    });
  }
  if (options_.details_pension) {
    details_.OpenPensions("PC.Compet = :pCompet and PC.CodigoTipoCalc = 1",
                          selected + Format(kHasReceipt, kThisReceipt), values);
  }
  if (options_.DetailsPlan()) {
    // Plans are narrowed to this call by its code, besides the companies and contracts selected.
    details_.OpenPlans(options_.plan, selected + FilterInterval("C.CodigoConvocacao", IntToStr(call_.code)),
                       call_.first_day, call_.last_day);
  }
  if (options_.details_inss) details_.OpenInssSteps(Format(kInssStepsSql, selected), values);
}

// One rate serves the whole print. When neither the first nor the last day is chosen, it is that
// of the payment date on the first row, even if later rows are paid on other days.
double TrptIntermittentPayslip::Rate() const {
  switch (options_.rate_day) {
    case kRateOfFirstDay: return CurrencyRate(options_.currency, call_.first_day);
    case kRateOfLastDay: return CurrencyRate(options_.currency, call_.last_day);
    default: return CurrencyRate(options_.currency, DataSet()["DataPgto"].AsDateTime());
  }
}

bool TrptIntermittentPayslip::IsLeftOut(const Events& events) const {
  const bool lists_leavers = Option("pConsidera", 2) == 1;
  // Unless leavers are asked for, a dismissal from the first to the last day of the call excludes
  // the receipt. One outside those days does not.
  if (!lists_leavers && DateInRange(DataSet()["DataDem"].AsDateTime(), call_.first_day, call_.last_day)) return true;
  const Event* net = FindNetPay(events);
  // A receipt without a net-pay event counts as zero net. The null test must come before the value
  // is read.
  return !options_.lists_zero_net && (!net || net->value == 0);
}

Payslip TrptIntermittentPayslip::Assemble(const Events& events, LineWriter& lines) const {
  const TDataSet& row = DataSet();
  const Payee payee{
      .company = row["CodigoEmpresa"].AsInteger(),
      .contract = row["CodigoFuncContr"].AsInteger(),
      .compet = call_.compet,
      .first_day = call_.first_day,
      .last_day = call_.last_day,
      .payroll_in_days =
          PegarFolhaHoraDia(row["FolhaHoraDia"].AsInteger(), row["TipoSalario"].AsInteger()) == kFolhaEmDias,
  };
  Payslip payslip;
  lines.Write(payslip, payee, events);
  AddNotes(payslip);

  // This footer shows the month's INSS and income-tax bases only, and the FGTS of the whole receipt.
  Totals& totals = payslip.totals = AddUp(events, /*with_vacation=*/true);
  totals.KeepBasesOf(row["CodigoTipoContr"].AsInteger());
  totals.KeepMonthTaxBasesOnly();

  // The values carry no names, so they must stay in the order in which kFgtsSql first names its
  // parameters: company, contract, call and competence.
  const VariantArray receipt{payee.company, payee.contract, row["CodigoConvocacao"], row["Compet"]};
  // The query sums without grouping, so it gives one row even when the receipt has no such event.
  payslip.fgts = ExecutarSQL(kFgtsSql, receipt)["ValorEvento"].AsFloat();
  payslip.salary = Money(row["ValorSal"].AsFloat(), rate_);
  // A single profit-sharing event is enough to set this.
  payslip.has_profit_sharing = std::ranges::any_of(events, &Event::IsProfitSharing);
  payslip.last_day = call_.last_day;
  return payslip;
}

// The notes go in as message, bank, service takers and birthday, each only when its option or data
// calls for it.
void TrptIntermittentPayslip::AddNotes(Payslip& payslip) const {
  const TDataSet& row = DataSet();
  if (!IsBlank(options_.message)) payslip.notes.Add(options_.message);
  if (options_.lists_bank) payslip.bank = BankText(row, /*with_branch_digit=*/false);
  // Covers both the option being off and a bank text that came out empty.
  if (!payslip.bank.empty()) payslip.notes.Add(payslip.bank);

  // Takers are listed only if the user asks for them and the row uses allocation. The query needs
  // the code of the normal calculation period, which is looked up by company and competence, and
  // each row it returns becomes a note.
  if (Option("pImpTomador", 0) == 1 && row["UtilRateio"].AsInteger() != 0) {
    const int period = ObterCodigoPerCalculoTipoNormal(row["CodigoEmpresa"].AsInteger(), call_.compet);
    TDataSet takers = ExecutarSQL("ImpostoCalculo04", {row["CodigoEmpresa"], row["CodigoFuncContr"], period});
    for (auto& taker : takers.Rows()) {
      payslip.notes.Add("Tomador " + taker["CodigoOutEmp"].AsString() + " - " + taker["NomeOutEmp"].AsString());
    }
  }
  if (options_.greets_birthday) payslip.notes.AddBirthday(call_.compet, row["DataNasc"].AsDateTime());
}

}  // namespace

REGISTER_REPORT(TrptIntermittentPayslip)
