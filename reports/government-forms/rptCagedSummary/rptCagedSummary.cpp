/*
 * Prints a month's CAGED movements, either as one line of counts per establishment or as one line
 * per worker moved. ImprimirInterno reads the parameters into members, has the host's generator
 * build the records, flattens them into rows_, sorts these, loads the teachers' lesson data and
 * only then walks the rows to print them. The walk finds where an establishment starts and ends by
 * comparing neighbouring rows, so it relies on the sort to bring them together. headcounts_ and
 * footer_ are filled while the list rows are built and read when a group closes. Column headings
 * come from a hook on the page header.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "host/payrollpacklib/caged.h"

namespace {

// Section numbers handed to RepPrintSection, except kPageHeader, which is never printed from here:
// DoAdd waits for it in order to put the headings beneath it.
constexpr int kPageHeader = 1;
constexpr int kSummaryHeadings = 8;
constexpr int kSummaryLine = 9;
constexpr int kListHeadings = 10;
constexpr int kMovementLine = 11;
constexpr int kRule = 12;
constexpr int kFooterLine = 13;
constexpr int kGroupCaption = 14;
constexpr int kFooterSpace = 15;

// The values of this enumeration and of the four below are the numbers that the parameters hold,
// and ReadParameters and SortRows cast them without a range check. Renumbering one changes what a
// saved choice means.
enum class Model { kSummary = 1, kList = 2, kListWithSummary = 3 };
// Which movements: by whether the worker is drawing unemployment insurance.
enum class Insurance { kWithout = 0, kWith = 1, kAll = 2 };
enum class PageBreak { kPagePerEstablishment = 1, kCaption = 2 };
enum class EstablishmentOrder { kCode = 0, kName = 1, kRegistration = 2, kMovements = 3 };
enum class EmployeeOrder { kCode = 0, kName = 1, kPis = 2, kDates = 3, kInsuranceAndDates = 4 };

constexpr int kStartOfMonth = 1;  // kinds of headcount
constexpr int kEndOfMonth = 2;
constexpr int kFirstJob = 10;  // movement kinds that the summary counts as admissions of the month
constexpr int kReemployment = 20;
constexpr int kTransferIn = 70;
constexpr int kTransferOut = 80;

// The character grid has no italics: such rows are marked with a sign before the employee, and in bold.
constexpr char kInsuranceMark[] = "*";
constexpr char kMarkedNotice[] =
    "Listados com * e em negrito: Funcionários com Tramitação/Percepção Seg. Desemprego = Sim";
constexpr char kWithoutInsurance[] = "20 - Reemprego (Tramitação/Percepção SD = Não)";
constexpr char kWithInsurance[] = "20 - Reemprego (Tramitação/Percepção SD = Sim)";

// A ddmmyyyy integer as a date. One of three digits or fewer has no year, and one that names no day is refused.
TDateTime ConverterDataInteira(int value) {
  // The number loses the leading zero of days 1 to 9, so a short text gets one back before it is
  // cut at fixed positions: 5032024 becomes "05032024", which is day 05, month 03, year 2024.
  std::string digits = IntToStr(value);
  if (digits.size() <= 7) digits = "0" + digits;
  return EncodeDate(StrToInt(digits.substr(4, 4)), StrToInt(digits.substr(2, 2)), StrToInt(digits.substr(0, 2)));
}

// -1, 0 or 1, as a is before, equal to or after b. An empty count comes first.
template <typename T>
int Cmp(const T& a, const T& b) {
  // Needs only a less-than operator, so it serves numbers, texts, dates and optional counts alike.
  // SortRows chains such results and goes on to the next key on 0.
  return a < b ? -1 : b < a ? 1 : 0;
}

bool MesmoMes(TDateTime a, TDateTime b) { return StartOfTheMonth(a) == StartOfTheMonth(b); }

// One row of the report's table: an establishment in the summary, a movement in the lists.
struct Row {
  int company = 0;
  int establishment = 0;
  std::string name;  // the establishment's
  std::string registration;
  int opening = 0;
  // The summary's counts, empty for an establishment without movements. 32 bits: an establishment may be large.
  std::optional<int> admitted, dismissed, closing, admitted_with_insurance, insurance;
  // The lists'.
  int contract = 0;
  std::string pis;
  std::string employee;
  TDateTime birth;
  int education = 0;
  std::string cbo;
  // Kept in whole cents; ValorSalario turns them into a decimal amount when the row is printed.
  std::int64_t salary_cents = 0;
  int weekly_hours = 0;
  TDateTime admission;
  // Empty for an admission. PreencherMovimentos derives it from dismissal_day, which is a day of
  // the month and 0 when there is no dismissal.
  std::optional<TDateTime> dismissal;
  std::string booklet, series, booklet_state;
  int movement = 0;
  int dismissal_day = 0;
  int sex = 1;
  int insurance_indicator = 0;
  int processing = 2;  // 1 when the admission is of a worker drawing unemployment insurance, else 2
};

// A footer line of model 3: the movements of one kind in an establishment.
struct FooterLine {
  // Written again at each movement counted, always with the same text for the same key within a
  // print.
  std::string caption;
  int count = 0;
};
using FooterKey = std::tuple<int, int, int, int>;  // company, establishment, kind, indicator (-1 when not split)

// The CAGED movements of a month, from the host's generator: a summary per establishment (model 1), a list of the
// employees moved (2), or that list with each establishment's movements by kind (3).
class TrptCagedSummary final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void DepoisConfigurar() override { ApplyChangeRules({"pModeloCaged"}); }
  void DoParamChange(TkevParamItem& item) override {
    if (!item.Is("pModeloCaged")) return;
    const bool summary = item.Editor()->GetAsString() == "1";
    for (const char* name : {"pOrdenarFunc", "pQuebraPagina", "pSeguroDesemprego"}) {
      Params().EdEnabledField(name, !summary);
    }
    // The summary forces "2", all movements, while the field is disabled. Going back to a list
    // keeps that "2", because only an empty field receives the default "1".
    TnFraControle& insurance = Params().Editor("pSeguroDesemprego");
    if (summary) {
      insurance.SetAsString("2");
    } else if (Trim(insurance.GetAsString()).empty()) {
      insurance.SetAsString("1");
    }
  }

  void ImprimirInterno() override {
    ReadParameters();
    // Set before the first section is printed and held in a local variable until the method ends,
    // so that the first page gets its headings too.
    const THook hook = Report().OnAfterSection.Hook([this](int section) { DoAdd(section); });
    TpyxOCaged generator;
    generator.tipo_arquivo = kCagedMensal;
    // The lists do not rely on this alone: PreencherMovimentos tests each movement against the
    // same choice again.
    generator.seguro_desemprego = static_cast<int>(insurance_);
    generator.data_final = last_day_;
    generator.data_inicial = first_day_;
    generator.grupo = group_;
    generator.funcionarios = RepParam("pFuncionarios");
    generator.filiais = RepParam("pFiliais");
    generator.empresas = RepParam("pEmpresas");
    generator.alteracao = 0;
    generator.responsavel = responsible_;
    generator.sequencia = 0;
    generator.somente_movimentados = true;
    generator.reservado = 0;
    const std::unique_ptr<TCaged> caged = generator.GerarCaged();
    // Without a result from the generator the print ends here, before a title is set or a section
    // printed.
    if (!caged) return;

    SetValues("pCab", "");
    const std::string month = FormatDateTime("mm/yyyy", first_day_);
    if (model_ == Model::kSummary) {
      SetValues("pTitulo", "Resumo das Movimentações  " + month);
      PreencherResumo(*caged);
    } else {
      SetValues("pTitulo", "Resumo das Movimentações do Caged  " + month);
      PreencherMovimentos(*caged);
    }
    // Sorting must come before Walk, which takes each change of company or establishment between
    // neighbouring rows as a new group.
    SortRows();
    // Must also run before Walk, since ValorSalario and HorasSemanais look the teachers up while a
    // row is printed.
    CarregarAulasProfessor();
    Walk();
    if (insurance_ == Insurance::kAll) MsgMensagem(TMsgKind::kNote, kMarkedNotice);
  }

 private:
  void ReadParameters() {
    const TDateTime competence = StrToDateDef(RepParam("pCompet"), TDateTime());
    group_ = StrToIntDef(RepParam("pCodigoGrupoProc"), 0);
    // A number other than 1 to 3 behaves as a plain list, since IsList tests only for the summary
    // and the footer only for model 3.
    model_ = static_cast<Model>(StrToIntDef(RepParam("pModeloCaged"), 1));
    page_break_ = static_cast<PageBreak>(StrToIntDef(RepParam("pQuebraPagina"), 2));
    establishment_order_ = StrToIntDef(RepParam("pOrdenar"), 0);
    employee_order_ = StrToIntDef(RepParam("pOrdenarFunc"), 0);
    insurance_ = static_cast<Insurance>(StrToIntDef(RepParam("pSeguroDesemprego"), 0));
    // Read without a fallback, unlike the other numbers here.
    responsible_ = StrToInt(RepParam("pResponsavel"));
    // Any day of the month serves as the competence: 15/03/2024 gives 01/03/2024 here and the end
    // of March below. first_day_ is also the base from which the dismissal dates are counted.
    first_day_ = StartOfTheMonth(DateOf(competence));
    last_day_ = EndOfTheMonth(DateOf(competence));
  }

  bool IsList() const { return model_ != Model::kSummary; }

  // Model 1: a row per establishment, its counts as they stand after its last movement.
  void PreencherResumo(const TCaged& caged) {
    for (int b = 0; b < caged.RegBCount(); ++b) {
      const TRegB& establishment = caged.GetRegB(b);
      Row row = EstablishmentRow(establishment);
      // Counted afresh for each establishment.
      int dismissed = 0, admitted_in_month = 0, other_admissions = 0, admitted_with_insurance = 0;
      for (int c = 0; c < establishment.RegCCount(); ++c) {
        const TRegC& move = establishment.GetRegC(c);
        const bool in_month = MesmoMes(move.data_movim, first_day_);
        // The order of the tests matters: a day of dismissal decides first, whatever the kind.
        // Re-employment goes to the month's admissions only without insurance and with a date in
        // the month; a re-employment that fails this falls through to the other admissions.
        if (move.dia_deslig != 0) {
          ++dismissed;
        } else if (move.recebe_seguro == 0 && in_month && move.tipo_movim == kReemployment) {
          ++admitted_in_month;
        } else if (move.tipo_movim == kFirstJob || move.tipo_movim == kTransferIn || move.tipo_movim == kTransferOut) {
          ++admitted_in_month;
        } else {
          ++other_admissions;
        }
        // Counted beside the chain above and not as part of it, so an insured re-employment
        // without a dismissal day is in both this count and other_admissions. It must therefore
        // not be added again to the closing headcount.
        if (move.recebe_seguro == 1 && in_month && move.tipo_movim == kReemployment) ++admitted_with_insurance;
        // Assigned inside the loop so that an establishment whose loop never runs keeps its counts
        // empty and prints blanks instead of zeros.
        row.admitted = admitted_in_month;
        row.dismissed = dismissed;
        // With 100 employees at the start, one first job, one insured re-employment in the month
        // and one dismissal, this is 1 + 1 + 100 - 1 = 101, while the admitted column shows 1 and
        // the insured column 1.
        row.closing = admitted_in_month + other_admissions + establishment.total_empreg_inicio - dismissed;
        row.admitted_with_insurance = admitted_with_insurance;
        row.insurance = move.recebe_seguro;
      }
      rows_.push_back(std::move(row));
    }
  }

  // Models 2 and 3: a row per movement taken, and each establishment's headcounts and kinds of movement.
  void PreencherMovimentos(const TCaged& caged) {
    for (int b = 0; b < caged.RegBCount(); ++b) {
      const TRegB& establishment = caged.GetRegB(b);
      int admitted = 0, dismissed = 0;
      for (int c = 0; c < establishment.RegCCount(); ++c) {
        const TRegC& move = establishment.GetRegC(c);
        const TDateTime admission = ConverterDataInteira(move.data_adm);
        const bool processing = EhPercepcaoTramiteSD(move.recebe_seguro, move.tipo_movim, admission, first_day_);
        // Drawing insurance passes under kWith, not drawing it under kWithout, and both under
        // kAll. A movement refused here is skipped before the counters, so it reaches neither the
        // headcounts nor the footer, and an establishment with none taken has no rows at all.
        const bool taken = processing ? insurance_ == Insurance::kWith || insurance_ == Insurance::kAll
                                      : insurance_ == Insurance::kWithout || insurance_ == Insurance::kAll;
        if (!taken) continue;
        Row row = EstablishmentRow(establishment);
        row.contract = move.codigo_func_contr;
        row.pis = nMaskDoFormatText("999.99999.99.9", Variant(move.pis));
        row.employee = move.nome;
        row.birth = ConverterDataInteira(move.data_nasc);
        row.education = move.grau_instr;
        row.cbo = move.cbo;
        row.salary_cents = move.salario;
        row.weekly_hours = move.horas_semanais;
        row.admission = admission;
        // The first day of the month is already day 1, hence the subtraction: dismissal day 15
        // adds 14 days to 01/03/2024 and gives 15/03/2024.
        if (move.dia_deslig >= 1) row.dismissal = TimeStampAdd(TimeInterval::Day, move.dia_deslig - 1, first_day_);
        row.booklet = move.numero_ctps;
        row.series = move.serie_ctps;
        row.booklet_state = move.uf_ctps;
        row.movement = move.tipo_movim;
        row.insurance_indicator = move.recebe_seguro;
        row.processing = processing ? 1 : 2;
        row.dismissal_day = move.dia_deslig;
        row.sex = move.sexo;
        if (move.dia_deslig != 0) {
          ++dismissed;
        } else {
          ++admitted;
        }
        const std::pair<int, int> key{row.company, row.establishment};
        // Rewritten with the same value at each movement taken.
        headcounts_[{key.first, key.second, kStartOfMonth}] = establishment.total_empreg_inicio;
        // Overwritten at each movement taken, so the last one leaves the final figure: from 50
        // employees, an admission, a dismissal and another admission store 51, 50 and then 51.
        headcounts_[{key.first, key.second, kEndOfMonth}] = establishment.total_empreg_inicio + admitted - dismissed;
        // Has to read the row before the next line moves it into rows_ and leaves its texts
        // unspecified.
        if (model_ == Model::kListWithSummary) AdicionarRodape(row);
        rows_.push_back(std::move(row));
      }
    }
  }

  Row EstablishmentRow(const TRegB& establishment) const {
    Row row;
    row.company = establishment.codigo_empresa;
    row.establishment = establishment.codigo_estab;
    // The cut name is also the one sorted by, so two names alike in their first 50 characters
    // compare as equal and the next key decides.
    row.name = LeftStr(establishment.nome, 50);
    row.registration = LeftStr(FormatInscrFed(establishment.inscr_fed, establishment.tipo_inscr), 25);
    row.opening = establishment.total_empreg_inicio;
    return row;
  }

  static std::string FormatInscrFed(std::int64_t number, int kind) {
    const std::string digits = IntToStr(number);
    switch (kind) {
      case 1: return FormatarInscrFederal(TnTipoInscricao::Cpf, digits);
      case 3: return FormatarInscrFederal(TnTipoInscricao::Cei, digits);
      // Every kind other than 1 and 3 is formatted as a CNPJ.
      default: return FormatarInscrFederal(TnTipoInscricao::Cnpj, digits);
    }
  }

  // Counts a movement under its kind; re-employment is split by the indicator when every movement is listed.
  void AdicionarRodape(const Row& row) {
    // With all movements listed, kind 20 gives one line for indicator 0 and another for indicator
    // 1. In the other cases the indicator is -1 and each kind has a single line.
    const bool split = row.movement == kReemployment && insurance_ == Insurance::kAll;
    const FooterKey key{row.company, row.establishment, row.movement, split ? row.insurance_indicator : -1};
    FooterLine& line = footer_[key];
    line.caption = DescricaoMovimento(row.movement, split ? row.insurance_indicator : -1);
    ++line.count;
  }

  std::string DescricaoMovimento(int movement, int indicator) const {
    switch (movement) {
      case 10: return "10 - Primeiro emprego";
      case 20:
        // When only one side of the insurance choice is listed, that choice alone gives the
        // caption and the indicator is ignored, which is why AdicionarRodape may pass -1 then.
        if (insurance_ == Insurance::kWithout) return kWithoutInsurance;
        if (insurance_ == Insurance::kWith) return kWithInsurance;
        return indicator == 0 ? kWithoutInsurance : indicator == 1 ? kWithInsurance : "";
      case 25:
      case 30: return "25 - Contrato por prazo determinado";
      case 31: return "31 - Dispensa sem justa causa";
      case 32: return "32 - Dispensa por justa causa";
      case 35: return "35 - Reintegração";
      case 40: return "40 - Dispensa a pedido (espontâneo)";
      case 43: return "43 - Fim contrato por prazo determinado";
      case 45: return "45 - Término contrato";
      case 50: return "50 - Aposentado";
      case 60: return "60 - Morte";
      case 70: return "70 - Transferência de Entrada";
      case 80: return "80 - Transferência de Saída";
      case 90: return "90 - Desligamento por acordo (art. 484-A da CLT)";
      // An unlisted kind is still counted and printed in the footer, with an empty caption.
      default: return "";
    }
  }

  // The establishments' order, and the employees' within each in the lists. The lists take an unknown order of
  // establishments as the code, and keep two companies' establishments of one name or count apart.
  void SortRows() {
    using Compare = std::function<int(const Row&, const Row&)>;
    // Keys in order of weight: the first that tells two rows apart decides. The establishment keys
    // come before the employee keys, or an establishment's rows would be scattered and Walk would
    // open several groups for it.
    std::vector<Compare> keys;
    const auto by_company = [](const Row& a, const Row& b) { return Cmp(a.company, b.company); };
    const auto by_establishment = [](const Row& a, const Row& b) { return Cmp(a.establishment, b.establishment); };
    int order = establishment_order_;
    if (IsList() && (order < 0 || order > 3)) order = static_cast<int>(EstablishmentOrder::kCode);
    switch (static_cast<EstablishmentOrder>(order)) {
      case EstablishmentOrder::kCode: keys = {by_company, by_establishment}; break;
      case EstablishmentOrder::kName:
        keys = {[](const Row& a, const Row& b) { return CompareNames(a.name, b.name); }, by_establishment};
        break;
      case EstablishmentOrder::kRegistration:
        keys = {[](const Row& a, const Row& b) { return Cmp(a.registration, b.registration); }, by_establishment};
        break;
      case EstablishmentOrder::kMovements:
        // Ascending counts, so in the summary the establishments without movements, whose counts
        // are empty, come first. Equal admissions are settled by dismissals and then by the
        // establishment's code.
        keys = {[](const Row& a, const Row& b) { return Cmp(a.admitted, b.admitted); },
                [](const Row& a, const Row& b) { return Cmp(a.dismissed, b.dismissed); }, by_establishment};
        break;
      // Reached by the summary alone, since an order out of range was replaced for the lists
      // above.
      default: return;  // the summary keeps the generator's order
    }
    if (IsList()) {
      if (order == static_cast<int>(EstablishmentOrder::kName) ||
          order == static_cast<int>(EstablishmentOrder::kMovements)) {
        keys.push_back(by_company);
      }
      AddEmployeeKeys(keys);
    }
    // Stable, so rows equal in every key stay in the order in which the generator gave them.
    std::ranges::stable_sort(rows_, [&keys](const Row& a, const Row& b) {
      for (const Compare& key : keys) {
        const int order = key(a, b);
        if (order != 0) return order < 0;
      }
      return false;
    });
  }

  void AddEmployeeKeys(std::vector<std::function<int(const Row&, const Row&)>>& keys) const {
    const auto by_dates = [](const Row& a, const Row& b) {
      if (const int order = Cmp(a.admission, b.admission); order != 0) return order;
      // A missing dismissal compares as the zero date, so among equal admissions the workers still
      // employed come before those dismissed.
      return Cmp(a.dismissal.value_or(TDateTime()), b.dismissal.value_or(TDateTime()));
    };
    // An order outside these values adds no key, which leaves the employees of an establishment in
    // the generator's order.
    switch (static_cast<EmployeeOrder>(employee_order_)) {
      case EmployeeOrder::kCode:
        keys.push_back([](const Row& a, const Row& b) { return Cmp(a.contract, b.contract); });
        break;
      case EmployeeOrder::kName:
        keys.push_back([](const Row& a, const Row& b) { return CompareNames(a.employee, b.employee); });
        break;
      case EmployeeOrder::kPis: keys.push_back([](const Row& a, const Row& b) { return Cmp(a.pis, b.pis); }); break;
      case EmployeeOrder::kDates: keys.push_back(by_dates); break;
      case EmployeeOrder::kInsuranceAndDates:
        keys.push_back([](const Row& a, const Row& b) { return Cmp(a.processing, b.processing); });
        keys.push_back(by_dates);
        break;
    }
  }

  // The class data of the teachers whose lessons began in the month, which give their salary and weekly hours.
  void CarregarAulasProfessor() {
    // Only lessons whose start falls between the first and last day of the month are read; a
    // teacher without any keeps the salary and hours of the movement.
    const std::string filters =
        FilterInterval("FC.CodigoEmpresa", EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0),
                                                                Trim(RepParam("pEmpresas")))) +
        FilterInterval("FC.CodigoFuncContr", Trim(RepParam("pFuncionarios"))) +
        " And  FCP.DataInicial >= " + ValorParaSQL(Variant(first_day_), ValueKind::Date) +
        " And  FCP.DataInicial <= " + ValorParaSQL(Variant(last_day_), ValueKind::Date);
    TDataSet lessons = ExecutarSQL(Format(R"(
      select FCP.CodigoEmpresa, FCP.CodigoFuncContr, FCP.QtdeHoraDiurna + FCP.QtdeHoraNoturna as QtdeHoraDiaria,
        FSP.ValorAula
      from FuncContrato FC
      join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr
      join ProfTipoAula PTA on PTA.CodigoEmpresa = FCP.CodigoEmpresa
        and PTA.CodigoProfTipoAula = FCP.CodigoProfTipoAula
      join FuncSalarioProf FSP on FSP.CodigoEmpresa = FCP.CodigoEmpresa and FSP.CodigoFuncContr = FCP.CodigoFuncContr
        and FSP.CodigoProfTipoAula = FCP.CodigoProfTipoAula and FSP.DataInicial = FCP.DataInicial
      where FC.FormaCalculo in (2, 3) %s)",
                                          filters));
    for (auto& row : lessons.Rows()) {
      // Creates the entry with zeros at the teacher's first row and adds to it afterwards. Two
      // rows with values 30.00 and 45.50 and quantities 120 and 90 leave 75.50 and 210.
      Lessons& teacher = teachers_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}];
      teacher.value += row["ValorAula"].AsFloat();
      teacher.minutes += row["QtdeHoraDiaria"].AsFloat();
    }
  }

  std::string ValorSalario(const Row& row) const {
    const auto teacher = teachers_.find({row.company, row.contract});
    // The lessons' total replaces the movement's salary completely when the teacher has an entry.
    // Otherwise the cents are divided by 100.0, and not by an integer that would drop them: 150050
    // gives 1500.50.
    const double value = teacher != teachers_.end() ? teacher->second.value : row.salary_cents / 100.0;
    return FormatFloat("##,###,###,##0.00", Variant(value));
  }

  std::string HorasSemanais(const Row& row) const {
    const auto teacher = teachers_.find({row.company, row.contract});
    // The lesson quantities are handled as minutes and reduced to hours here, while the movement's
    // own figure is already in hours and is printed as it is.
    if (teacher != teachers_.end()) return ConverteMinutoEmHoraStr(teacher->second.minutes, "%hh");
    return IntToStr(row.weekly_hours);
  }

  static std::string CompanyAndName(int company, const std::string& name) {
    return FormatFloat("0000", Variant(company)) + "-" + name;
  }

  void Walk() {
    const std::int64_t total = std::ssize(rows_);
    // Zero stands for no previous row. The company test below ignores it, so the first row opens a
    // group through its establishment code, when that is not 0.
    int previous_company = 0, previous_establishment = 0;
    std::string previous_name;
    const bool page_per_establishment = IsList() && page_break_ == PageBreak::kPagePerEstablishment;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      const Row& row = rows_[i];
      if (page_per_establishment) SetValues("pControleCustoEmpresa", IntToStr(row.company));
      if (IsList() &&
          ((previous_company != 0 && row.company != previous_company) || row.establishment != previous_establishment)) {
        if (page_per_establishment) SetValues("pCab", CompanyAndName(row.company, row.name));
        if (page_break_ == PageBreak::kCaption) {
          std::string caption = CompanyAndName(row.company, row.name);
          // The establishment is named only when its code changed. If a new company begins with
          // the same code as the row before, the caption shows the company and the name alone.
          if (row.establishment != previous_establishment) {
            caption += " Filial:  " + FormatFloat("0000", Variant(row.establishment));
          }
          SetValues("pRodape1", caption);
          RepPrintSection(kGroupCaption);
        }
      }
      previous_company = row.company;
      previous_establishment = row.establishment;
      previous_name = row.name;
      // Set before the row is printed, because a page that starts during the printing takes its
      // header from the values in force at that moment.
      if (page_per_establishment) SetValues("pCab", CompanyAndName(row.company, row.name));
      if (IsList()) {
        PrintMovement(row);
      } else {
        PrintSummary(row);
      }

      // A true result ends the walk at once, leaving out the footer and the closing rule of the
      // group in progress.
      if (RepShowProgress(static_cast<std::int64_t>(i) + 1, total)) return;
      // The test for the last row must stand first: it keeps the comparisons with the next row
      // from reading past the end, and it closes the final group.
      const bool group_end = i + 1 == rows_.size() || rows_[i + 1].company != previous_company ||
                             rows_[i + 1].establishment != previous_establishment;
      // The summary stops here for each row; what follows closes a group of a list.
      if (!group_end || !IsList()) continue;
      if (model_ == Model::kListWithSummary) {
        RepPrintSection(kFooterSpace);
        ImprimirRodape(previous_company, previous_establishment);
        RepPrintSection(kFooterSpace);
      }
      if (page_per_establishment) SetValues("pCab", CompanyAndName(previous_company, previous_name));
      RepPrintSection(kRule);
      // Comes after the footer and the rule so that they stay on the page of their own
      // establishment.
      if (page_per_establishment) RepEndOfPage(true);
    }
  }

  // Tells an empty count, printed as blank, from a count of zero, printed as "0".
  static std::string Shown(const std::optional<int>& count) { return count ? IntToStr(*count) : ""; }

  void PrintSummary(const Row& row) {
    SetValues("R0", row.registration);
    SetValues("R1", FormatFloat("0000", Variant(row.company)) + " " + row.name);
    SetValues("R2", IntToStr(row.opening));
    SetValues("R3", Shown(row.admitted));
    SetValues("R4", Shown(row.dismissed));
    SetValues("R5", Shown(row.closing));
    SetValues("R6", Shown(row.admitted_with_insurance));
    RepPrintSection(kSummaryLine);
  }

  void PrintMovement(const Row& row) {
    SetValues("C0", IntToStr(row.contract) + " " + row.employee);
    SetValues("C1", row.pis);
    SetValues("C2", FormatDateTime("dd/mm/yyyy", row.birth));
    SetValues("C3", IntToStr(row.education));
    SetValues("C4", row.cbo);
    SetValues("C5", ValorSalario(row));
    SetValues("C6", HorasSemanais(row));
    SetValues("C7", FormatDateTime("dd/mm/yyyy", row.admission));
    SetValues("C8", row.dismissal ? FormatDateTime("dd/mm/yyyy", *row.dismissal) : "");
    SetValues("C9", row.booklet + " " + row.series + " " + row.booklet_state);
    SetValues("C10", IntToStr(row.movement));
    SetValues("C11", row.sex == 1 ? "M" : "F");
    // Marking makes sense only when both sorts of movement are mixed; under the other choices the
    // mark is left blank.
    const bool marked = insurance_ == Insurance::kAll && row.processing == 1;
    SetValues("pMarcaSD", marked ? kInsuranceMark : "");
    if (insurance_ == Insurance::kAll) {
      // The style stays on the labels from one row to the next, so it is set for unmarked rows
      // too. Otherwise every row after a marked one would also be bold.
      for (int i = 0; i <= 11; ++i) LabelByName("C" + IntToStr(i)).SetFontStyle({.bold = marked, .italic = marked});
    }
    RepPrintSection(kMovementLine);
  }

  // Model 3: the establishment's employees at the start, its movements by kind, and its employees at the end.
  void ImprimirRodape(int company, int establishment) {
    // The key sorts by company and establishment first, and INT_MIN lies below any kind or
    // indicator, so this finds the establishment's first line, or the line of a later one when it
    // has none. The test after it tells these apart.
    const auto first = footer_.lower_bound({company, establishment, INT_MIN, INT_MIN});
    const bool any =
        first != footer_.end() && std::get<0>(first->first) == company && std::get<1>(first->first) == establishment;
    if (!any) return;
    // With insured movements alone the footer shows only the movements by kind, without the
    // employees at the start and end of the month.
    const bool headcounts = insurance_ != Insurance::kWith;
    if (const auto start = headcounts_.find({company, establishment, kStartOfMonth});
        headcounts && start != headcounts_.end()) {
      PrintFooterLine("Funcionários Início do Mês", FormatFloat("####0", Variant(start->second)));
    }
    // The lines of an establishment lie together in the map, so the loop may stop at the first
    // foreign key. They come out in ascending order of kind, and of indicator where kind 20 is
    // split.
    for (auto line = first;
         line != footer_.end() && std::get<0>(line->first) == company && std::get<1>(line->first) == establishment;
         ++line) {
      PrintFooterLine(line->second.caption,
                      line->second.count != 0 ? FormatFloat("####0", Variant(line->second.count)) : "");
    }
    if (const auto end = headcounts_.find({company, establishment, kEndOfMonth});
        headcounts && end != headcounts_.end()) {
      PrintFooterLine("Funcionários Fim do Mês", FormatFloat("####0", Variant(end->second)));
    }
  }

  void PrintFooterLine(const std::string& caption, const std::string& count) {
    SetValues("pDescrRodape", caption);
    SetValues("pTotRodape", count);
    RepPrintSection(kFooterLine);
  }

  // Under each page header, the column headings of the model and a rule.
  void DoAdd(int section) {
    // The two sections printed below pass through this hook as well; this test ends those calls
    // and keeps the method from calling itself without end.
    if (section != kPageHeader) return;
    RepPrintSection(model_ == Model::kSummary ? kSummaryHeadings : kListHeadings);
    RepPrintSection(kRule);
  }

  struct Lessons {
    double value = 0;
    double minutes = 0;
  };

  TDateTime first_day_, last_day_;
  int group_ = 0;
  Model model_ = Model::kSummary;
  PageBreak page_break_ = PageBreak::kCaption;
  int establishment_order_ = 0;
  int employee_order_ = 0;
  Insurance insurance_ = Insurance::kWithout;
  int responsible_ = 0;
  std::vector<Row> rows_;
  // Keyed by company, establishment and kStartOfMonth or kEndOfMonth.
  std::map<std::tuple<int, int, int>, int> headcounts_;
  std::map<FooterKey, FooterLine> footer_;
  // Keyed by company and contract, since a contract number is looked up together with its company
  // throughout.
  std::map<std::pair<int, int>, Lessons> teachers_;
};

}  // namespace

REGISTER_REPORT(TrptCagedSummary)
