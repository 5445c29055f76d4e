// The teacher modes. Each block of rows, the run that ends where a break level closes, is read first for the
// contracts without a teacher's calculation in the period, and then again: once for the teachers' lines by lesson
// type (mode 1), or once for each lesson type (mode 2).
#include "reports/vacation-receipts/rptVacationDeductionSummary/deduction_summary.h"

namespace {

// Titles and subtotals share this section, so whatever one of them sets in its fields has to be
// set or blanked by the next.
constexpr int kLevelLine = 9;
constexpr int kTeacherHeader = 11;

constexpr char kLevelLabel[] = "Etiqueta23";
constexpr char kTeacherCodeLabel[] = "Etiqueta28";
constexpr char kTeacherNameLabel[] = "Etiqueta29";

constexpr char kWithoutLessonType[] = "Sem Tipo Aula";

}  // namespace

// Looks up three of the four key values that TemCalculoProfTipoAula uses, so a calculation of
// whichever lesson type makes it true. This one test splits the rows between the first reading of
// a block and the later ones.
bool TrptVacationDeductionSummary::TemCalculoProf() {
  return FCurCalculoProf2.FindKey({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoPerCalculo")});
}

// Whether the row's contract has calculation rows of the lesson type on which FCurTipoAula stands, which must be of
// the row's own company.
bool TrptVacationDeductionSummary::TemCalculoProfTipoAula() {
  // The lesson types are walked across companies, so a type of company 2 must not match a row of
  // company 1 that happens to use the same type code.
  if (FCurTipoAula["CodigoEmpresa"].AsInteger() != Column("CodigoEmpresa").AsInteger()) return false;
  return FCurCalculoProf2.FindKey({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoPerCalculo"),
                                   FCurTipoAula["CodigoProfTipoAula"]});
}

// Call it with the rows standing on the first row of a block, because the save point set here is
// where each further reading of that block starts.
void TrptVacationDeductionSummary::IniciarBlocoProfessor() {
  LimparTotaisQuebra();
  FImprimindoProfessores = false;
  FCurTipoAula.First();
  DataSet().SetSavePoint();
}

void TrptVacationDeductionSummary::ImprimirProfessores() {
  TDataSet& rows = DataSet();
  FTotalizaFuncionario = false;
  IniciarBlocoProfessor();
  // The progress total grows by the calculation rows because a teacher's row can print several
  // lines, and FRegistro counts lines.
  FTotalRegistro += FCurCalculoProf2.RecordCount();
  rows.First();
  while (!rows.Eof()) {
    Quebra.IniciarBloco();
    const bool teacher = TemCalculoProf();
    if (!FImprimindoProfessores && !teacher) ImprimirSemProfessor();
    if (FImprimindoProfessores && teacher) ImprimirLinhasProfessor();
    if (!Quebra.VaiQuebrar()) {
      rows.Next();
    } else if (!FImprimindoProfessores) {
      // The block's levels stay open while it is read again for its teachers.
      FImprimindoProfessores = true;
      // The flag is set only by ImprimirSemProfessor, so a block made up of teachers alone gets no
      // such subtotal. Printing it also clears the subtotal before the teachers' reading begins.
      if (FTotalizaFuncionario) ImprimirSubtotal("Total sem Tipo Aula: ");
      FTotalizaFuncionario = false;
      rows.RestoreSavePoint();
      rows.SetSavePoint();
    } else {
      // Moves on before IniciarBlocoProfessor, so that the new save point falls on the next
      // block's first row and not on the last row of this one.
      rows.Next();
      GravarTotaisQuebra();
      Quebra.FinalizarBloco();
      IniciarBlocoProfessor();
    }
    ReportProgress();
  }
}

void TrptVacationDeductionSummary::ImprimirSemProfessor() {
  DestacarObjeto(kLevelLabel, false);
  // Once in the whole print.
  if (FImprimirCabecalho) ImprimirTitulo(kWithoutLessonType);
  FImprimirCabecalho = false;
  FCodigoProfTipoAula = 0;
  CalcularValores();
  ImprimirDetalhe();
  FTotalizaFuncionario = true;
  ++FRegistro;
}

// One line for each lesson type of the row's calculation, under the teacher's header.
void TrptVacationDeductionSummary::ImprimirLinhasProfessor() {
  FCurCalculoProf2.SetRange({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoPerCalculo")});
  if (!FCurCalculoProf2.IsEmpty()) {
    std::optional<Variant> previous_type;
    for (auto& calculation : FCurCalculoProf2.Rows()) {
      const Variant lesson_type = calculation["CodigoProfTipoAula"];
      // Skips repeats by comparing with the previous row only, so equal types must be adjacent:
      // types 3, 3, 5 print two lines, one for 3 and one for 5.
      if (previous_type && CompareVariants(*previous_type, lesson_type) == 0) continue;
      previous_type = lesson_type;
      const int company = Column("CodigoEmpresa").AsInteger();
      const int contract = Column("CodigoFuncContr").AsInteger();
      // The header prints only when the company or contract changes. Two successive rows of one
      // contract, say for two periods, share a header, yet each row still ends with its own
      // subtotal.
      if (FCodigoEmpresa != company || FCodigoFuncContr != contract) {
        ImprimirFuncionario(contract, Column("NomeFunc").AsString());
        FCodigoEmpresa = company;
        FCodigoFuncContr = contract;
      }
      FCurTipoAula.SetRange({calculation["CodigoEmpresa"], lesson_type});
      FCodigoProfTipoAula = FCurTipoAula["CodigoProfTipoAula"].AsInteger();
      CalcularValores();
      ImprimirDetalhe();
      ++FRegistro;
      FCurTipoAula.CancelRange();
    }
    ImprimirSubtotal("Total do Funcionário: ");
  }
  FCurCalculoProf2.CancelRange();
}

void TrptVacationDeductionSummary::ImprimirFuncionario(int contract, const std::string& name) const {
  if (!EngineCanPrintSection(kTeacherHeader)) SetCSLIsPageEnd(true);
  DestacarObjeto(kTeacherCodeLabel, false);
  DestacarObjeto(kTeacherNameLabel, false);
  RepParam("R0", IntToStr(contract));
  RepParam("R1", name);
  RepPrintSection(kTeacherHeader);
  DestacarObjeto(kTeacherCodeLabel, true);
  DestacarObjeto(kTeacherNameLabel, true);
}

// Reads each block once for the contracts without a calculation and then once for each row of
// FCurTipoAula: with three lesson types, four times. FCurTipoAula must keep its position during a
// reading, since it tells which type is being printed.
void TrptVacationDeductionSummary::ImprimirTiposAula() {
  TDataSet& rows = DataSet();
  IniciarBlocoProfessor();
  FTotalRegistro += FCurCalculoProf2.RecordCount();
  rows.First();
  while (!rows.Eof()) {
    Quebra.IniciarBloco();
    if (!FImprimindoProfessores) {
      if (!TemCalculoProf()) ImprimirSemTipoAula();
    } else if (TemCalculoProf() && TemCalculoProfTipoAula()) {
      ImprimirLinhaTipoAula();
    }
    if (Quebra.VaiQuebrar()) {
      // Closes the reading before the flag or the lesson type changes, while the totals and the
      // caption flag still belong to the rows just read.
      FecharTipoAula();
      if (!FImprimindoProfessores) {
        FImprimindoProfessores = true;
        FCurTipoAula.First();
      } else {
        FCurTipoAula.Next();
      }
      // Without any lesson types, First already leaves the cursor at the end, and the block closes
      // after its first reading.
      if (!FCurTipoAula.Eof()) {
        // The block again, for the next lesson type.
        rows.RestoreSavePoint();
        rows.SetSavePoint();
      } else {
        rows.Next();
        GravarTotaisQuebra();
        Quebra.FinalizarBloco();
        IniciarBlocoProfessor();
      }
    } else {
      rows.Next();
    }
    ReportProgress();
  }
}

void TrptVacationDeductionSummary::ImprimirSemTipoAula() {
  // Once in each block.
  if (FImprimirCabecalho) {
    DestacarObjeto(kLevelLabel, true);
    ImprimirTitulo(kWithoutLessonType);
  }
  FImprimirCabecalho = false;
  FCodigoProfTipoAula = 0;
  CalcularValores();
  ImprimirDetalhe();
  ++FRegistro;
}

void TrptVacationDeductionSummary::ImprimirLinhaTipoAula() {
  const int lesson_type = FCurTipoAula["CodigoProfTipoAula"].AsInteger();
  if (FImprimirCabecalho) {
    DestacarObjeto(kLevelLabel, true);
    ImprimirTitulo("Tipo Aula: " + IntToStr(lesson_type) + " " + FCurTipoAula["DescrProfTipoAula"].AsString());
    DestacarObjeto(kLevelLabel, false);
  }
  FImprimirCabecalho = false;
  FCodigoProfTipoAula = lesson_type;
  CalcularValores();
  ImprimirDetalhe();
  // Makes FecharTipoAula caption the subtotal as a lesson type's; a reading that never gets here
  // keeps the "Total sem Tipo Aula: " caption.
  FTotalizarTipoAula = true;
  ++FRegistro;
}

// A pass whose current amounts add up to nothing gets no subtotal.
void TrptVacationDeductionSummary::FecharTipoAula() {
  // Amounts that cancel out, such as 100 and -100, also print no subtotal. The resets below run
  // either way, so the next reading starts from zero with its own title due.
  if (FValorFotalQuebra.current != 0) ImprimirTotalTipoAula();
  FImprimirCabecalho = true;
  FTotalizarTipoAula = false;
  LimparSubtotal();
}

// Leaves the subtotal uncleared, unlike ImprimirSubtotal; FecharTipoAula clears it afterwards.
void TrptVacationDeductionSummary::ImprimirTotalTipoAula() {
  DestacarObjeto(kLevelLabel, false);
  SetAmounts(FTotalizarTipoAula ? "Total do Tipo Aula: " : "Total sem Tipo Aula: ", FValorFotalQuebra);
  if (!EngineCanPrintSection(kLevelLine)) SetCSLIsPageEnd(true);
  Report().RepPrintSection(kLevelLine);
  DestacarObjeto(kLevelLabel, true);
}

void TrptVacationDeductionSummary::ImprimirTitulo(const std::string& text) const {
  RepParam("R0", text);
  // Blanks the other fields of the shared section, so that a title does not repeat values left
  // from an earlier line.
  for (const char* field : {"R1", "R2", "R3", "R4"}) RepParam(field, "");
  if (!EngineCanPrintSection(kLevelLine)) SetCSLIsPageEnd(true);
  RepPrintSection(kLevelLine);
}

void TrptVacationDeductionSummary::ImprimirSubtotal(const std::string& caption) {
  DestacarObjeto(kLevelLabel, false);
  SetAmounts(caption, FValorFotalQuebra);
  if (!EngineCanPrintSection(kLevelLine)) SetCSLIsPageEnd(true);
  RepPrintSection(kLevelLine);
  LimparSubtotal();
  DestacarObjeto(kLevelLabel, true);
}
