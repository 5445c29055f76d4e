#include "host/host.h"
#include "reports/government-forms/benefit-requests/benefit_marks.h"

namespace {

constexpr int kRequest = 8;
constexpr int kElderly = 1;   // pIdoso
constexpr int kDisabled = 1;  // DefFisica

// The box of a marital status (EstadoCivil); 0 for a code of none.
int MaritalBox(int status) {
  switch (status) {
    case 1: return 5;  // single
    case 2:
    case 7:
    case 8:
    case 9: return 6;  // married
    case 4: return 7;  // widowed
    case 3: return 8;  // divorced
    case 5:
    case 6: return 9;  // living together or other
    default: return 0;
  }
}

// The request for an INSS welfare benefit, with the employee's parents.
class TrptWelfareBenefitRequest final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    TDataSet parents;  // released when the print ends, by success or failure
    for (rows.First(); !rows.Eof(); rows.Next()) {
      ReadParents(parents);
      MarkOne(*this, {1, 2}, SexBox(Column("Sexo").AsInteger()));
      MarkOne(*this, {3}, Column("DefFisica").AsInteger() == kDisabled ? 3 : 0);
      MarkOne(*this, {4}, Elderly() ? 4 : 0);
      MarkOne(*this, {5, 6, 7, 8, 9}, MaritalBox(Column("EstadoCivil").AsInteger()));
      MarkOne(*this, {10, 11}, ReceivesBenefit() ? 10 : 11);
      RepPrintSection(kRequest);
    }
  }

 private:
  // The benefit already received is named; left empty, or a blank as the screen's label offers, there is none.
  bool ReceivesBenefit() const { return !Trim(RepParam("pRecebeBenef")).empty(); }

  // An unticked box reads blank; any other text must be a number.
  bool Elderly() const {
    const std::string elderly = Trim(RepParam("pIdoso"));
    return !elderly.empty() && Variant(elderly).AsInteger() == kElderly;
  }

  // The last man and the last woman among the parents that the dependants record; one blank for either unknown.
  void ReadParents(TDataSet& parents) const {
    RepParam("pNomePai", " ");
    RepParam("pNomeMae", " ");
    const VariantArray values{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
    if (parents.Active()) {
      RefreshSQL(parents, values);
    } else {
      parents = ExecutarSQL("Dependente03", values);
    }
    for (const TDataSet& parent : parents.Rows()) {
      const int sex = parent["Sexo"].AsInteger();
      if (sex == kMale) RepParam("pNomePai", parent["NomeDepend"].AsString());
      if (sex == kFemale) RepParam("pNomeMae", parent["NomeDepend"].AsString());
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptWelfareBenefitRequest)
