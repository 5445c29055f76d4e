// Shows what a vacation receipt would be: for each chosen employee and accrual period it appends the receipt in the
// receipt module, which checks and saves it, calculates it, prints it as the graphic receipt with the simulation mark,
// and takes all of it back.
#include <memory>

#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "host/payrollcalclib/payroll_calculation.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

// The parameter screen has this many fields, pDataDescon1 to pDataDescon4, and every loop over
// them uses this bound.
constexpr int kDatesToDisregard = 4;
constexpr int kAllowanceFirst = 0;
constexpr int kAllowanceLast = 1;
constexpr int kJanuary = 1;
constexpr int kDecember = 12;
constexpr int kSimulatedVacation = 3;  // the calculation's kind of simulation

// The print options of the graphic receipt, as the simulation always gives them.
constexpr std::pair<const char*, const char*> kReceiptOptions[] = {
    {"pSimulacao", "1"},         {"pImprimeAbono", "1"}, {"pTipoSalarioBase", "1"}, {"pQuantCopia", "1"},
    {"pProfessor", "2"},         {"pPlanoSaude", "4"},   {"pPensaoJudicial", "1"},  {"pImpLocalData", "1"},
    {"pExibirDataRetorno", "1"}, {"pHoraDia", "1"},      {"pDadosBancarios", "1"},
};

// One run reads the parameters once and then, for each row, saves a receipt, calculates it and
// prints it. The date members are shared state: CalcularDataFinalFerias rewrites several of them,
// so the methods that read them rely on it having run before. DoParamExit works separately, on the
// parameter screen.
class TrptVacationSimulation final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;
  void DoParamExit(TkevParamItem& item) override;

 private:
  void NomearPeriodosQueFaltam();
  void LerParametros();
  void PreencherReciboFerias();
  TDateTime CalcularDataFinalFerias();
  void AjustarDataInicioAbono();
  void PreencherDiasDobro();
  bool CalcularFerias();
  void ImprimirReciboFerias();
  void Liberar();

  bool PodeSugerirDatas() const;
  void SugerirDatasDesconsiderar() const;
  int PegarCodigoSindicato() const;
  bool DatasDesconsiderarVazias() const;
  TnFraControle& Editor(std::string_view name) const { return Params().Editor(name); }

  // Both modules are created at the first row that needs them, serve the remaining rows as well,
  // and are released by Liberar.
  TCreated<TnDMReport> FDMRepReciboFerias;
  TCreated<TdmVacationReceipt> FDMReciboFerias;
  // CalcularDataFinalFerias refills this list, and PreencherDiasDobro passes it on to the
  // calculation of double days.
  std::vector<TDateTime> FDatasDesconsiderar;
  std::unique_ptr<TnClientDataSet> FFraGrid;  // the grid of dates to disregard, handed to the receipt module
  TDateTime FDataPgto;
  TDateTime FDataDescon[kDatesToDisregard];
  // This is the first day of the whole absence, allowance included. FDataInicioFerias is the first
  // day of rest, which is later when the allowance comes first.
  TDateTime FDataInicialFerias;
  TDateTime FDataInicioAbono;
  TDateTime FDataInicioFerias;
  int FDiasPremio = 0;
  int FDiasFerias = 0;
  int FDiasAbono = 0;
  int FDiasDesconsiderar = 0;
  bool FAbonoInicio = false;
  std::string FDescTaxaSind;
  std::string FPagaAdto13;
  std::string FDescAdto;
};

void TrptVacationSimulation::LerParametros() {
  FDataInicialFerias = Param("pDataInicialFerias").GetAsDate();
  FDiasFerias = Param("pDiasFerias").GetAsInteger();
  FDiasAbono = Param("pDiasABono").GetAsInteger();
  FAbonoInicio = RepParam("pAbonoInicio") == "1";
  FPagaAdto13 = RepParam("pPagaAdto13");
  FDescTaxaSind = RepParam("pDescTaxaSind");
  const int month = MonthOf(FDataInicialFerias);
  // In these two months the advance is switched off whatever was chosen, which also keeps
  // ValidarDado from asking its question about it.
  if (month == kJanuary || month == kDecember) FPagaAdto13 = "0";
  FDescAdto = RepParam("pDescAdto");
  FDataPgto = Param("pDataPgto").GetAsDate();
  FDiasPremio = Param("pDiasPremio").GetAsInteger();
  for (int i = 0; i < kDatesToDisregard; ++i) {
    // The date is reset first, so a parameter left empty does not keep the date of an earlier run.
    FDataDescon[i] = {};
    TkevParamItem& date = Param("pDataDescon" + std::to_string(i + 1));
    if (!date.IsNull()) FDataDescon[i] = date.GetAsDate();
  }
  // With a start on 1 July and 10 days sold first, the days of rest begin on 11 July. Otherwise
  // both dates are the same.
  FDataInicioFerias = FAbonoInicio ? FDataInicialFerias + FDiasAbono : FDataInicialFerias;
}

// The vacation's last day, with the dates to disregard as they stand in the grid.
TDateTime TrptVacationSimulation::CalcularDataFinalFerias() {
  // The grid is created once and afterwards only emptied, because the receipt module keeps a plain
  // pointer to it. Creating a new grid on each call would leave that pointer dangling.
  if (!FFraGrid) {
    FFraGrid = std::make_unique<TnClientDataSet>();
    FFraGrid->CreateDataSet({{"Data", FieldType::Date}});
    FFraGrid->DefinirCampo("Data").Atributo("Dicionario", "dicdata");
  }
  TnClientDataSet& grid = *FFraGrid;
  // This method runs several times for each receipt, so without emptying the grid the same dates
  // would pile up and be counted again.
  grid.EmptyDataSet();
  for (const TDateTime date : FDataDescon) {
    if (date.IsZero()) continue;
    grid.Append();
    grid.SetField("Data", date);
    grid.Post();
  }
  FDatasDesconsiderar.clear();
  for (auto& row : grid.Rows().Rows()) {
    const TDateTime date = row["DATA"].AsDateTime();
    // For 20 days from 1 July without an allowance at the start, the range is 1 to 21 July. With
    // 10 days sold first its end moves to 31 July. A date outside throws and ends the run.
    if (!DateInRange(date, FDataInicialFerias, FDataInicioFerias + FDiasFerias)) {
      throw Exception("Data a Desconsiderar " + row["DATA"].Text() + " fora do Período de Férias!");
    }
    FDatasDesconsiderar.push_back(date);
  }
  // The count must be set before the next call, which uses it to place an allowance at the end.
  FDiasDesconsiderar = PegarDiasDesconsiderar(FDatasDesconsiderar);
  AjustarDataInicioAbono();
  // The first day counts itself, hence the minus one. From 1 July, 20 days of vacation, 10 sold
  // and 1 disregarded give 1 July plus 30, which is 31 July.
  return FDataInicialFerias + (FDiasFerias + FDiasAbono + FDiasDesconsiderar - 1);
}

// An allowance at the end begins after the vacation and the disregarded days: from 1 July with 20
// days and 1 disregarded, on 22 July. Without sold days the date is zero, which the receipt stores
// as null.
void TrptVacationSimulation::AjustarDataInicioAbono() {
  if (FDiasAbono <= 0) {
    FDataInicioAbono = {};
  } else if (FAbonoInicio) {
    FDataInicioAbono = FDataInicialFerias;
  } else {
    FDataInicioAbono = FDataInicialFerias + (FDiasFerias + FDiasDesconsiderar);
  }
}

// The module is opened once, and each call appends one row to it. The employee and period come
// from the current row of the report's dataset, the rest from the parameters. The order of the
// assignments matters, as some values exist only after CalcularDataFinalFerias has run.
void TrptVacationSimulation::PreencherReciboFerias() {
  if (!FDMReciboFerias) {
    FDMReciboFerias = CriarDM<TdmVacationReceipt>("TdmVacationReceipt", kSimulationInstance);
    FDMReciboFerias->nClientDataSet.Open();
  }
  TdmVacationReceipt& module = *FDMReciboFerias;
  TnClientDataSet& receipt = module.nClientDataSet;
  // The module holds no grid while the new row is being filled, since the grid is emptied and
  // rebuilt during that time. It gets the grid back before the post.
  module.FDiasDescon = nullptr;
  receipt.Append();
  const int company = Column("CodigoEmpresa").AsInteger();
  const int contract = Column("CodigoFuncContr").AsInteger();
  // A zero date means that none was given. It is written as null so that it is not stored as a
  // real day.
  const auto date_or_null = [](TDateTime date) { return date.IsZero() ? Variant() : Variant(date); };
  receipt.SetField("CodigoEmpresa", company);
  receipt.SetField("CodigoFuncContr", contract);
  receipt.SetField("DataInicial", Column("DataInicial").Value());
  receipt.SetField("DataInicialFerias", FDataInicialFerias);
  // This call also sets FDataInicioAbono and FDiasDesconsiderar, which are read further down, so
  // it has to stay above DataAbono, DataRetornoFerias and FTotDiasDesconsidera.
  receipt.SetField("DataFinalFerias", CalcularDataFinalFerias());
  // Sequence 1 sends the receipt through the full set of rules in ValidarDado, and CalcularFerias
  // asks for the same number.
  receipt.SetField("SeqReciboFerias", 1);
  receipt.SetField("DataPgto", date_or_null(FDataPgto));
  receipt.SetField("DiasFerias", FDiasFerias);
  receipt.SetField("DiasAbono", FDiasAbono);
  receipt.SetField("PagaAdto13", FPagaAdto13);
  receipt.SetField("DescAdto", FDescAdto);
  receipt.SetField("DiasPremio", FDiasPremio);
  receipt.SetField("DataAbono", date_or_null(FDataInicioAbono));
  // ValidarDado works out the return date with the same function, so both must be given the same
  // dates and sold days.
  receipt.SetField("DataRetornoFerias", date_or_null(PegarDataRetornoFerias(company, contract, FDataInicialFerias,
                                                                            receipt["DataFinalFerias"].AsDateTime(),
                                                                            FDataInicioAbono, FDiasAbono)));
  receipt.SetField("DESCTAXASIND", FDescTaxaSind);
  receipt.SetField("CONCESSAOABONO", PegarConcessaodoAbono(FDiasAbono));
  module.FDiasDescon = FFraGrid.get();
  module.FTotDiasDesconsidera = FDiasDesconsiderar;
  // This writes to the row still being inserted, so it has to come before the post.
  PreencherDiasDobro();
  receipt.Post();
  // A receipt that did not save must not be calculated and printed as if it had.
  if (receipt.ApplyUpdates(0) > 0) throw Exception(receipt.UltimoErroApply());
}

// The double days are worked out from the same figures as the receipt and written into the row
// that PreencherReciboFerias has open.
void TrptVacationSimulation::PreencherDiasDobro() {
  TnCalculoDobroFerias doubled;
  doubled.CodigoEmpresa = Column("CodigoEmpresa").AsString();
  doubled.CodigoFuncContr = Column("CodigoFuncContr").AsString();
  doubled.DataInicial = Column("DataInicial").AsDateTime();
  // Calling this again rebuilds the list of dates and the allowance date, so it comes before the
  // lines that copy them.
  doubled.DataFinalFerias = CalcularDataFinalFerias();
  doubled.DataInicialFerias = FDataInicialFerias;
  doubled.DiasFerias = FDiasFerias;
  doubled.DiasAbono = FDiasAbono;
  doubled.DataAbono = FDataInicioAbono;
  doubled.DatasDesconsiderar = FDatasDesconsiderar;
  doubled.CalcularDiasDobroFeriasAbono();
  TnClientDataSet& receipt = FDMReciboFerias->nClientDataSet;
  receipt.SetField("DiasDobroFerias", doubled.DiasDobroFerias());
  receipt.SetField("DiasDobroAbono", doubled.DiasDobroAbono());
}

// A calculation that fails is told to the user, naming the employee and what is missing, and answers false: it
// stored nothing, so its receipt would print without lines and zero totals, as if nothing were due.
bool TrptVacationSimulation::CalcularFerias() {
  TCalculoFolha calculation;
  calculation.SetTipoCalculo(kCalculoFerias);
  calculation.SetOpcao(1, true);
  // The competence is the first day of the month in which the vacation starts: for a start on
  // 15/07 it is 01/07.
  calculation.SetCompetencia(StartOfTheMonth(FDataInicialFerias));
  calculation.SetDataInicial(FDataInicialFerias);
  calculation.SetDataFinal(CalcularDataFinalFerias());
  calculation.SetDataPgto(FDataPgto);
  calculation.SetEmpresas(Column("CodigoEmpresa").AsString());
  calculation.SetFuncionarios(Column("CodigoFuncContr").AsString());
  calculation.SetOpcao(2, true);
  calculation.SetDataPgtoDireito(FDataPgto);
  calculation.SetDescricao("Simulação de Férias");
  calculation.SetOpcao(3, false);
  calculation.SetOpcao(4, true);
  calculation.SetOpcao(5, true);
  calculation.SetTipoSimulacao(kSimulatedVacation);
  calculation.SetSeqReciboFerias(1);
  calculation.SetOpcao(6, true);
  bool calculated = true;
  // An EAbort passes through and ends the whole run. It is caught ahead of the general handler,
  // which would otherwise turn it into a message and go on. Any other error costs only this
  // receipt its print, and the remaining rows still run.
  try {
    calculation.ExecutarCalculo();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& error) {
    nMessageDlg(std::string("Erro decorrente da simulação de férias. ") + error.what(), {"Ok"});
    calculated = false;
  }
  // The calculation's notices are listed after a failure too, but not when running on the web or
  // over HTTP.
  if (!EhWebOrHttp()) calculation.Avisos().Listar();
  return calculated;
}

void TrptVacationSimulation::ImprimirReciboFerias() {
  if (!FDMRepReciboFerias) FDMRepReciboFerias = CriarDM<TnDMReport>("rrVacationReceiptGraphic", kSimulationInstance);
  TkevPrismParam& options = FDMRepReciboFerias->Params();
  options.SetValues("pCodigoEmpresa", Column("CodigoEmpresa").AsString());
  options.SetValues("pCodigoFuncContr", Column("CodigoFuncContr").AsString());
  options.SetValues("pDataInicialFerias", DateToStr(FDataInicialFerias));
  // The end date is the first day as well, because the report selects receipts by the day on which
  // they start, as in PegarParamRelatorios.
  options.SetValues("pDataFinalFerias", DateToStr(FDataInicialFerias));
  for (const auto& [name, value] : kReceiptOptions) options.SetValues(name, value);
  RepInterno(*FDMRepReciboFerias);
}

void TrptVacationSimulation::Liberar() {
  // The receipt module goes first because it may still point to FFraGrid, which is released last.
  FDMReciboFerias.reset();
  // Open screens of receipts, accrual periods and plans drop what the run showed them. This runs as the print ends,
  // also on a failure, so a screen that cannot read its rows again is a warning, not a second error.
  try {
    AtualizarDM("TnPyxDCReciboFerias");
    AtualizarDM("TnPyxDCPeriodoAquis");
    AtualizarDM("TnPyxDCProgFerias", "X");
  } catch (const std::exception& error) {
    MsgMensagem(TMsgKind::kWarning, error.what());
  }
  FDMRepReciboFerias.reset();
  FFraGrid.reset();
}

// When no chosen contract has the accrual period of the vacation, each of them is named with what it lacks: the period
// asked for, an open period, or one that has ended by the vacation's start.
void TrptVacationSimulation::NomearPeriodosQueFaltam() {
  const std::string start = RepParam("pDataInicialFerias");
  // Trimming makes a parameter of blanks count as no period asked for.
  const std::string asked = Trim(RepParam("pDataInicial"));
  TnAviso avisos;
  // The second dataset lists the chosen contracts with the end of their open period. The checks go
  // from the specific to the general: a period asked for by date, then no open period, then one
  // that ends too late for the requested start.
  for (auto& contract : DataSet(1).Rows()) {
    const std::string name = contract["NomeFunc"].AsString();
    std::string lacks;
    if (!asked.empty()) {
      lacks = name + " não tem período aquisitivo iniciado em " + asked + " (PeriodoAquis.DataInicial).";
    } else if (contract["FimPeriodoAberto"].IsNull()) {
      lacks = name +
              " não tem período aquisitivo aberto: cadastre-o em PeriodoAquis, com DataInicial, DataFinal e "
              "SitPeriodo 1.";
    } else {
      lacks = "As férias de " + name + " só podem começar depois de " + contract["FimPeriodoAberto"].AsString() +
              ", o fim do seu período aquisitivo aberto mais antigo, não em " + start + ".";
    }
    // Each notice carries its company and contract, and all of them are listed together after the
    // loop.
    avisos.AddAviso(lacks, contract["CodigoEmpresa"].AsInteger(), contract["CodigoFuncContr"].AsInteger());
  }
  avisos.Listar();
}

// Everything between the opening of the simulation transaction and the end of this method is taken
// back, so the receipts must be printed inside the loop, while their rows still exist.
void TrptVacationSimulation::ImprimirInterno() {
  if (DataSet().IsEmpty()) {
    NomearPeriodosQueFaltam();
    return;
  }
  LerParametros();
  FDataInicioAbono = {};
  const int total = DataSet().RecordCount();
  // Released after the rollback, whatever happened.
  struct Release {
    TrptVacationSimulation& report;
    // The setting is remembered when release is constructed, before the line below the struct
    // switches it off. Saving it later would restore the wrong value.
    bool controlled = ControleConexao();
    ~Release() {
      ControleConexao(controlled);
      report.Liberar();
    }
  } release{*this};
  ControleConexao(false);
  // Locals are destroyed in reverse order, so this one, declared after release, rolls back first.
  // Only then are the connection setting restored and the modules freed. Swapping the two
  // declarations would refresh the open screens while the simulated rows are still there.
  const TSimulationTransaction simulation;
  int done = 0;
  // The loop serves to move the dataset. The methods called here read the current row through
  // Column, which is why row itself is not used.
  for (auto& row : DataSet().Rows()) {
    (void)row;
    PreencherReciboFerias();
    if (CalcularFerias()) ImprimirReciboFerias();
    // A receipt whose calculation failed counts as done too, so the progress still reaches the
    // total.
    RepShowProgress(++done, total);
  }
}

// --- The parameter screen: the union's dates to disregard.

void TrptVacationSimulation::DoParamExit(TkevParamItem& item) {
  if ((item.Is("pDiasFerias") || item.Is("pAbonoInicio")) && PodeSugerirDatas()) SugerirDatasDesconsiderar();
}

// Either field is enough here, but SugerirDatasDesconsiderar goes on to require a positive number
// of days.
bool TrptVacationSimulation::PodeSugerirDatas() const {
  return StrToIntDef(Editor("pDiasFerias").GetAsString(), 0) > 0 ||
         StrToFloatDef(Editor("pAbonoInicio").GetAsString(), 0) > 0;
}

void TrptVacationSimulation::SugerirDatasDesconsiderar() const {
  const TDateTime start = StrToDateDef(Editor("pDataInicialFerias").GetAsString(), {});
  const int days = StrToIntDef(Editor("pDiasFerias").GetAsString(), 0);
  const int allowance = StrToIntDef(Editor("pDiasAbono").GetAsString(), 0);
  const int union_code = PegarCodigoSindicato();
  // One date already filled in is enough to stop the suggestion, so nothing the user typed is
  // overwritten.
  if (start.IsZero() || days <= 0 || union_code <= 0 || !DatasDesconsiderarVazias()) return;
  const int concession = Editor("pAbonoInicio").GetAsString() == "1" ? kAllowanceFirst : kAllowanceLast;
  const std::vector<TDateTime> dates = PegarDatasDesconsiderarSindicato(concession, union_code, start, days, allowance);
  // Dates beyond the fourth have no field and are left out. The fields count from 1, so the first
  // date goes to pDataDescon1.
  for (int i = 0; i < kDatesToDisregard && i < static_cast<int>(dates.size()); ++i) {
    Editor("pDataDescon" + std::to_string(i + 1)).SetAsDate(dates[i]);
  }
}

// Zero means that no union was found or that a parameter is still missing, and the caller then
// suggests nothing.
int TrptVacationSimulation::PegarCodigoSindicato() const {
  const TDateTime start = StrToDateDef(Editor("pDataInicialFerias").GetAsString(), {});
  const int company = StrToIntDef(Editor("pCodigoEmpresa").GetAsString(), 0);
  const int contract = StrToIntDef(Editor("pCodigoFuncContr").GetAsString(), 0);
  if (start.IsZero() || company <= 0 || contract <= 0) return 0;
  // The subquery picks the latest membership that began on or before the vacation's start. With
  // memberships from 01/01/2019 and 01/03/2021, a start on 01/02/2021 gives the union of 2019. The
  // values are passed in the order in which the parameters first appear.
  TDataSet found = ExecutarSQL(
      "Select FS.CodigoSind from FuncContrato FC join FuncSindicato FS on FS.CodigoEmpresa = FC.CodigoEmpresa and "
      "FS.CodigoFuncContr = FC.CodigoFuncContr and FS.DataInicial = (Select Max(FSa.DataInicial) from FuncSindicato "
      "FSa where FSa.CodigoEmpresa = FC.CodigoEmpresa and FSa.CodigoFuncContr = FC.CodigoFuncContr and "
      "FSa.DataInicial <= :DataInicial) where FC.CodigoEmpresa = :CodigoEmpresa and FC.CodigoFunCcontr = "
      ":CodigoFunCcontr ",
      {start, company, contract});
  return found.IsEmpty() ? 0 : found["CodigoSind"].AsInteger();
}

bool TrptVacationSimulation::DatasDesconsiderarVazias() const {
  for (int i = 1; i <= kDatesToDisregard; ++i) {
    // A field that holds only blanks counts as empty.
    if (!Trim(Editor("pDataDescon" + std::to_string(i)).GetAsString()).empty()) return false;
  }
  return true;
}

}  // namespace

REGISTER_REPORT(TrptVacationSimulation)
