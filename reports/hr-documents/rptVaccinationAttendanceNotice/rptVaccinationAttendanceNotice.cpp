#include "host/host.h"
#include "host/payrollbaselib/spelled_out.h"
#include "reports/hr-documents/family-allowance-notice/vaccination.h"
#include "reports/hr-documents/letters/letter_report.h"

namespace {

constexpr int kNotice = 8;

// From the seventh birthday to the fourteenth.
constexpr int kFirstSchoolMonth = 84;
constexpr int kLastSchoolMonth = 168;

constexpr int kMay = 5;
constexpr int kNovember = 11;

// Attendance is proved each May and November; this is the start of the latest of them that is over.
TDateTime LatestProofMonth(TDateTime day) {
  const CalendarDate date = DecodeDate(day);
  if (date.month <= kMay) return EncodeDate(date.year - 1, kNovember, 1);
  return EncodeDate(date.year, date.month > kNovember ? kNovember : kMay, 1);
}

// Warns the employees whose children lack the vaccination record or the school proof that the family allowance needs.
class TrptVaccinationAttendanceNotice final : public LetterReport {
 public:
  using LetterReport::LetterReport;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    const TDateTime issued = StrToDate(RepParam("pDataEmissao"));
    const auto holds = [issued](TDateTime shown, int months) {
      return issued >= shown && issued <= IncMonth(shown, months) - 1;
    };
    PrintEachRow([&] {
      const int age = AgeInMonths(DataSet(), issued);
      if (IsOfVaccinationAge(age)) {
        if (LacksVaccinationRecord(DataSet(), holds)) PrintNotice("Vacinação", age);
      } else if (age >= kFirstSchoolMonth && age <= kLastSchoolMonth) {
        if (LacksAttendanceProof(issued)) PrintNotice("Frequência", age);
      }
    });
  }

 private:
  bool LacksAttendanceProof(TDateTime issued) {
    const TDataSet& child = DataSet();
    CarregarSQL(proofs_, "VacinacaoFreq",
                {LatestProofMonth(issued), child["CodigoEmpresa"], child["CodigoFuncContr"], child["CodigoDepend"]});
    return proofs_.IsEmpty();
  }

  void PrintNotice(std::string_view missing, int age) const {
    SetValues("pControle", missing);
    SetValues("pIdadeExt", pyxVIdade(age));
    RepPrintSectionWithRetry(kNotice);
  }

  TDataSet proofs_;
};

}  // namespace

REGISTER_REPORT(TrptVaccinationAttendanceNotice)
