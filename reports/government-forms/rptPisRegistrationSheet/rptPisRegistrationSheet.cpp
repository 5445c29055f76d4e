#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"

namespace {

constexpr int kSheet = 8;

// Where the form's boxes split a formatted document number: its main part and its final digits (first character,
// length).
struct Cut {
  std::string_view main_field;
  int main_length;
  std::string_view final_field;
  int final_start;
  int final_length;
};

constexpr struct {
  std::string_view column;
  Cut cut;
} kCuts[] = {
    {"CPFFunc", {"pCPFPri", 11, "pCPFUlt", 13, 2}},         // 000.000.000-00
    {"TitEleit", {"pTituloPri", 10, "pTituloUlt", 12, 2}},  // 0000000000.00
    {"CepFunc", {"pCepPri", 5, "pCepUlt", 7, 3}},           // 00000-000
};

// The PIS registration document on continuous form, the number of copies asked for each employee.
class TrptPisRegistrationSheet final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    const std::int64_t total = rows.RecordCount();
    const int copies = StrToIntDef(RepParam("pCopias"), 1);
    std::int64_t done = 0;
    TDataSet parents;  // released when the print ends, by success or failure
    while (!rows.Eof()) {
      RepParam("pSexo", SexLetter(Column("sexo").AsInteger()));
      RepParam("pNomeMae", MotherName(parents));
      for (const auto& [column, cut] : kCuts) {
        const std::string text = Column(column).AsString();
        RepParam(cut.main_field, Copy(text, 1, cut.main_length));
        RepParam(cut.final_field, Copy(text, cut.final_start, cut.final_length));
      }
      for (int copy = 0; copy < copies; ++copy) RepPrintSection(kSheet);
      rows.Next();
      RepShowProgress(++done, total);
    }
  }

 private:
  // Any other code leaves the box blank rather than repeating the previous employee's letter.
  static std::string SexLetter(int sex) {
    if (sex == kMale) return "M";
    if (sex == kFemale) return "F";
    return "";
  }

  // The last mother among the parents that the dependants record; one blank when there is none.
  std::string MotherName(TDataSet& parents) const {
    const VariantArray values{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
    if (parents.Active()) {
      RefreshSQL(parents, values);
    } else {
      parents = ExecutarSQL("Dependente03", values);
    }
    std::string name = " ";
    for (const TDataSet& parent : parents.Rows()) {
      if (parent.FieldByName("Sexo").AsInteger() == kFemale) name = parent.FieldByName("NomeDepend").AsString();
    }
    return name;
  }
};

}  // namespace

REGISTER_REPORT(TrptPisRegistrationSheet)
