// The report's calls into the blocks of blocks.h, at the points that the head of termination_report.h lists.
#include "reports/termination-statements/termination-report/blocks.h"
#include "reports/termination-statements/termination-report/termination_report.h"

namespace termination {

// Forwards the report's calls to one TerminationBlocks object, built on first use with a reference
// back to the report. Later calls reach that same instance, so whatever it holds carries over from
// the opening calls to the printing ones. LiberarBlocos ends its life, and a reference obtained
// here must not be kept past that.
TerminationBlocks& TerminationReport::Blocks() {
  if (!blocks_) blocks_ = std::make_unique<TerminationBlocks>(*this);
  return *blocks_;
}

// ImprimirInterno makes this call before it reads the first row, so in a run it is normally what
// builds the blocks.
void TerminationReport::AbrirExcecoesMedia() { Blocks().AbrirExcecoesMedia(); }
void TerminationReport::AbrirTiposAula() { Blocks().AbrirTiposAula(); }
void TerminationReport::AbrirRecibosFeriasAteMomento() { Blocks().AbrirRecibosFeriasAteMomento(); }
void TerminationReport::AbrirCursoresProfessor() { Blocks().AbrirCursoresProfessor(); }
void TerminationReport::CarregarEventosEmpresa() { Blocks().CarregarEventosEmpresa(); }
void TerminationReport::AbrirMemoriaCalculo() { Blocks().AbrirMemoriaCalculo(); }
void TerminationReport::AbrirDiferencasConvencao() { Blocks().AbrirDiferencasConvencao(); }
void TerminationReport::ImprimirLinhasPlanoSaude() { Blocks().ImprimirPlanoSaude(); }
void TerminationReport::ImprimirLinhasPensao() { Blocks().ImprimirPensaoJudicial(); }
void TerminationReport::AbrirFeriasVencidas() { Blocks().AbrirFeriasVencidas(); }
void TerminationReport::PegarFaltasRescisao() { Blocks().PegarFaltasRescisao(); }
void TerminationReport::MontarRubricaDiferenca(int code) { Blocks().MontarRubricaDiferenca(code); }
void TerminationReport::ImprimirSalarioBaseProfessor() { Blocks().ImprimirSalarioBaseProfessor(); }
// FinalizarTermino calls this once per printed copy, so with three copies it runs three times for
// the same termination.
void TerminationReport::ImprimirMedias() { Blocks().ImprimirMedias(); }
void TerminationReport::ImprimirInfPeriodosFerias() { Blocks().ImprimirInfPeriodosFerias(); }
void TerminationReport::ImprimirDiferencasConvencao() { Blocks().ImprimirDiferencasConvencao(); }
// Runs before the termination's totals, whereas ImprimirDiferencasConvencao comes after them and
// after the averages.
void TerminationReport::ImprimirGrupoDiferencas() { Blocks().ImprimirGrupoDiferencas(); }
void TerminationReport::AtribuirSalarioBase() { Blocks().AtribuirSalarioBase(); }
// Being const, this cannot go through Blocks() to build the object, so it gives an empty text
// before the first forwarded call and after LiberarBlocos.
std::string TerminationReport::TextoTipoConvencao() const {
  return blocks_ ? blocks_->TextoTipoInstrumento() : std::string();
}
// Reached through ListarMensagens on normal, failed and aborted runs alike; a later forwarded call
// would start with a new object.
void TerminationReport::LiberarBlocos() { blocks_.reset(); }

}  // namespace termination
