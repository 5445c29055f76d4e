#include "host/host.h"
#include "reports/common/currency.h"
#include "reports/common/selection.h"

namespace {

constexpr int kDetailLine = 8;
constexpr int kLevelTotal = 9;
constexpr int kHeaderLine = 10;  // A level's header, and a lesson type's header and total.
constexpr int kEmployeeHeader = 11;
constexpr int kEmployeeTotal = 12;

// pQuebra and pQuebraPagina.
enum class Level { kNone = 0, kCompany = 1, kEstablishment = 2, kUnit = 3 };
// poStep_1
enum class Order { kCode = 0, kName = 1 };
// pProfessor
enum class Teachers { kNone = 0, kByTeacher = 1, kByLessonType = 2 };
// pDataCotacaoParam
constexpr int kRateOfVacationStart = 0;
constexpr int kRateOfPayment = 1;

// What a detail line shows: a vacation's net, a lesson type's share of it, or a teacher's share in a lesson type.
enum class Detail { kVacation = 0, kLessonType = 1, kTeacher = 2 };

constexpr int kEmployeeEntry = 3;  // FTotalQuebra: the employee's or the lesson type's running total.
constexpr const char* kLessonTypeTotalLabel = "Etiqueta13";
constexpr int kPaidBySalary = 1;  // FormaCalculo

constexpr const char* kTeacherSql =
    "SELECT CP.CODIGOEMPRESA,        CP.CODIGOFUNCCONTR,        CP.CODIGOPROFTIPOAULA,        CP.DATAINICIAL,        "
    "CP.DATAINICIALFERIAS,        CP.VALOREVENTO   FROM CALCULOPROF CP  WHERE CP.CODIGOEVENTO = 5020  %s ";
constexpr const char* kLessonTypeSql =
    "Select CODIGOEMPRESA, CODIGOPROFTIPOAULA, CODIGOTIPOAULANOT, INSALUBRE, DESCRPROFTIPOAULA From PROFTIPOAULA  %s ";
constexpr const char* kNetPaySql =
    "Select CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, ValorEvento From FeriasEvento where "
    "CodigoEvento = 5020";

// Lists the net pay of vacation receipts by company, establishment and unit.
class TrptVacationNetPay final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    FTotalRegistro = DataSet().RecordCount();
    LerParametros();
    CarregarTabelas();
    MontarQuebras();
    DataSet().First();
    switch (static_cast<Teachers>(FpProfessor)) {
      case Teachers::kNone: ImprimirListagem(); break;
      case Teachers::kByTeacher: ImprimirProfessores(); break;
      case Teachers::kByLessonType: ImprimirTiposAula(); break;
    }
  }

 private:
  // --- Set-up

  void LerParametros() {
    FpDataInicialFerias = Param("pDataInicialFerias").GetAsString();
    FpQuebra = static_cast<Level>(Param("pQuebra").GetAsInteger());
    FpQuebraPagina = static_cast<Level>(Param("pQuebraPagina").GetAsInteger());
    FpOrdenar = static_cast<Order>(Param("poStep_1").GetAsInteger());
    FpMoeda = StrToIntDef(RepParam("pCodigoMoeda"), 0);
    FpDiaConver = StrToIntDef(RepParam("pDataCotacaoParam"), 0);
    if (TkevParamItem* teachers = ParamUnCheck("pProfessor")) FpProfessor = teachers->GetAsInteger();
    FVencimento = ParamUnCheck("pDataVencimento");
  }

  void CarregarTabelas() {
    const std::string companies = SelectedCompanies(Params());
    FCurCotacao = ExecutarSQL("Select CodigoMoeda, DataCotacao, ValorCotacao From Cotacao");
    FCurCotacao.SetIndexFieldNames("CodigoMoeda;DataCotacao");
    FCurTipoAula = ExecutarSQL(
        Format(kLessonTypeSql,
               TemDados(" Where ", FilterInterval("CodigoEmpresa", companies, ValueKind::Number, Conjunction::None))));
    FCurTipoAula.SetIndexFieldNames("CodigoEmpresa;CodigoProfTipoAula");
    // The vacation as calculated, which the receipt's net is; the shares of its instalments are its later receipts.
    std::string teacher_condition = " and CP.SeqReciboFerias = 1 " + FilterInterval("CodigoEmpresa", companies);
    if (!IsBlank(FpDataInicialFerias)) {
      teacher_condition +=
          " And DataInicialFerias >= " + ValorParaSQL(Trim(FpDataInicialFerias), ValueKind::Date) + " ";
    }
    FCurCalculoProf = ExecutarSQL(Format(kTeacherSql, teacher_condition));
    if (FpProfessor == static_cast<int>(Teachers::kByTeacher)) {
      FCurCalculoProf.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicialFerias");
    } else if (FpProfessor == static_cast<int>(Teachers::kByLessonType)) {
      FCurCalculoProf.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicialFerias;CodigoProfTipoAula");
    }
    FCurCalculoProf.First();
    FCurFeriasEvento = ExecutarSQL(std::string(kNetPaySql) + FilterInterval("CodigoEmpresa", companies));
    FCurFeriasEvento.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicial;DataInicialFerias");
  }

  void MontarQuebras() {
    TDataSet& rows = DataSet();
    Quebra.OnCabecalhoQuebra = [this](const std::string& text) { ImprimirCabecalhoQuebra(text); };
    Quebra.OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int) {
      ImprimirTotalQuebra(caption, ends_page, totals);
    };
    Quebra.AddTotalizador(rows.FindField("ValorEvento"));
    std::string index = "CodigoEmpresa";
    Quebra.AddQuebra("Total da Empresa: ", rows["CodigoEmpresa"],
                     [&rows] { return "Empresa: " + rows["NomeEmpresa"].AsString(); });
    if (FpQuebra >= Level::kEstablishment) {
      index += ";CodigoEstab";
      Quebra.AddQuebra("Total da Filial: ", rows["CodigoEstab"], [&rows] {
        return "Filial: " + IntToStr(rows["CodigoEstab"].AsInteger()) + " - " + rows["NomeEstab"].AsString();
      });
    }
    if (FpQuebra >= Level::kUnit) {
      index += ";ClassiForgan";
      // A workplace without a unit has no header, only the total of its group.
      Quebra.AddQuebra("   Total do Organograma: ", rows["ClassiForgan"], [&rows] {
        if (IsBlank(rows["ClassiForgan"].AsString())) return std::string();
        return "   Organograma: " + rows["ClassiForgan"].AsString() + " - " + rows["DescrOrgan"].AsString();
      });
    }
    // By name, accents and case aside, as the alphabet has it.
    index += FpOrdenar == Order::kCode ? ";CodigoFuncContr;DataInicialFerias" : ";NomeOrdem;DataInicialFerias";
    rows.SetIndexFieldNames(index);
    switch (FpQuebraPagina) {
      case Level::kNone:
      case Level::kCompany: Quebra.SetFieldQuebraPagina(rows["CodigoEmpresa"]); break;
      case Level::kEstablishment: Quebra.SetFieldQuebraPagina(rows["CodigoEstab"]); break;
      case Level::kUnit: Quebra.SetFieldQuebraPagina(rows["ClassiForgan"]); break;
    }
  }

  // --- Amounts

  // What one unit of the chosen currency cost on the row's vacation start or payment date; 1 in reais.
  double PegarCotacao() {
    if (FpMoeda == 0) return 1;
    const TDateTime date = FpDiaConver == kRateOfVacationStart ? Column("DataInicialFerias").AsDateTime()
                           : FpDiaConver == kRateOfPayment     ? Column("DataPgto").AsDateTime()
                                                               : TDateTime();
    FCurCotacao.SetRange({FpMoeda, date});
    const double rate = FCurCotacao.IsEmpty() ? 0 : FCurCotacao["ValorCotacao"].AsFloat();
    FCurCotacao.CancelRange();
    // A rate of zero is no rate at all.
    if (rate == 0) throw EMissingRate(date);
    return rate;
  }

  // The row's stored net pay: its column, or its event 5020.
  double NetPayOfRow() {
    if (const TField net = DataSet().FindField("ValorEvento")) return net.AsFloat();
    FCurFeriasEvento.SetRange(
        {Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("DataInicial"), Column("DataInicialFerias")});
    const double net = FCurFeriasEvento.IsEmpty() ? 0 : FCurFeriasEvento["ValorEvento"].AsFloat();
    FCurFeriasEvento.CancelRange();
    return net;
  }

  // Prints a detail line and answers its amount in the chosen currency, which every total adds.
  double ImprimirDetalhe(Detail detail) {
    double amount = 0;
    switch (detail) {
      case Detail::kVacation:
        SetValues("R0", IntToStr(Column("CodigoFuncContr").AsInteger()));
        SetValues("R1", Column("NomeFunc").AsString());
        amount = NetPayOfRow();
        break;
      case Detail::kLessonType:
        SetValues("R0", IntToStr(FCurTipoAula["CodigoProfTipoAula"].AsInteger()));
        SetValues("R1", FCurTipoAula["DescrProfTipoAula"].AsString());
        amount = FCurCalculoProf["ValorEvento"].AsFloat();
        break;
      case Detail::kTeacher:
        SetValues("R0", IntToStr(Column("CodigoFuncContr").AsInteger()));
        SetValues("R1", Column("NomeFunc").AsString());
        amount = FCurCalculoProf["ValorEvento"].AsFloat();
        break;
    }
    const double converted = RoundValor(amount / PegarCotacao(), 2);
    SetValues("pValor", FormatAmount(converted));
    RepPrintSection(kDetailLine);
    return converted;
  }

  void AddToTotals(double amount) {
    for (double& total : FTotalQuebra) total += amount;
  }

  // --- Levels

  void ImprimirCabecalhoQuebra(const std::string& text) {
    if (text.empty()) return;
    SetValues("pCabecalho", text);
    SetValues("pTValor", std::string());
    KeepTwo(kHeaderLine);
    RepPrintSection(kHeaderLine);
  }

  // A level's total, which adds the amounts as the lines show them.
  void ImprimirTotalQuebra(const std::string& caption, bool ends_page, const TnTotais& totals) {
    if (!EngineCanPrintSection(kLevelTotal)) {
      RepEndOfPage();
      Quebra.PrintCabecalho();
    }
    SetValues("R0", caption);
    LabelByName("EtqVencimento").SetEnabled(ends_page);
    SetValues("pTValor", FormatAmount(RoundValor(totals.empty() ? 0 : totals[0], 2)));
    RepPrintSection(kLevelTotal);
    if (ends_page && FpQuebraPagina != Level::kNone) RepEndOfPage();
  }

  // The own totals replace the engine's sums in the levels that close.
  void GravarTotaisQuebra() {
    for (int level = Quebra.TotalQuebras() - 1; level >= Quebra.NivelQuebra(); --level) {
      Quebra.GetQuebra(level).Totais.assign(1, FTotalQuebra[level]);
    }
  }

  void LimparTotaisQuebra() {
    if (!Quebra.Quebrou()) return;
    for (int level = Quebra.TotalQuebras() - 1; level >= Quebra.NivelQuebra(); --level) FTotalQuebra[level] = 0;
  }

  // Closes the levels that end with the block, on its last row.
  void CloseBlock() {
    GravarTotaisQuebra();
    Quebra.FinalizarBloco();
    LimparTotaisQuebra();
    if (FVencimento && Quebra.QuebrarPagina()) FVencimento->SetAsDate(TDateTime());
  }

  // pDataVencimento keeps the earliest payment date since the last page break; a vacation without one leaves it.
  void TrackPaymentDate() {
    if (!FVencimento) return;
    const TField payment = Column("DataPgto");
    if (payment.IsNull()) return;
    const TDateTime earliest = FVencimento->GetAsDate();
    if (earliest == TDateTime() || earliest > payment.AsDateTime()) FVencimento->SetAsDate(payment.AsDateTime());
  }

  void ReportProgress() { RepShowProgress(FRegistro, FTotalRegistro); }

  void KeepTwo(int section) const {
    if (!EngineCanPrintSection({TSectionTimes{section, 2}})) SetCSLIsPageEnd(true);
  }

  // --- The plain listing

  void ImprimirListagem() {
    if (FVencimento) FVencimento->SetAsDate(TDateTime());
    TDataSet& rows = DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
      TrackPaymentDate();
      Quebra.IniciarBloco();
      AddToTotals(ImprimirDetalhe(Detail::kVacation));
      if (Quebra.VaiQuebrar()) CloseBlock();
      ++FRegistro;
      ReportProgress();
    }
  }

  // --- The teacher listings: each block of rows that closes a group is read in several passes.

  // Walks the block that starts on the current row, once, and answers its last row.
  template <class EachRow>
  int FirstPass(EachRow each_row) {
    TDataSet& rows = DataSet();
    for (;; rows.Next()) {
      TrackPaymentDate();
      Quebra.IniciarBloco();
      each_row();
      if (Quebra.VaiQuebrar() || rows.IsLastRow()) return rows.RecNo();
    }
  }

  template <class EachRow>
  void Pass(int first, int last, EachRow each_row) {
    for (int row = first; row <= last; ++row) {
      DataSet().SetRecNo(row);
      each_row();
    }
  }

  template <class Passes>
  void WalkBlocks(Passes passes) {
    TDataSet& rows = DataSet();
    FTotalRegistro += FCurCalculoProf.RecordCount();
    if (FVencimento) FVencimento->SetAsDate(TDateTime());
    for (rows.First(); !rows.Eof(); rows.Next()) {
      FTotalizarTipoAula = false;
      FTotalizarSemTipoAula = false;
      passes();
      CloseBlock();
      ReportProgress();
    }
  }

  bool TemCalculoProf() {
    return FCurCalculoProf.FindKey({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("DataInicialFerias")});
  }
  bool TemCalculoProf(int lesson_type) {
    return FCurCalculoProf.FindKey(
        {Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("DataInicialFerias"), lesson_type});
  }

  void ImprimirFuncionario() {
    SetValues("R0", IntToStr(Column("CodigoFuncContr").AsInteger()));
    SetValues("R1", Column("NomeFunc").AsString());
    KeepTwo(kEmployeeHeader);
    RepPrintSection(kEmployeeHeader);
  }

  void ImprimirTotalFuncionario() {
    if (FTotalQuebra[kEmployeeEntry] > 0) {
      SetValues("pCabecalho", std::string("Total do Funcionário: "));
      SetValues("pTValor", FormatAmount(RoundValor(FTotalQuebra[kEmployeeEntry], 2)));
      KeepTwo(kEmployeeTotal);
      RepPrintSection(kEmployeeTotal);
    }
    FTotalQuebra[kEmployeeEntry] = 0;
  }

  void SetLabelsBold(std::initializer_list<const char*> labels, bool bold) {
    for (const char* label : labels) LabelByName(label).SetFontStyle({.bold = bold});
  }

  // Under each teacher, a line for each lesson type; a vacation without lesson types is a line of its own.
  void ImprimirProfessores() {
    const bool has_teacher_rows = !FCurCalculoProf.IsEmpty();
    WalkBlocks([&] {
      const int first = DataSet().RecNo();
      const int last = FirstPass([&] {
        if (TemCalculoProf()) return;
        SetLabelsBold({"Step_1.CodigoFuncContr", "Step_1.NomeFunc"}, true);
        AddToTotals(ImprimirDetalhe(Detail::kVacation));
        SetLabelsBold({"Step_1.CodigoFuncContr", "Step_1.NomeFunc"}, false);
        ++FRegistro;
        ImprimirTotalFuncionario();
      });
      if (has_teacher_rows) {
        Pass(first, last, [&] {
          FCurCalculoProf.SetRange({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("DataInicialFerias")});
          if (FCurCalculoProf.IsEmpty()) return FCurCalculoProf.CancelRange();
          for (; !FCurCalculoProf.Eof(); FCurCalculoProf.Next()) {
            const std::pair contract{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
            if (contract != FContrato) {
              ImprimirFuncionario();
              FContrato = contract;
            }
            FCurTipoAula.SetRange({FCurCalculoProf["CodigoEmpresa"], FCurCalculoProf["CodigoProfTipoAula"]});
            AddToTotals(ImprimirDetalhe(Detail::kLessonType));
            FCurTipoAula.CancelRange();
            ++FRegistro;
          }
          FCurCalculoProf.CancelRange();
          ImprimirTotalFuncionario();
        });
      }
      DataSet().SetRecNo(last);
    });
  }

  // --- By lesson type

  void ImprimirTotalTipoAula() {
    LabelByName(kLessonTypeTotalLabel).SetFontStyle({});
    SetValues("pCabecalho", std::string(FTotalizarTipoAula ? "Total do Tipo Aula: " : "Total sem Tipo Aula: "));
    SetValues("pTValor", FormatAmount(RoundValor(FTotalQuebra[kEmployeeEntry], 2)));
    KeepTwo(kHeaderLine);
    RepPrintSection(kHeaderLine);
    LabelByName(kLessonTypeTotalLabel).SetFontStyle({.bold = true});
  }

  void FecharTipoAula() {
    if (FTotalQuebra[kEmployeeEntry] > 0) ImprimirTotalTipoAula();
    FImprimirCabecalho = true;
    FTotalizarTipoAula = false;
    FTotalizarSemTipoAula = false;
    FTotalQuebra[kEmployeeEntry] = 0;
  }

  // The teacher's share in the lesson type on which the lesson types stand, under its header.
  void PrintLessonTypeLine() {
    if (FImprimirCabecalho) {
      ImprimirCabecalhoQuebra("Tipo Aula: " + IntToStr(FCurTipoAula["CodigoProfTipoAula"].AsInteger()) + " " +
                              FCurTipoAula["DescrProfTipoAula"].AsString());
      FImprimirCabecalho = false;
    }
    AddToTotals(ImprimirDetalhe(Detail::kTeacher));
    FTotalizarTipoAula = true;
    ++FRegistro;
  }

  bool InLessonType(int lesson_type) { return TemCalculoProf() && TemCalculoProf(lesson_type); }

  // A single vacation of a teacher paid by lesson lists all its lesson types under one total.
  bool LinhaUnicaProfessor() {
    TDataSet& rows = DataSet();
    return rows.RecordCount() == 1 && (Column("FormaCalculo").AsInteger() & 0xFF) != kPaidBySalary && TemCalculoProf();
  }

  // Under "Sem Tipo Aula" the vacations without lesson types, then under each lesson type its teachers.
  void ImprimirTiposAula() {
    const bool single = LinhaUnicaProfessor();
    WalkBlocks([&] {
      const int first = DataSet().RecNo();
      const int company = Column("CodigoEmpresa").AsInteger();
      TDataSet lesson_types = CloneCDS(FCurTipoAula);
      lesson_types.SetRange({company});
      int last = first;
      if (single) {
        last = FirstPass([] {});
        int remembered = -1;
        for (; !lesson_types.Eof(); lesson_types.Next()) {
          const int lesson_type = lesson_types["CodigoProfTipoAula"].AsInteger();
          if (lesson_type != remembered) FImprimirCabecalho = true;
          remembered = lesson_type;
          FCurTipoAula.FindKey({company, lesson_type});
          if (InLessonType(lesson_type)) PrintLessonTypeLine();
        }
        FecharTipoAula();
        return;
      }
      last = FirstPass([&] {
        if (TemCalculoProf()) return;
        if (FImprimirCabecalho) {
          ImprimirCabecalhoQuebra("Sem Tipo Aula");
          FImprimirCabecalho = false;
        }
        AddToTotals(ImprimirDetalhe(Detail::kVacation));
        FTotalizarSemTipoAula = true;
        ++FRegistro;
      });
      FecharTipoAula();
      for (; !lesson_types.Eof(); lesson_types.Next()) {
        const int lesson_type = lesson_types["CodigoProfTipoAula"].AsInteger();
        FCurTipoAula.FindKey({company, lesson_type});
        Pass(first, last, [&] {
          if (InLessonType(lesson_type)) PrintLessonTypeLine();
        });
        FecharTipoAula();
      }
      DataSet().SetRecNo(last);
    });
  }

  std::string FpDataInicialFerias;
  Level FpQuebra = Level::kCompany;
  Level FpQuebraPagina = Level::kCompany;
  Order FpOrdenar = Order::kCode;
  int FpMoeda = 0;
  int FpDiaConver = 0;
  int FpProfessor = 0;
  TkevParamItem* FVencimento = nullptr;

  // Running totals, in the chosen currency: company, establishment, unit, and the employee or lesson type.
  std::array<double, 4> FTotalQuebra{};
  std::int64_t FRegistro = 0;
  std::int64_t FTotalRegistro = 0;
  bool FImprimirCabecalho = true;
  bool FTotalizarTipoAula = false;
  bool FTotalizarSemTipoAula = false;
  std::pair<int, int> FContrato{0, 0};  // The teacher whose header printed last.

  TnQuebra Quebra;
  TDataSet FCurCotacao;
  TDataSet FCurTipoAula;
  TDataSet FCurCalculoProf;
  TDataSet FCurFeriasEvento;
};

}  // namespace

REGISTER_REPORT(TrptVacationNetPay)
