#include "reports/registration-forms/registration-form/registration_form.h"

namespace {

constexpr char kAllContributionTypes[] = "1;2;3;4;5";
constexpr int kNotesItem = 9;
constexpr int kDependantLines = 9;
constexpr char kParent[] = "03";
constexpr int kMale = 1;
constexpr int kFemale = 2;

// The kinships of Dependente.Parentesco, from 1.
constexpr const char* kKinships[] = {
    "Filho/Filha",
    "Cônjuge",
    "Pai/Mãe",
    "Avô/Avó",
    "Bisavô/Bisavó",
    "Sobrinho/Sobrinha",
    "Tio/Tia",
    "Neto/Neta",
    "Sogro/Sogra",
    "Genro/Nora",
    "Enteado/Enteada",
    "Irmão/Irmã",
    "Filho(a) Adotivo(a)",
    "Outros",
    "Menor Sob Tutela",
    "Companheiro(a) com o(a) qual tenha filho ou viva há mais de 5 (cinco) anos",
    "Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica de 2º grau, até 24 (vinte e quatro) anos",
    "Filho(a) ou enteado(a) em qualquer idade, quando incapacitado física e/ou mentalmente para o trabalho",
    "Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, com idade até 24 anos, se ainda estiver cursando "
    "estabelecimento de nível superior ou escola técnica de 2º grau, desde que tenha detido sua guarda judicial até "
    "os 21 anos",
    "Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda judicial, em qualquer idade, "
    "quando incapacitado física e/ou mentalmente para o trabalho",
    "Menor pobre, até 21 (vinte e um) anos, que crie e eduque e do qual detenha a guarda judicial",
    "Ex-cônjuge que Receba Pensão de Alimentos",
};

std::string DescricaoParentesco(int kinship) {
  const int count = static_cast<int>(std::size(kKinships));
  return kinship >= 1 && kinship <= count ? kKinships[kinship - 1] : "";
}

}  // namespace

void RegistrationForm::DoParamChange(TkevParamItem& item) {
  if (!item.Is("pTipoCons")) return;
  TnFraControle* editor = Params().EdFindFieldControl("pTipoCons");
  const std::string ticked = editor ? editor->GetAsString() : item.GetAsString();
  Params().EdEnabledField("pImprimeObserv", BitLigado(ticked, kNotesItem));
}

void RegistrationForm::SetUp(const Layout& layout) {
  layout_ = layout;
  const TkevParamItem* last_two = ParamUnCheck("pListarHistorico");
  last_two_ = last_two && last_two->GetAsString() == "1";
  const TkevParamItem* union_mode = ParamUnCheck("pListarHistoricoSindical");
  union_mode_ = union_mode ? StrToIntDef(union_mode->GetAsString(), 2) : 2;
  type_list_ = RepParam("pTipoGRCSCHeck");
  if (Trim(type_list_).empty()) type_list_ = kAllContributionTypes;
  contribution_sql_ = ContributionSql();
  items_ = ";" + RepParam("pTipoCons") + ";";
  relationships_ = ";" + RepParam(layout.relationship_parameter) + ";";
  selection_ = {
      .companies = EmpresasGrupoCalculo(StrToIntDef(RepParam("pCodigoGrupoProc"), 0), Trim(RepParam("pCodigoEmpresa"))),
      .contracts = Trim(RepParam("pCodigoFuncContr"))};
}

bool RegistrationForm::ItemSelecionado(int item) const {
  return items_.find(";" + IntToStr(item) + ";") != std::string::npos;
}

void RegistrationForm::StartEmployee() {
  company_ = Column("CodigoEmpresa").AsInteger();
  contract_ = Column("CodigoFuncContr").AsInteger();
  dismissal_ = Column("DataDem").AsDateTime();
  shared_.Set("CodigoEmpresa", company_);
  shared_.Set("CodigoFuncContr", contract_);
  shared_.Set("pCodigoConselho", Column("CodigoConselho").AsInteger());
  shared_.Set("TipoGRCS", type_list_);
}

std::string RegistrationForm::SalaryInWords() const {
  return ValorPorExtenso(Column("ValorSal").AsFloat(), "real", "reais");
}

void RegistrationForm::ClearDependants() {
  for (int i = 1; i <= kDependantLines; ++i) {
    const std::string n = IntToStr(i);
    SetValues("pCodDep" + n, "");
    SetValues("pNomeDep" + n, "");
    SetValues("pNascDep" + n, "");
    SetValues("pParentDep" + n, "");
  }
  SetValues("pCodDep", "");
  SetValues("pNomeDep", "");
  SetValues("pNascDep", "");
  SetValues("pParentDep", "");
}

void RegistrationForm::AddDependant(const TDataSet& row, int& listed) {
  const std::string kinship = row["Parentesco"].AsString();
  const int sex = row["Sexo"].AsInteger();
  if (sex == kMale && kinship == kParent) SetValues("pNomePai", row["NomeDepend"].AsString());
  if (sex == kFemale && kinship == kParent) SetValues("pNomeMae", row["NomeDepend"].AsString());
  if (relationships_.find(";" + kinship + ";") == std::string::npos) return;
  if (listed < kDependantLines + 1) {
    SetValues("pCodDep", "Ficha Familiar");
    SetValues("pNomeDep", "Nome");
    SetValues("pNascDep", "Nascimento");
    SetValues("pParentDep", "Parentesco");
    const std::string n = IntToStr(listed);
    SetValues("pCodDep" + n, row["CodigoDepend"].AsString());
    SetValues("pNomeDep" + n, row["NomeDepend"].AsString());
    if (kinship != kParent) SetValues("pNascDep" + n, row["DataNasc"].AsString());
    SetValues("pParentDep" + n, DescricaoParentesco(StrToIntDef(kinship, 0)));
  }
  ++listed;
}

TDataSet& RegistrationForm::Slot(int slot, std::string_view statement) {
  CarregarSQL(slots_.at(static_cast<std::size_t>(slot)), statement, shared_);
  return slots_.at(static_cast<std::size_t>(slot));
}

TDataSet& RegistrationForm::ContractRows(int slot, std::string_view statement, std::string_view index) {
  return ContractRange(slots_.at(static_cast<std::size_t>(slot)), statement, selection_, company_, contract_, shared_,
                       index);
}

void RegistrationForm::CheckFits(int section) {
  if (!EngineCanPrintSection({{section, 1}})) SetCSLIsPageEnd(true);
}

std::string RegistrationForm::DateText(const TField& field) {
  return field.IsNull() ? "" : FormatDateTime("dd/mm/yyyy", field.AsDateTime());
}
