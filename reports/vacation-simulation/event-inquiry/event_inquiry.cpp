/*
 * Prints a vacation or 13th salary calculation employee by employee: the employee's line, each
 * calculated event, and the months behind the event's average, closing with the sum of net pay.
 * Data comes from three cursors that the host passes by handle, and nested filters narrow events
 * to the employee and averages to the event. Text reaches the layout through named parameters such
 * as R0 that the sections share, so each section's values must be set just before it is printed.
 */
#include "reports/vacation-simulation/event-inquiry/event_inquiry.h"

namespace {

// Sections of event-inquiry.toml.
constexpr int kEmployee = 8;
constexpr int kEvent = 9;
constexpr int kSeparator = 10;
constexpr int kGrandTotal = 11;
constexpr int kBaseEvent = 12;
constexpr int kMonthGrid = 13;
constexpr int kAveraging = 14;

constexpr int kGridMonths = 12;
// The total takes the column after the last month, 13, so its cells are D13 and R13. CloseGrid
// writes the C13 caption as a literal, which has to follow any change here.
constexpr int kGridTotal = kGridMonths + 1;
constexpr char kAmount[] = "#,##0.00";
constexpr char kUsed[] = "Sim";

class Inquiry {
 public:
  Inquiry(const TkolBaseDll& report, InquiryKind kind) : report_(report), kind_(kind) {}

  void Print() {
    TDataSet* employees = Handed("pCurFunc");
    TDataSet* events = Handed("pCurEventos");
    TDataSet* averages = Handed("pCurEvMed");
    // This test comes before the guards below because they bind references to the cursors.
    if (!employees || !events || !averages) {
      throw Exception(kind_ == InquiryKind::kVacation
                          ? "Execute o processo do cálculo de férias antes de imprimir o relatório."
                          : "Execute o processo de cálculo do 13º Salário antes de imprimir o relatório.");
    }
    hour_format_ = report_.Param("pHoraCent").GetAsString();
    // The cursors are the host's: whatever happens, they are left unfiltered, as the calculation handed them over.
    const Unfiltered events_back(*events);
    const Unfiltered averages_back(*averages);
    double net = 0;
    for (auto& employee : employees->Rows()) {
      PrintEmployee(employee);
      net += employee["Liquido"].AsFloat();
      // The events must be narrowed before the inner loop reads them, and the averages anew for
      // each event, since both cursors serve all employees.
      FilterBy(*events, EmployeeCondition(employee));
      for (auto& event : events->Rows()) {
        PrintEvent(event);
        FilterBy(*averages, EmployeeCondition(event) + " and CodigoEvento = " + event["CodigoEvento"].AsString());
        PrintAverages(event, *averages);
      }
      report_.RepPrintSection(kSeparator);
    }
    Set("R0", FormatFloat(kAmount, net));
    report_.RepPrintSection(kGrandTotal);
  }

 private:
  // Puts a handed-over cursor back as it came, filter switched off, when the print ends.
  class Unfiltered {
   public:
    explicit Unfiltered(TDataSet& rows) : rows_(rows) {}
    Unfiltered(const Unfiltered&) = delete;
    Unfiltered& operator=(const Unfiltered&) = delete;
    // Runs on an exception too. Only the filter's switch is reset; the last condition stays in the
    // cursor as text.
    ~Unfiltered() { rows_.SetFiltered(false); }

   private:
    TDataSet& rows_;
  };

  TDataSet* Handed(std::string_view parameter) const {
    return THandle::Find<TDataSet>(report_.Param(parameter).GetAsInteger());
  }

  void Set(std::string_view name, const std::string& text) const { report_.Param(name).SetAsString(text); }

  // A contract code is a company's own, so where the cursor names the company, the condition does too.
  static std::string EmployeeCondition(const TDataSet& row) {
    // With company 3 and contract 120 this gives "CodigoEmpresa = 3 and CodigoFuncContr = 120";
    // without the company field, just "CodigoFuncContr = 120". Print appends the event code to the
    // same text for the averages.
    std::string condition;
    if (const TField company = row.FindField("CodigoEmpresa"))
      condition = "CodigoEmpresa = " + company.AsString() + " and ";
    return condition + "CodigoFuncContr = " + row["CodigoFuncContr"].AsString();
  }

  static void FilterBy(TDataSet& rows, const std::string& condition) {
    rows.SetFiltered(false);
    rows.SetFilter(condition);
    rows.SetFiltered(true);
    rows.First();
  }

  void PrintEmployee(const TDataSet& employee) const {
    Set("R0", employee["CodigoFuncContr"].AsString());
    Set("R1", employee["NomeFunc"].AsString());
    // The kinds give the same parameters different meanings: net pay goes to R5 for a vacation but
    // to R3 for the 13th salary, so the layout has to match the kind.
    if (kind_ == InquiryKind::kVacation) {
      Set("R2", employee["DataInicial"].AsString());
      Set("R3", employee["DataInicialFerias"].AsString());
      Set("R4", employee["DiasFerias"].AsString());
      Set("R5", FormatFloat(kAmount, employee["Liquido"].AsFloat()));
    } else {
      Set("R2", employee["Avos13"].AsString());
      Set("R3", FormatFloat(kAmount, employee["Liquido"].AsFloat()));
    }
    report_.RepPrintSection(kEmployee);
  }

  void PrintEvent(const TDataSet& event) const {
    Set("R0", event["CodigoEvento"].AsString());
    Set("R1", event["NomeEvento"].AsString());
    Set("R2", event["BaseEvento"].AsString());
    Set("R3", event["ReferEvento"].AsString());
    Set("R4", FormatFloat(kAmount, event["ValorEvento"].AsFloat()));
    report_.RepPrintSection(kEvent);
  }

  // The averaging parameters of an event, then a grid of up to 12 months for each base event behind it.
  void PrintAverages(const TDataSet& event, TDataSet& months) {
    // An event without averages prints nothing beyond its own line, not even the separator.
    if (months.IsEmpty()) return;
    Set("R0", event["Meses"].AsString());
    Set("R1", event["Maior"].AsString());
    Set("R2", event["Divisor"].AsString());
    Set("R3", FormatDateTime("mm/yyyy", event["CompetIni"].AsDateTime()) + " à " +
                  FormatDateTime("mm/yyyy", event["CompetFin"].AsDateTime()));
    Set("R4", event["TipoHoraExtra"].AsString());
    report_.RepPrintSection(kAveraging);
    // Amounts, not time quantities, are totalled as amounts. An event may average both, and then its months say which
    // each base event's are.
    const TField months_kind = months.FindField("TipoHoraExtra");

    int base_event = 0;
    months.First();
    while (!months.Eof()) {
      // Months of one base event must be adjacent in the cursor, as a change of code is what
      // prints a new heading. When a long event continues in another grid the code is unchanged,
      // so the heading is not repeated.
      if (months["CodigoEventoUtil"].AsInteger() != base_event) {
        base_event = months["CodigoEventoUtil"].AsInteger();
        Set("R0", months["CodigoEventoUtil"].AsString());
        Set("R1", months["DescrEvento"].AsString());
        report_.RepPrintSection(kBaseEvent);
      }
      // Decided once per grid from its first month, before PlaceMonth adds to the sums and
      // TotalText formats them.
      amounts_ = (months_kind ? months_kind : event["TipoHoraExtra"]).AsString() == "Valor";
      // A grid holds 12 months; a base event of more goes on in another.
      StartGrid();
      int column = 1;
      // With 14 months, the first pass places 12 and closes the grid; the outer loop then places
      // the other 2 in a new grid with its own total.
      while (!months.Eof() && column <= kGridMonths && months["CodigoEventoUtil"].AsInteger() == base_event) {
        PlaceMonth(months, column++);
        months.Next();
      }
      CloseGrid();
    }
    report_.RepPrintSection(kSeparator);
  }

  static std::string Cell(char row, int column) { return std::string(1, row) + IntToStr(column); }

  void StartGrid() {
    // Parameters keep their text between grids, so a grid of 2 months would otherwise still show
    // columns 3 to 12 of the one before.
    for (int column = 1; column <= kGridMonths; ++column) {
      for (const char row : {'C', 'D', 'R'}) Set(Cell(row, column), "");
    }
    Set("C0", "Refer.");
    Set("D0", "Original");
    Set("R0", "Cor. %");
    original_sum_ = 0;
    increased_sum_ = 0;
  }

  void PlaceMonth(const TDataSet& month, int column) {
    // The character grid has no italics: a month that the average did not use stands in parentheses.
    const bool used = month["Utilizado"].AsString() == kUsed;
    // Empty text stays empty instead of becoming "()".
    const auto shown = [used](const std::string& text) { return used || text.empty() ? text : "(" + text + ")"; };
    for (const char row : {'C', 'D', 'R'}) {
      // Set for used months as well, because the labels are reused and would keep the italics of
      // an earlier grid.
      report_.LabelByName(Cell(row, column)).SetFontStyle({.italic = !used});
    }
    Set(Cell('C', column), shown(FormatDateTime("MM/YYYY", month["CompetUtil"].AsDateTime())));
    Set(Cell('D', column), shown(month["ReferEvento"].AsString()));
    Set(Cell('R', column), shown(month["ReferAcres"].AsString()));
    // The sums come from ValorEvento and ReferenciaEvento, not from the texts shown in the cells.
    // Time quantities are added as whole numbers, amounts with their decimals.
    if (amounts_) {
      increased_sum_ += month["ValorEvento"].AsFloat();
      original_sum_ += month["ReferenciaEvento"].AsFloat();
    } else {
      increased_sum_ += month["ValorEvento"].AsInteger();
      original_sum_ += month["ReferenciaEvento"].AsInteger();
    }
  }

  void CloseGrid() {
    Set("C13", "Total");
    Set(Cell('D', kGridTotal), TotalText(original_sum_));
    Set(Cell('R', kGridTotal), TotalText(increased_sum_));
    report_.RepPrintSection(kMonthGrid);
  }

  std::string TotalText(double sum) const {
    return amounts_ ? FormatFloat(kAmount, sum) : FormatTime(sum, hour_format_, "000");
  }

  // Held by reference, so the report must outlive the Inquiry; PrintEventInquiry uses a temporary
  // that ends with the call.
  const TkolBaseDll& report_;
  const InquiryKind kind_;
  std::string hour_format_;
  bool amounts_ = false;
  double original_sum_ = 0;
  double increased_sum_ = 0;
};

}  // namespace

void PrintEventInquiry(const TkolBaseDll& report, InquiryKind kind) { Inquiry(report, kind).Print(); }
