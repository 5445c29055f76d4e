#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-receipts/letters/fractioning_memo.h"
#include "reports/vacation-receipts/place-and-date/place_and_date.h"

namespace {

constexpr int kNotice = 8;

// With the payment left out, a vacation paid in instalments has no word of them: this report names them when asked to.
constexpr char kInstalmentWarning[] =
    "Se existir parcelamento de férias, esse aviso de férias deverá ser substituído pelo que este relatório, "
    "rptVacationNoticeFromReceipt, imprime com \"Data do pagamento\" em \"Informar, com as parcelas que houver\": "
    "ele traz a data de cada parcela.";

// The days inside a vacation that do not count as vacation days.
constexpr char kDaysNotCountedSql[] =
    "select Data from RECIBOFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
    ":CodigoFuncContr and DataInicial = :DataInicial and DataInicialFerias = :DataInicialFerias ";

// The later receipts of a vacation paid in instalments, with the employee's union before the rest begins.
constexpr char kInstalmentsSql[] =
    "select RF.DATAPGTO, S.NOMESIND from reciboferias RF left join funcsindicato FS on FS.CODIGOEMPRESA = "
    "RF.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR and FS.DATAINICIAL = (select MAX(FS2.DATAINICIAL) "
    "from funcsindicato FS2 where FS2.CODIGOEMPRESA = RF.CODIGOEMPRESA and FS2.CODIGOFUNCCONTR = RF.CODIGOFUNCCONTR "
    "and FS2.DATAINICIAL < RF.DATAINICIALFERIAS) left join sindicato S on S.CODIGOSIND = FS.CODIGOSIND where "
    "RF.CODIGOEMPRESA = :company and RF.CODIGOFUNCCONTR = :contract and RF.DATAINICIAL = :accrual and "
    "RF.DATAINICIALFERIAS = :start and RF.SEQRECIBOFERIAS > 1 order by RF.SEQRECIBOFERIAS";

constexpr char kBlankDate[] = "____/____/______";

// A date column as the notice writes it: its text, without a time.
std::string DateText(const TField& date) { return LeftStr(date.AsString(), 10); }
std::string DateText(TDateTime date) { return LeftStr(DateToStr(date), 10); }

// Tells each employee when a vacation that has its receipt runs, and when it is paid.
class TrptVacationNoticeFromReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override {
    TnAviso avisos;
    avisos.LimparTodosOsAvisos();
    try {
      PrintNotices();
      if (RepParam("pEhParcelamento") == "0") {
        avisos.AddTituloMensagem("Atenção!", TMsgKind::kWarning);
        avisos.AddAviso(kInstalmentWarning);
      }
    } catch (...) {
      avisos.Listar();
      throw;
    }
    avisos.Listar();
  }

 private:
  void PrintNotices() const {
    TDataSet& rows = DataSet();
    rows.SetFilter("DiasFerias > 0");
    rows.SetFiltered(true);
    rows.First();
    const int total = rows.RecordCount();
    const bool print_allowance = Param("pImprimeAbono").GetAsInteger() == 1;
    TkevParamItem* due_date = ParamUnCheck("pDataVencimento");
    const PlaceAndDate place_and_date = PlaceAndDateOf(RepParam("pImpLocalData"));
    for (int done = 1; !rows.Eof(); ++done) {
      if (due_date != nullptr) due_date->SetAsDate(Column("DataAviso").AsDateTime());
      const std::string period = PeriodText(print_allowance);
      SetFractioningMemo(*this);
      SetPlaceAndDate(place_and_date);
      SetValues("pTexto", period);
      if (RepParam("pEhParcelamento") == "1") PreparaTextoDataPgto();
      RepPrintSection(kNotice);
      if (RepShowProgress(done, total)) return;
      rows.Next();
    }
  }

  std::string PeriodText(bool print_allowance) const {
    const TField start = Column("DataInicialFerias");
    const TField allowance_start = Column("DataAbono");
    const double allowance_days = Column("DiasAbono").AsFloat();
    const std::string plain = DateText(start) + " a " + DateText(Column("DataFinalFerias"));
    if (!print_allowance) return plain;
    // The allowance counts whole days: half a day or more is a day.
    const int allowance = static_cast<int>(Trunc(RoundValor(allowance_days + 0.1, 0)));
    std::string text;
    if (allowance_start.AsDateTime() == start.AsDateTime()) {
      // The allowance opens the vacation, so the rest begins after it.
      text = DateText(IncDay(start.AsDateTime(), allowance)) + " a " + DateText(Column("DataFinalFerias"));
    } else {
      const int not_counted = PegarDiasDesconsiderar(DaysNotCounted(), TDateTime());
      text = allowance_days == 0
                 ? plain
                 : DateText(start) + " a " +
                       DateText(IncDay(start.AsDateTime(), Column("DiasFerias").AsInteger() + not_counted - 1));
    }
    // An allowance whose first day is not recorded has no period to name.
    if (allowance_days > 0 && !allowance_start.IsNull()) {
      text += " com o período de abono de " + allowance_start.AsString() + " a " +
              DateText(IncDay(allowance_start.AsDateTime(), allowance - 1));
    }
    return text;
  }

  std::vector<TDateTime> DaysNotCounted() const {
    TDataSet days =
        ExecutarSQL(kDaysNotCountedSql, {Column("CODIGOEMPRESA").AsInteger(), Column("CODIGOFUNCCONTR").AsInteger(),
                                         Column("DataInicial").AsDateTime(), Column("DataInicialFerias").AsDateTime()});
    std::vector<TDateTime> dates(days.RecordCount());
    for (auto& day : days.Rows()) dates[day.RecNo() - 1] = day["DATA"].AsDateTime();
    return dates;
  }

  // A notice without its date gets lines for the date too.
  void SetPlaceAndDate(PlaceAndDate mode) const {
    const TField notice_date = DataSet().FindField("DataAviso");
    if (mode == PlaceAndDate::kTownAndDate && (!notice_date || notice_date.IsNull())) mode = PlaceAndDate::kBlankLines;
    ::SetPlaceAndDate(*this, mode, Column("Nomemunic").AsString(),
                      notice_date ? notice_date.AsDateTime() : TDateTime());
  }

  static std::string PaidOnText(const std::string& date) {
    return "inclusive pelo que deve a V.Sa. no dia " + date + " comparecer a Seção Pessoal";
  }

  void PreparaTextoDataPgto() const {
    if (const TField paid_on = Column("DataPgto"); !paid_on.IsNull()) {
      SetValues("pTextoDataPgto", PaidOnText(DateToStr(paid_on.AsDateTime())));
      return;
    }
    TDataSet instalments =
        ExecutarSQL(kInstalmentsSql, {Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger(),
                                      Column("DatainicialRF").AsDateTime(), Column("DataInicialFerias").AsDateTime()});
    // A receipt of no known payment date, and no instalments: the date is written by hand.
    if (instalments.IsEmpty()) {
      SetValues("pTextoDataPgto", PaidOnText(kBlankDate));
      return;
    }
    std::string dates;
    for (auto& instalment : instalments.Rows()) {
      if (!dates.empty()) dates += ", ";
      const TField paid_on = instalment["DATAPGTO"];
      dates += paid_on.IsNull() ? kBlankDate : DateToStr(paid_on.AsDateTime());
    }
    SetValues("pTextoDataPgto", "com o pagamento dos valores de forma parcelada, conforme acordo firmado com o (a) " +
                                    instalments["NOMESIND"].AsString() + ", inclusive pelo que deve V.Sa. nos dias " +
                                    dates + " comparecer a Seção Pessoal");
  }
};

}  // namespace

REGISTER_REPORT(TrptVacationNoticeFromReceipt)
