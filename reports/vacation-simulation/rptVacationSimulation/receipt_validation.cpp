// The rules that refuse, or ask about, a receipt before it is saved.
#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"

namespace {

constexpr int kNormalReceipt = 1;
constexpr int kCollectiveReceipt = 2;
// This value also stands as a literal inside the SQL text of ValidarDado, where a static_assert
// ties the two together.
constexpr int kThirteenthAdvancePeriod = 23;
constexpr int kHighestGenerationForm = 3;

bool InJanuaryOrDecember(TDateTime day) { return MonthOf(day) == 1 || MonthOf(day) == 12; }

// The answer is the index of the button, counted from zero: Sim is 0 and Não is 1. Only Não counts
// as declining, and any other result lets the caller go on.
bool Declined(std::string_view question) { return nMessageDlg(question, {"Sim", "Não"}) == 1; }

}  // namespace

// Rules either throw, which stops the save, or ask and abort on a No. The method also writes: it
// clears the instalment fields of a receipt that has no instalments. Its order matters, because
// later rules rely on what earlier ones have refused or filled.
void TdmVacationReceipt::ValidarDado() {
  TnClientDataSet& rows = nClientDataSet;
  if (EhCloud()) {
    // The cloud refreshes the period's data before the early returns below, so this happens for
    // every sequence number and receipt type.
    AtualizarDadosPeriodoAquisitivo();
    if (!EhOrigemCalculo()) ValidarSaldoDias();
  }
  // Only the receipt with sequence 1 goes through the rules below. For the others the cloud still
  // runs its step before saving.
  if (Campo("SEQRECIBOFERIAS").AsInteger() != 1) {
    if (EhCloud()) ProcessarAntesGravar();
    return;
  }
  if (Campo("TIPORECIBO").AsInteger() == kCollectiveReceipt) return;
  TdmVacationReceiptBase::ValidarDado();
  const int company = Campo("CODIGOEMPRESA").AsInteger();
  const TDateTime start = Campo("DATAINICIALFERIAS").AsDateTime();
  // With no user at hand the automatic values are filled in here, ahead of the field checks
  // further down, and the right to write is checked explicitly.
  if (SemUsuario()) {
    ConfigurarAutoValor("");
    ValidarFilialForaSistema();
    ValidarAcaoUsuario(company, start);
  }
  if (!EhSimulacao()) ValidarLimiteAbono();
  ValidarCompetenciaInicial();
  ValidarAlteracaoParcelado();

  // The lambda always throws and ties the message to the field at fault, so each check below can
  // assume that the ones above it have passed.
  const auto refuse = [this](std::string_view field, const std::string& message) {
    throw EnField(Campo(field), message);
  };
  if (company < 1) refuse("CODIGOEMPRESA", "Código da Empresa inválido!");
  if (Campo("CODIGOFUNCCONTR").AsInteger() < 1) refuse("CODIGOFUNCCONTR", "Código de Contrato Inválido!");
  const bool instalments = Campo("DESCONTPARCELA").AsString() == "1";
  if (instalments && Campo("COMPETINICIAL").AsDateTime().IsZero()) refuse("COMPETINICIAL", "Competência Inválida!");
  // A competence left over from a time when instalments were switched on must not be saved.
  // ValidarCompetenciaInicial has already run, but it ignores receipts without instalments.
  if (!instalments) rows.SetField("COMPETINICIAL", Variant());
  // An empty last day counts as zero and is therefore refused here for any real start. An empty
  // start passes this comparison and is caught by its own check below.
  if (start > Campo("DATAFINALFERIAS").AsDateTime()) {
    refuse("DATAINICIALFERIAS", "Data Inicial das Férias não pode ser maior que Data Final das Férias!");
  }
  if (Campo("DATAINICIAL").AsDateTime().IsZero()) refuse("DATAINICIAL", "Data Inicial não pode ser vazia!");
  if (start.IsZero()) refuse("DATAINICIALFERIAS", "Data Inicial das Férias não pode ser vazia!");
  // An empty payment date is refused only where the field is enabled, since otherwise the user
  // could not fill it.
  if (Campo("DATAPGTO").AsDateTime().IsZero() && CampoHabilitado("DATAPGTO")) {
    refuse("DATAPGTO", "Data do Pagamento não pode ser vazia!");
  }
  const int generation = Campo("FORMAGERACAO").AsInteger();
  if (generation < 0 || generation > kHighestGenerationForm) {
    refuse("FORMAGERACAO", "Forma de Geração das Férias Inválida!");
  }
  if (instalments && Campo("NUMEROPARCELA").AsInteger() < 1) {
    refuse("NUMEROPARCELA", "Número de Parcelas deve ser maior que Zero!");
  }
  if (!instalments) rows.SetField("NUMEROPARCELA", 0);

  // The return date may differ by one day from the calculated one. If 1 June is calculated, 31 May
  // to 2 June are accepted. Receipts written without a user skip this check.
  if (!SemUsuario()) {
    const TDateTime back = PegarDataRetornoFerias(company, Campo("CODIGOFUNCCONTR").AsInteger(), start,
                                                  Campo("DATAFINALFERIAS").AsDateTime(),
                                                  Campo("DATAABONO").AsDateTime(), Campo("DIASABONO").AsFloat());
    if (!DateInRange(Campo("DATARETORNOFERIAS").AsDateTime(), back - 1, back + 1)) {
      refuse("DATARETORNOFERIAS", "A data de retorno das férias deve ficar entre os dias " + DateToStr(back - 1) +
                                      " e " + DateToStr(back + 1));
    }
  }
  // This looks for earlier calculations of type 23 from 1 January of the vacation's year up to its
  // start: for a start on 10/07/2021, from 01/01/2021 to 10/07/2021. One is enough to refuse the
  // advance.
  if (Campo("PAGAADTO13").AsString() == "1") {
    const int earlier = PegarQtdRegistro(
        "FUNCPERCALCULO FPC JOIN PERIODOCALCULO PC ON PC. CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
        "FPC.CODIGOPERCALCULO",
        "FPC.CODIGOEMPRESA = :CodigoEmpresa AND FPC.CODIGOFUNCCONTR = :CodigoFuncContr AND PC.CODIGOTIPOCALC = 23 AND "
        "PC.COMPET BETWEEN :pDataInicial and :pDataFinal",
        {company, Campo("CODIGOFUNCCONTR").Value(), StartOfTheYear(start), start});
    // Changing the constant stops the build here, as a reminder that the 23 in the query text
    // above has to change with it.
    static_assert(kThirteenthAdvancePeriod == 23);
    if (earlier > 0) {
      refuse("PAGAADTO13",
             "O 13º Salário já foi calculado, em período diferente do mês de dezembro. Não é possível calcular "
             "adiantamento.");
    }
  }
  // The question stands last in the condition, so it appears only when everything before it holds.
  // It is asked only in the cloud or with a form.
  if ((EhCloud() || TemForm()) && InJanuaryOrDecember(start) && Campo("PAGAADTO13").AsString() == "1" &&
      Declined("Nos meses de Dezembro e Janeiro, o campo 'Paga Adiantamento de 13º' deveria estar preenchido com "
               "NÃO. Continuar?")) {
    AbortarRotina(Campo("PAGAADTO13"));
  }
  // The dates are the same as in EhInicioPeriodoEspecial and have to change together with them. A
  // start on 01/09/2021 with PAGAUMTERCO at "0" brings up the question, while one on 01/06/2021
  // does not.
  if (!SemUsuario() && (EhCloud() || TemForm()) && Campo("PAGAUMTERCO").AsString() == "0" &&
      !DateInRange(start, EncodeDate(2021, 4, 27), EncodeDate(2021, 8, 24)) &&
      Declined("O período para pagamento do adicional de 1/3 de férias\r\nem separado da MPV 1.046/2021 é de "
               "27/04/2021 a 24/08/2021.Deseja realmente continuar?")) {
    AbortarRotina(Campo("PAGAUMTERCO"));
  }
  // A simulated receipt skips these three checks, so it can be shown even where a real one would
  // be refused for its periods or for a leave.
  if (!EhSimulacao()) {
    ValidarPeriodosApuracaoAbertos(company, start, Campo("DATAPGTO").AsDateTime());
    ValidarAfastamentoExistente();
    if (!ConfirmarAvisoPrevio()) AbortarRotina();
  }
  // The cloud's step before saving comes last, once no rule has refused the receipt.
  if (EhCloud()) ProcessarAntesGravar();
}

// The competence is compared with the first day of the vacation's month. For a start on 15/07,
// 01/07 passes and 01/06 is refused. An empty competence passes here, because ValidarDado refuses
// it separately when there are instalments.
void TdmVacationReceipt::ValidarCompetenciaInicial() {
  const TDateTime first = Campo("COMPETINICIAL").AsDateTime();
  if (!first.IsZero() && first < StartOfTheMonth(Campo("DATAINICIALFERIAS").AsDateTime()) &&
      Campo("TIPORECIBO").AsInteger() == kNormalReceipt && Campo("DESCONTPARCELA").AsString() == "1") {
    throw EnField(Campo("COMPETINICIAL"),
                  "A competência inicial deve ser no mesmo mês do início das férias ou após o mesmo.");
  }
}

void TdmVacationReceipt::ValidarLimiteAbono() {
  // Without a cloud session or a form, or inside a job, there is nobody to answer, so the limit is
  // not asked about.
  if (!(EhCloud() || TemForm()) || EhExecutorJobs()) return;
  // Days already paid count towards the third. With 30 days of right the limit is 10: 5 paid and 5
  // requested pass, 5 paid and 6 requested bring up the question. The divisor 3.0 keeps the
  // fraction, so 20 days give about 6.67.
  if (_FDiasAbonoJaPagos + Campo("DIASABONO").AsFloat() > FDiasDireitoTotal / 3.0 &&
      Declined("De acordo com o Art. 143 Capítulo IV da CLT, a quantidade de dias de abono pecuniário informado \r\né "
               "superior ao permitido pela legislação trabalhista.\r\n\r\n Deseja continuar?")) {
    AbortarRotina(Campo("DIASABONO"));
  }
}

// The sold days are worked days, so they are cut from the range before it is compared with leaves.
void TdmVacationReceipt::ValidarAfastamentoExistente() {
  if (SemUsuario()) return;
  TDateTime first = Campo("DATAINICIALFERIAS").AsDateTime();
  TDateTime last = Campo("DATAFINALFERIAS").AsDateTime();
  const TDateTime allowance = Campo("DATAABONO").AsDateTime();
  const double sold = Campo("DIASABONO").AsFloat();
  // Take 1 to 30 June with 10 days sold. An allowance starting on 1 June moves the first day to 11
  // June, and one starting on 21 June moves the last day to 20 June. An empty allowance date
  // changes neither end.
  if (!allowance.IsZero() && allowance == first) {
    first += sold;
  } else if (allowance > first) {
    last -= sold;
  }
  CarregarSQL(cAfastamento, "Afastamento23",
              {Campo("CODIGOEMPRESA").Value(), Campo("CODIGOFUNCCONTR").Value(), first, last});
  if (!cAfastamento.IsEmpty()) {
    throw EnField(Campo("DATAINICIALFERIAS"),
                  "ATENÇÃO!\r\nRecibo de férias está dentro de um período de afastamento já existente! \r\nVerifique o "
                  "cadastro de afastamentos desse trabalhador através do Menu: \r\n\"Funcionários \\ Afastamentos \\ "
                  "Cadastro - Afastamento\" e informe o fim do afastamento se necessário. ");
  }
}

void TdmVacationReceipt::ValidarFilialForaSistema() {
  // No branch of this payroll keeps its payroll elsewhere, so none is refused.
}

// The user's right to write vacation receipts, which an import checks as a screen would.
void TdmVacationReceipt::ValidarAcaoUsuario(int company, TDateTime start) const {
  if (!PegarDireito("ReciboFerias")) {
    throw Exception(Format("O usuário não tem direito de gravar recibos de férias da empresa %d em %s.", company,
                           FormatDateTime("mm/yyyy", start).c_str()));
  }
}
