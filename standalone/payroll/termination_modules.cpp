// The data modules of a termination and of its typed event lines, as a termination's screen or a simulation records
// them. Each derives the values that follow from what was set: the termination date from the notice, the payment date
// and the days of salary balance from the termination date.
#include <algorithm>

#include "host/baselib/client_data_module.h"
#include "host/baselib/sql.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"

namespace {

// Rescisao.AvisoPrevio
constexpr int kNoNotice = 0;
constexpr int kNoticeWorked = 1;
constexpr int kNoticeWaived = 3;
constexpr int kNoticePartlyWorked = 4;
constexpr int kLastNoticeKind = 4;
// Rescisao.InicioContagem: the notice's days count from the day it is given; any other value, from the next.
constexpr int kFromNoticeDay = 1;
constexpr int kWorkedNoticeDays = 30;  // the days of a worked notice; those that years of service add are indemnified
// CausaRescisao.TipoCausa of the causes whose notice the employer owes: a dismissal without just cause (or an indirect
// one) and an agreement. No other cause indemnifies days of notice.
constexpr int kEmployerNoticeCauses[] = {1, 7};
constexpr double kDaysOfMonth = 30;

bool IsBlank(const TField& field) { return field.IsNull() || field.AsString().empty(); }

TDateTime DateOrZero(const Variant& value) { return value.IsNull() ? TDateTime() : DateOf(value.AsDateTime()); }

class TnPyxDMRescisao final : public TnDMClientDataSet {
 public:
  TnPyxDMRescisao() : TnDMClientDataSet("nPyxDMRescisao") {
    nClientDataSet.SetCommandText(
        "select t_t.* from Rescisao t_t order by t_t.CodigoEmpresa, t_t.CodigoFuncContr, t_t.Complementar");
    nClientDataSet.SetCaption("Rescisão");
    DefinirCampo("CODIGOEMPRESA").Titulo("Empresa").Obrigatorio();
    DefinirCampo("CODIGOFUNCCONTR").Titulo("Contrato").Obrigatorio();
    DefinirCampo("CODIGOCAUSA").Titulo("Causa da rescisão").Obrigatorio().Consulta("CausaRescisao", "CodigoCausa");
    DefinirCampo("DATARESC").Titulo("Data da rescisão").Obrigatorio();
    DefinirCampo("COMPLEMENTAR").Padrao(1);
    DefinirCampo("TIPORESCISAO").Padrao(1);
    DefinirCampo("AVISOPREVIO").Padrao(kNoNotice);
    DefinirCampo("INICIOCONTAGEM").Padrao(1);
  }

  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR"; }

  void ConfigurarCampo(std::string_view field) override {
    if (!nClientDataSet.Editing()) return;
    if (SameText(field, "AvisoPrevio") || SameText(field, "DataAvPrevio") || SameText(field, "DiasAvisoTrab") ||
        SameText(field, "InicioContagem")) {
      DerivarDataResc();
    } else if (SameText(field, "DataResc")) {
      DerivarPagamento();
    } else if (SameText(field, "CodigoCausa") || SameText(field, "DiasAvInden")) {
      DerivarDiasIndenizados();
    }
  }

  void ValidarDado() override {
    TnDMClientDataSet::ValidarDado();
    const int company = Campo("CodigoEmpresa").AsInteger();
    const int contract = Campo("CodigoFuncContr").AsInteger();
    TDataSet hire = ExecutarSQL(
        "select DataAdm, DataDem from FuncContrato where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato",
        {company, contract});
    if (hire.IsEmpty()) {
      throw EnField(Campo("CodigoFuncContr"), Format("O contrato %d da empresa %d não existe.", contract, company));
    }
    if (!IsBlank(Campo("CodigoCausa")) &&
        !PegarTemRegistro("CausaRescisao", "CodigoCausa = :pCausa", {Campo("CodigoCausa").AsInteger()})) {
      throw EnField(Campo("CodigoCausa"),
                    Format("A causa de rescisão %d não existe.", Campo("CodigoCausa").AsInteger()));
    }
    const int notice = Campo("AvisoPrevio").AsInteger();
    if (notice < kNoNotice || notice > kLastNoticeKind) {
      throw EnField(Campo("AvisoPrevio"), Format("O tipo de aviso prévio %d não existe: use de 0 a 4.", notice));
    }
    if (notice != kNoNotice && IsBlank(Campo("DataAvPrevio"))) {
      throw EnField(Campo("DataAvPrevio"), "Falta a data do aviso prévio.");
    }
    if (Campo("Complementar").AsInteger() < 1) {
      throw EnField(Campo("Complementar"), "O número do cálculo complementar começa em 1.");
    }
    const TDateTime termination = DateOrZero(Campo("DataResc").Value());
    const TDateTime admission = DateOrZero(hire["DataAdm"].Value());
    if (!termination.IsZero() && termination < admission) {
      throw EnField(Campo("DataResc"), "A data da rescisão, " + DateToStr(termination) + ", é anterior à admissão, " +
                                           DateToStr(admission) + ".");
    }
    const TDateTime notice_date = DateOrZero(Campo("DataAvPrevio").Value());
    if (!notice_date.IsZero() && !termination.IsZero() && notice_date > termination) {
      throw EnField(Campo("DataAvPrevio"), "A data do aviso prévio é posterior à da rescisão.");
    }
  }

 private:
  // The last day of the contract by the notice; worked notice runs from the day after it is given, or from that day
  // itself when InicioContagem is 1. A waived or partly worked notice leaves the date to whoever records the
  // termination.
  void DerivarDataResc() {
    const int notice = Campo("AvisoPrevio").AsInteger();
    if (notice == kNoticeWaived || notice == kNoticePartlyWorked || IsBlank(Campo("DataAvPrevio"))) return;
    TDateTime date = DateOf(Campo("DataAvPrevio").AsDateTime());
    if (notice == kNoticeWorked) {
      const int days = Campo("DiasAvisoTrab").AsInteger() > 0 ? Campo("DiasAvisoTrab").AsInteger() : kWorkedNoticeDays;
      const int first_day = Campo("InicioContagem").AsInteger() == kFromNoticeDay ? 0 : 1;
      date = date + first_day + days - 1;
    }
    nClientDataSet.SetField("DataResc", date);
    DerivarPagamento();
  }

  // Days of notice indemnified only where the cause's notice is the employer's: a resignation's, say, is the
  // employee's, whom the termination indemnifies for none.
  void DerivarDiasIndenizados() {
    if (IsBlank(Campo("CodigoCausa")) || IsBlank(Campo("DiasAvInden"))) return;
    const Variant kind =
        PegarValorCampo("CausaRescisao", "TipoCausa", "CodigoCausa = :pCausa", {Campo("CodigoCausa").AsInteger()});
    if (kind.IsNull()) return;
    if (std::ranges::find(kEmployerNoticeCauses, kind.AsInteger()) == std::end(kEmployerNoticeCauses)) {
      nClientDataSet.SetField("DiasAvInden", 0);
    }
  }

  // Payment within ten days at the establishment where the contract ends (VDataPgtoRescisao), and the days worked in
  // the month of the termination, a whole month being 30.
  void DerivarPagamento() {
    if (IsBlank(Campo("DataResc"))) return;
    const TDateTime termination = DateOf(Campo("DataResc").AsDateTime());
    nClientDataSet.SetField(
        "DataPgtoResc",
        PegarValorCampo("VDataPgtoRescisao", "DataPgtoResc",
                        "DataResc = :pData and CodigoEmpresa = :pEmpresa and CodigoEstab = coalesce("
                        "(select L.CodigoEstab from FuncLocal L where L.CodigoEmpresa = :pEmpresa "
                        "   and L.CodigoFuncContr = :pContrato and L.DataTransf <= :pData "
                        " order by L.DataTransf desc limit 1), 1)",
                        {termination, Campo("CodigoEmpresa").AsInteger(), Campo("CodigoFuncContr").AsInteger()}));
    const Variant admission =
        PegarValorCampo("FuncContrato", "DataAdm", "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato",
                        {Campo("CodigoEmpresa").AsInteger(), Campo("CodigoFuncContr").AsInteger()});
    const TDateTime month_start = std::max(DateOf(StartOfTheMonth(termination)), DateOrZero(admission));
    double days = termination - month_start + 1;
    if (DayOf(month_start) == 1 && termination == DateOf(EndOfTheMonth(termination))) days = kDaysOfMonth;
    nClientDataSet.SetField("DiasSaldoSalario", std::clamp(days, 0.0, kDaysOfMonth));
  }
};

class TnPyxDMRescisaoMovim final : public TnDMClientDataSet {
 public:
  TnPyxDMRescisaoMovim() : TnDMClientDataSet("nPyxDMRescisaoMovim") {
    nClientDataSet.SetCommandText(
        "select t_t.* from RescisaoMovim t_t "
        "order by t_t.CodigoEmpresa, t_t.CodigoFuncContr, t_t.Complementar, t_t.CodigoEvento");
    nClientDataSet.SetCaption("Movimento da Rescisão");
    DefinirCampo("CODIGOEMPRESA").Titulo("Empresa").Obrigatorio();
    DefinirCampo("CODIGOFUNCCONTR").Titulo("Contrato").Obrigatorio();
    DefinirCampo("COMPLEMENTAR").Padrao(1);
    DefinirCampo("CODIGOEVENTO").Titulo("Evento").Obrigatorio().Consulta("Evento", "CodigoEvento");
  }

  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTO"; }

  void ValidarDado() override {
    TnDMClientDataSet::ValidarDado();
    const int event = Campo("CodigoEvento").AsInteger();
    if (!PegarTemRegistro("Evento", "CodigoEvento = :pEvento", {event})) {
      throw EnField(Campo("CodigoEvento"), Format("O evento %d não existe.", event));
    }
    if (!PegarTemRegistro(
            "Rescisao", "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and Complementar = :pComplementar",
            {Campo("CodigoEmpresa").AsInteger(), Campo("CodigoFuncContr").AsInteger(),
             Campo("Complementar").AsInteger()})) {
      throw EnField(Campo("CodigoFuncContr"),
                    Format("O contrato %d da empresa %d não tem essa rescisão.", Campo("CodigoFuncContr").AsInteger(),
                           Campo("CodigoEmpresa").AsInteger()));
    }
    if (Campo("ReferEvento").IsNull() && Campo("ValorEvento").IsNull()) {
      throw EnField(Campo("CodigoEvento"), Format("O evento %d não tem referência nem valor.", event));
    }
  }
};

}  // namespace

REGISTER_DATA_MODULE("TnPyxDMRescisao", TnPyxDMRescisao)
REGISTER_DATA_MODULE("TnPyxDMRescisaoMovim", TnPyxDMRescisaoMovim)
