// The blocks that are written in files of their own, as the head of termination_report.h lists them. Until a block's
// file defines it, its definition here adds nothing to the print.
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {

void TerminationReport::AbrirExcecoesMedia() {}
void TerminationReport::AbrirTiposAula() {}
void TerminationReport::AbrirRecibosFeriasAteMomento() {}
void TerminationReport::AbrirCursoresProfessor() {}
void TerminationReport::CarregarEventosEmpresa() {}
void TerminationReport::AbrirMemoriaCalculo() {}
void TerminationReport::AbrirDiferencasConvencao() {}
void TerminationReport::ImprimirLinhasPlanoSaude() {}
void TerminationReport::ImprimirLinhasPensao() {}
void TerminationReport::AbrirFeriasVencidas() {}
void TerminationReport::PegarFaltasRescisao() {}
void TerminationReport::MontarRubricaDiferenca(int /*code*/) {}
void TerminationReport::ImprimirSalarioBaseProfessor() {}
void TerminationReport::ImprimirMedias() {}
void TerminationReport::ImprimirInfPeriodosFerias() {}
void TerminationReport::ImprimirDiferencasConvencao() {}
void TerminationReport::AtribuirSalarioBase() {}
std::string TerminationReport::TextoTipoConvencao() const { return ""; }
void TerminationReport::LiberarBlocos() {}

}  // namespace termination
