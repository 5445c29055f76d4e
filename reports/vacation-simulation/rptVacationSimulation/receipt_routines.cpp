// Routines that the checks, the validation and the saving of a receipt share: its origin and author, the questions to
// the user, the union's stability rule, the end date and the rows of the dates to disregard.
#include <cmath>

#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr char kSimulationModule[] = "nPyxDMReciboFeriasSimulTUV";
constexpr int kCalculated = 1;
constexpr int kTyped = 2;
constexpr int kImported = 3;

// The questions of the posting checks, by kind; "Não" stops the post.
constexpr const char* kQuestions[] = {
    "Os dias de férias e de abono passam dos dias de direito que restam do período aquisitivo. Deseja continuar?",
    "O período aquisitivo ainda não terminou. Deseja continuar?",
    "As férias começam numa sexta-feira. Deseja continuar?",
    "As férias e o abono somam menos de 10 dias. Deseja continuar?",
};

constexpr int kImportPlan = 6;
constexpr char kImportPlanQuestion[] =
    "Existe programação de férias sem recibo para este período aquisitivo. Deseja importar os dados da programação?";

}  // namespace

bool TdmVacationReceipt::EhSimulacao() const { return Name() == kSimulationModule; }

bool TdmVacationReceipt::Interativo() const { return !ModoTeste() && !SemUsuario() && !EhExecutorJobs(); }

void TdmVacationReceipt::AjustarOrigemDado() {
  if (Campo("ORIGEMDADO").AsInteger() == kCalculated) return;
  nClientDataSet.SetField("ORIGEMDADO", SemUsuario() ? kImported : kTyped);
}

// A simulation shows what the receipt would be, so it never stops to ask. Kinds 0 to 3 answer whether to stop, kind 6
// whether to take a planned vacation over.
bool TdmVacationReceipt::QuestionarUsuario(int kind) const {
  if (SemUsuario() || EhExecutorJobs() || EhSimulacao()) return false;
  // The offer of a planned vacation: "Sim" takes it over.
  if (kind == kImportPlan) return nMessageDlg(kImportPlanQuestion, {"Sim", "Não"}) == 0;
  if (kind < 0 || kind >= static_cast<int>(std::size(kQuestions))) return false;
  return nMessageDlg(kQuestions[kind], {"Sim", "Não"}) == 1;
}

bool TdmVacationReceipt::ValidarSaldoDias() const {
  if (_FDiasSaldo < 0) {
    ShowMessage("Quantidade de dias de férias já gozadas maior que a quantidade de dias de direito");
    return false;
  }
  if (_FDiasSaldo != std::trunc(_FDiasSaldo)) {
    ShowMessage("Funcionário tem direito a " + FloatToStr(_FDiasSaldo) +
                " dias de férias, favor informar um número inteiro de dias" +
                " imediatamente superior aos dias de direito ou utilizar a rotina de férias coletivas.");
    return false;
  }
  return true;
}

void TdmVacationReceipt::ValidarAlteracaoParcelado() {
  if (!TemForm() || Campo("SEQRECIBOFERIAS").AsInteger() != 1) return;
  CarregarRecibosParcelados();
  if (TemRecibosParcelados()) {
    throw Exception("Atenção! \r\nRecibo de Férias com parcelamento, não é permitido alteração.");
  }
}

// A notice of termination is open while the contract's termination, noticed before the vacation, has not come.
bool TdmVacationReceipt::ConfirmarAvisoPrevio() const {
  if (EhExecutorJobs()) return true;
  const bool open_notice = PegarTemRegistro(
      "Rescisao",
      "CodigoEmpresa = :0 and CodigoFuncContr = :1 and Complementar = 1 and DataAvPrevio <= :2 and "
      "(DataResc is null or DataResc >= :2)",
      {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), Campo("DATAINICIALFERIAS").Value()});
  return !open_notice ||
         nMessageDlg("Empregado com Aviso Prévio Cadastrado\r\nDeseja realmente calcular férias?", {"Sim", "Não"}) != 1;
}

bool TdmVacationReceipt::ConfirmarRecalculo() const {
  return nMessageDlg("Recibo de férias já calculada, deseja executar o recalculo neste momento?", {"Sim", "Não"}) == 0;
}

void TdmVacationReceipt::ValidarDiasAcimaDireito(double left, double asked) {
  if (ModoTeste() || asked <= left) return;
  if (!PegarDireito("DireitoPyxDiasGozoSuperiorDiasDireito")) {
    throw EnField(
        Campo("DIASFERIAS"),
        "Você não possui direito da ação. Pois este recibo de férias tem dias de férias, superior aos dias de "
        "direito! Contate o administrador do sistema");
  }
  if (QuestionarUsuario(0)) AbortarRotina(Campo("DIASPREMIO"));
}

// The day that may not fall on a weekly rest or a holiday, nor in the two days before one, is the first of the rest:
// with the days sold taken first, the one after them.
void TdmVacationReceipt::ValidarInicioFerias() {
  const TDateTime start = Campo("DATAINICIALFERIAS").AsDateTime();
  const double sold = Campo("DIASABONO").AsFloat();
  const TDateTime rest_start = sold > 0 && Campo("DATAABONO").AsDateTime() == start ? start + sold : start;
  const std::string refusal = ValidarDataInicialFerias(
      Campo("CODIGOEMPRESA").AsInteger(), Campo("CODIGOFUNCCONTR").AsInteger(), rest_start, Name(), EhCloud());
  if (!refusal.empty()) throw EnField(Campo("DATAINICIALFERIAS"), refusal);
}

// The union grants no stability after a vacation in this payroll's conventions: every receipt starts from none.
void TdmVacationReceipt::CarregarEstabilidadeSindicato() {
  FDiasEstabil = 0;
  FCodigoEstabil = 0;
  FCodigoMotivo = 0;
}

void TdmVacationReceipt::AtualizarCadastrosRelacionados() {
  if (SemUsuario()) return;
  int company = Campo("CODIGOEMPRESA").AsInteger();
  if (company == 0) company = StrToIntDef(ExternalVar("gCodigoEmpresa"), 0);
  if (company == 0 || EhCloud()) return;
  for (const char* module : {"TnPyxDMAfastamento", "TnPyxDCAfastamento", "TnPyxDMPeriodoAquis", "TnPyxDCPeriodoAquis",
                             "TdmEmployeeStability", "TnPyxDCProgFerias"}) {
    AtualizarDM(module, "", company);
  }
}

void TdmVacationReceipt::AtualizarEventosAreaTrabalho() {
  if (ModoTeste()) return;
  AtualizarDM("TdmVacationEvents", "AreaTrabalho", Campo("CODIGOEMPRESA").AsInteger());
}

int TdmVacationReceipt::PegarSindicatoFuncionario(TDateTime day) const {
  return VarToIntDef(
      PegarValorCampo("FuncSindicato", "CodigoSind",
                      "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = (select max(S.DataInicial) from "
                      "FuncSindicato S where S.CodigoEmpresa = :0 and S.CodigoFuncContr = :1 and S.DataInicial <= :2)",
                      {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), day}),
      0);
}

// The dates to disregard are counted once: those that the module holds, or those that its caller counted for it.
void TdmVacationReceipt::AtualizarDataFinalFerias(int days) {
  const int disregarded = std::max(days, FTotDiasDesconsidera);
  const int span = static_cast<int>(std::nearbyint(Campo("DIASFERIAS").AsFloat())) +
                   static_cast<int>(std::trunc(Campo("DIASABONO").AsFloat())) + disregarded - 1;
  nClientDataSet.SetField("DATAFINALFERIAS", Campo("DATAINICIALFERIAS").AsDateTime() + span);
}
