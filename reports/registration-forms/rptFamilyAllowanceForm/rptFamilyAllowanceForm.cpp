#include "host/host.h"

namespace {

constexpr int kDependantLine = 8;
constexpr int kClosing = 9;
constexpr int kLinesPerForm = 9;
constexpr int kOrderByDependantAge = -1;  // "oStep_1": the report orders the rows itself
constexpr char kParent[] = "03";
constexpr char kBlankDate[] = "    /    /    ";

// The family-allowance form of each employee: a line for each dependant, nine to a form, and a closing part for the
// employee to sign. Each form ends its page.
class TrptFamilyAllowanceForm final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.0.0]"; }

  void ImprimirInterno() override {
    ConfigurarOrdenacaoQuery();
    TDataSet& rows = DataSet();
    const std::int64_t total = rows.RecordCount();
    rows.First();
    if (RepParam("pBaixa") == " ") RepParam("pBaixa", kBlankDate);
    const bool has_social_name = static_cast<bool>(rows.FindField("NOMESOCIAL"));
    int lines = 0;
    std::int64_t done = 0;
    while (!rows.Eof()) {
      PreparaNomeFuncionario(has_social_name);
      const VariantArray employee{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
      if (Skipped()) {
        rows.Next();
        // A form whose employee's last rows are left out still closes, so that the next employee starts their own.
        if (lines > 0 && EndsForm(employee, lines)) CloseForm(lines);
        continue;
      }
      RepPrintSection(kDependantLine);
      RepParam("pNomeMunicEstab", Column("NomeMunicEstab").AsString());
      if (!has_social_name) RepParam("pNomeFuncionario", Column("NomeFunc").AsString());
      RepParam("pCPFFunc", Column("CPFFunc").AsString());
      ++lines;
      rows.Next();
      RepShowProgress(++done, total);
      if (EndsForm(employee, lines)) CloseForm(lines);
    }
  }

 private:
  void ConfigurarOrdenacaoQuery() {
    if (StrToIntDef(Params().GetValues("oStep_1"), 0) == kOrderByDependantAge) {
      DataSet().SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataNasc");
    }
  }

  void PreparaNomeFuncionario(bool has_social_name) {
    SetValues("pNomeFuncionario", Column("NOMEFUNC").AsString());
    if (has_social_name && !Trim(Column("NOMESOCIAL").AsString()).empty()) {
      SetValues("pNomeFuncionario", Column("NOMESOCIAL").AsString());
    }
  }

  // A dependant past the age of the allowance, when those are left out, or a parent, when parents are.
  bool Skipped() {
    const bool parent = Column("Parentesco").AsString() == kParent;
    // A birth date that nobody stored cannot show the dependant past the age.
    if (!parent && Params().GetValues("pListarDep") == "0" && !Column("DataNasc").IsNull()) {
      const TDateTime limit =
          TimeStampAdd(kIntervalYear, Column("IdadeLimSalFam").AsInteger(), Column("DataNasc").AsDateTime());
      if (StrToDate(Params().GetValues("pDataEmissao")) > limit) return true;
    }
    return parent && Params().GetValues("pListarSemDependentesInformados") == "0";
  }

  // Whether the form is full, or the current row, already the next, is another employee's or past the end.
  bool EndsForm(const VariantArray& employee, int lines) {
    const TDataSet& rows = DataSet();
    return rows.Eof() || lines == kLinesPerForm || Column("CodigoEmpresa").AsInteger() != employee[0].AsInteger() ||
           Column("CodigoFuncContr").AsInteger() != employee[1].AsInteger();
  }

  void CloseForm(int& lines) {
    lines = 0;
    RepPrintSection(kClosing);
    RepEndOfPage();
  }
};

}  // namespace

REGISTER_REPORT(TrptFamilyAllowanceForm)
