// The event block of the walk by classification: the totals that a row carries, and its line under its group.
#include "reports/termination-statements/termination-report/sections.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {
namespace {

constexpr char kAmount[] = "#,##0.00";

}  // namespace

void TerminationReport::ProcessarEventoClassificacao() {
  valor_sal_ = valor_hora_func_ * carga_hor_mensal_ / 60;
  // The stored totals are the termination's whole ones, also in a group that is not shown; a teacher's lesson type
  // may hold a share of a total, and the termination's totals take the whole stored one.
  SomarTotalRescisao();
  if (!ClassificacaoImprimivel()) return;

  codigo_evento_ = Col("CodigoEvento").AsInteger();
  if (modo_prof_ == DetalheProfessor::kPorTipoAula) {
    valor_evento_ = Conv(cur_calculo_prof_["VALOREVENTO"].AsFloat());
    refer_evento_ = cur_calculo_prof_["REFEREVENTO"].AsFloat();
  } else {
    valor_evento_ = Conv(Col("ValorEvento").AsFloat());
    refer_evento_ = Col("ReferEvento").AsFloat();
  }

  const bool listed =
      codigo_evento_ < kFirstTotalEvent && valor_evento_ > 0 && BitLigado(tipos_, Col("TipoEvento").AsInteger());
  if (listed) {
    CarregarEventoAtual();
    const int classification = Col("ClassifRescisao").AsInteger();
    const bool detailed = EhDetalhado(codigo_estrut_);
    SetValues("C0", classification >= kFirstClassificationWithBase && classification <= kLastClassificationWithBase
                        ? FormatFloat(kAmount, base_evento_)
                        : "");
    SetValues("C1", refer_evento_ != 0 && !detailed ? ReferenciaTexto(refer_evento_, ref_evento_1_) : "");
    LimparValoresLinha();
    if (tip_event_ == 1 || tip_event_ == 2 || tip_event_ == 4 || tip_event_ == 5) {
      if (!detailed) SetValues("C2", FormatFloat(kAmount, valor_evento_));
      valor_provento_ += valor_evento_;
    } else if (tip_event_ == 3 || tip_event_ == 6) {
      if (!detailed) SetValues("C3", FormatFloat(kAmount, valor_evento_));
      valor_descont_ += valor_evento_;
    }
    GarantirCabecalhoClassificacao();
    SetValues("C4", modo_prof_ == DetalheProfessor::kPorEvento ? "" : Col("CodigoEvento").AsString());
    SetValues("C5", Col("DescrEvento").AsString());
    switch (modo_prof_) {
      case DetalheProfessor::kNenhum:
        if (Statement()) ImprimirSecaoComLinha(kEventLine);
        ImprimirLinhasPlanoSaude();
        ImprimirLinhasPensao();
        if (Statement()) ImprimirMemoriaCalculo();
        break;
      case DetalheProfessor::kPorEvento: ImprimirTiposAulaEvento(); break;
      case DetalheProfessor::kPorTipoAula: ImprimirLinhaTipoAula(); break;
    }
  }

  rem_ += ParcelaRemuneracao();
  remun_ = Conv(Col("RemunRescisaoValor").AsFloat());
  avos_ = Col("AvosFeriasProp").AsInteger();
  saldo_fgts_ = Conv(Col("SaldoFGTS").AsFloat());
}

}  // namespace termination
