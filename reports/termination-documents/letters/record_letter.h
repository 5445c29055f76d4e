// The letters printed from a notice record (FuncAvisoPrevio): the employer's notice and the employee's resignation
// letter. Besides the clauses, each tells the employee when and where the termination is paid and where to take the
// dismissal exam, from the notice record and the latest dismissal exam, from what is typed, or from blanks to fill in.
#pragma once

#include <string>

#include "host/host.h"

namespace notice {

// How the memos of payment and exam are filled: `pPreencherAutomatico`.
enum class FillMode { kTyped = 0, kRecords = 1, kPayment = 2 };

// What differs between the two letters.
struct RecordLetterKind {
  // The employee's resignation letter, whose typed values come from the editors of the screen.
  bool resignation = false;
  const char* exam_memo = "Memorando3";
  const char* payment_memo = "Memorando7";
  const char* payment_time = "pHoraPgto1";
  const char* time_mask = "THM;AL;EL;MP(HH:NN)";
  // The clinic's address, in the exams' query.
  const char* clinic_address_sql =
      "(TL.DescrTipoLograd || ' ' || OE.EnderOutEmp || ' ' || Cast(OE.NumeroEnder as Varchar(10)) || ' - ' || "
      "OE.BairroOutEmp || ' - ' || M.NomeMunic || '/' || OE.SiglaEstado)";
};

// The side data of one print and the filling of the memos. It reads the typed values once, before the first row.
class RecordLetter {
 public:
  RecordLetter(const TkolBaseDll& letter, RecordLetterKind kind);

  // Cuts the notice records and dismissal exams to the current row's contract (and, for the notice, its day), fills
  // the memos by the fill mode, and cancels the cuts.
  void FillMemos();

 private:
  std::string Typed(const char* name) const;
  std::string TimeMasked(const std::string& typed) const;
  std::string PaymentPlaceLine() const;
  std::string ExamPlaceLine() const;
  void SetMemoCaptions(bool with_exam) const;
  void FillTyped() const;
  void FillFromRecords() const;
  void FillPayment() const;

  const TkolBaseDll& letter_;
  RecordLetterKind kind_;
  int mode_ = static_cast<int>(FillMode::kPayment);
  bool has_mode_ = false;
  bool graphic_ = false;
  std::string payment_date_, payment_time_, payment_place_, exam_date_, exam_time_, exam_place_;
  TDataSet exams_;
  TDataSet notices_;
};

}  // namespace notice
